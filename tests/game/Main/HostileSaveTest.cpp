// Save files built to be as costly as a file under the read cap can be, and text that is not
// UTF-8: the reader stays within its stated memory and gives what the peer would read.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/serial/nrbf.h"
#include "game/Main/PlayerForm.h"
#include "tests/game/Main/HostileSaves.h"
#include "tests/game/Main/PlayerFormTestUtil.h"

using namespace playerform_test;

namespace {

size_t Bound(size_t inputBytes) { return inputBytes * eng::nrbf::kMemoryPerInputByte + eng::nrbf::kMemoryFixed; }

}  // namespace

TEST(HostileSave, LargeFilesStayWithinTheirMemoryBound) {
    struct Case {
        const char* name;
        std::function<std::vector<uint8_t>()> make;
        const char* error;  // nullptr: reads
    };
    const Case cases[] = {
        {"library records with distinct ids", [] { return hostile_saves::LibraryFlood(); }, nullptr},
        {"a stage array of one run of nulls", [] { return hostile_saves::NullRunArray(); },
         "more than the 32 this record can have"},
        {"many arrays of runs of nulls", [] { return hostile_saves::NullRunFlood(); }, "needs more memory than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytes = c.make();
        ASSERT_LE(bytes.size(), 1024u * 1024u);
        ASSERT_GT(bytes.size(), 1000u * 1000u);
        PlayerFormReadReport report;
        auto f = DeserializePlayerForm(bytes, &report);
        if (c.error) {
            ASSERT_FALSE(f);
            EXPECT_NE(f.error().message.find(c.error), std::string::npos) << f.error().message;
        } else {
            ASSERT_TRUE(f) << f.error().message;
            EXPECT_EQ(*f, FullForm());
        }
        // Every byte the reader's containers allocate is counted, so this is what it really held.
        EXPECT_LE(report.peakBytes, Bound(bytes.size()));
    }
}

TEST(HostileSave, MemoryOfOrdinaryRecordsIsFarBelowTheBound) {
    // The general reader, whose containers are counted as they grow.
    const auto bytes = SerializePlayerForm(FullForm());
    PlayerFormReadReport report;
    auto f = DeserializePlayerFormGeneral(bytes, &report);
    ASSERT_TRUE(f) << f.error().message;
    EXPECT_GT(report.peakBytes, 0u);
    EXPECT_LE(report.peakBytes, 8 * bytes.size());
}

TEST(HostileSave, TextThatIsNotUtf8IsReadAsThePeerReadsItAndNeverWrittenBack) {
    struct Case {
        std::string in, read;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"\xff", "\xEF\xBF\xBD"},                           // a byte that never starts a character
        {"A\xC3", "A"},                                     // cut short at the end: dropped
        {"\xE0\x80\x80z", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz"},  // overlong
        {"\xED\xA0\x80X", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDX"},  // a surrogate
        {"\xF0\x9F\x98", ""},                               // an emoji cut short
        {"\xF0\x9F\x98z", "\xEF\xBF\xBDz"},                  // ...and in the middle
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // past U+10FFFF
        {"\xC3\xA9\xE0\xB8\x81\xF0\x9F\x98\x80", "\xC3\xA9\xE0\xB8\x81\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(eng::nrbf::IsUtf8(c.in), c.in == c.read);
        EXPECT_EQ(eng::nrbf::ToUtf8(c.in), c.read);
        EXPECT_TRUE(eng::nrbf::IsUtf8(eng::nrbf::ToUtf8(c.in)));

        // Read from a file holding it: the rest of the record survives, and the repair is counted.
        PlayerForm f = FullForm();
        f.name = c.in;
        std::vector<uint8_t> raw = SerializePlayerForm(FullForm());
        // Splice the raw bytes in place of "Somchai", so the file really holds them.
        const std::string somchai = "\x07Somchai";
        auto at = std::search(raw.begin(), raw.end(), somchai.begin(), somchai.end());
        ASSERT_NE(at, raw.end());
        std::vector<uint8_t> spliced(raw.begin(), at);
        hostile_saves::PutText(spliced, c.in);
        spliced.insert(spliced.end(), at + static_cast<long>(somchai.size()), raw.end());
        for (auto reader : {&DeserializePlayerForm, &DeserializePlayerFormGeneral}) {
            PlayerFormReadReport report;
            auto back = reader(spliced, &report);
            ASSERT_TRUE(back) << back.error().message;
            EXPECT_EQ(back->name, c.read);
            EXPECT_EQ(report.textRepairs, c.in == c.read ? 0 : 1);
            PlayerForm want = FullForm();
            want.name = c.read;
            EXPECT_EQ(*back, want);
        }
        // Written from memory: only the well-formed form reaches the file.
        EXPECT_EQ(SerializePlayerForm(f), [&] {
            PlayerForm g = FullForm();
            g.name = c.read;
            return SerializePlayerForm(g);
        }());
    }
}

TEST(HostileSave, TheOnePassReaderAgreesWithTheGeneralOne) {
    // Every single-byte change of a few records: both readers refuse it, or both read the same.
    PlayerForm nulls = FreshForm();
    nulls.udid.reset();
    (*nulls.stageInfo)[3].reset();
    (*nulls.stageInfo)[4].reset();
    (*nulls.stageInfo)[0]->clearStars.reset();
    PlayerForm shared = FullForm();
    shared.question = shared.name;
    for (const PlayerForm& form : {FullForm(), nulls, shared}) {
        const auto bytes = SerializePlayerForm(form);
        for (size_t i = 0; i < bytes.size(); ++i) {
            for (uint8_t delta : {uint8_t(1), uint8_t(0xFF)}) {
                auto changed = bytes;
                changed[i] = static_cast<uint8_t>(changed[i] + delta);
                auto fast = DeserializePlayerForm(changed);
                auto general = DeserializePlayerFormGeneral(changed);
                ASSERT_EQ(fast.ok(), general.ok()) << "byte " << i;
                if (fast.ok()) {
                    ASSERT_EQ(*fast, *general) << "byte " << i;
                }
            }
        }
    }
}

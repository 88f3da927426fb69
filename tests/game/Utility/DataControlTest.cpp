/*
 * Checks how `DataControl<PlayerForm>` saves, loads, sets aside and repairs a record, using files
 * in the test driver's data folder. Most tests plant bytes or call Save, then compare the record
 * Load returns, the status it reports, the files left on disk and the lines in the log. A load
 * ends as Loaded, Missing, Damaged or Repaired, and the last two also move the original to a
 * ".damaged" name. Writes must be flushed before the disk is inspected, which ReadRaw does, and
 * the log sink must be cleared just before the call whose lines are counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/datafolder.h"
#include "engine/core/log.h"
#include "engine/headless/driver.h"
#include "engine/serial/nrbf.h"
#include "game/Utility/DataControl.h"
#include "tests/game/Main/PlayerFormTestUtil.h"

using namespace playerform_test;
using Control = DataControl<PlayerForm>;
using Status = Control::LoadStatus;
namespace fs = std::filesystem;

namespace {

// Path() and every Aside() name derive from this, but the unreadable-file test also spells out
// "Kaloma.klx.damaged", so the two change together.
const std::string kFile = "Kaloma.klx";

// Goes to disk directly instead of through Save, so a test can plant bytes Save would not produce.
// The stream closes on return, so a Load right after sees the whole content.
void WriteRaw(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Flushes the disk writer first, because Save can return before its write has finished. A path
// that cannot be opened gives an empty vector, just as an empty file does, so tests check
// existence separately where it matters.
std::vector<uint8_t> ReadRaw(const fs::path& p) {
    eng::DiskWriter::Get().Flush();
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every stall present at its index, every array at its full length, every ranged value in range.
void ExpectSound(const PlayerForm& f) {
    EXPECT_GE(f.coin, 0);
    EXPECT_LE(f.coin, 999999);
    EXPECT_GE(f.candy, 0);
    EXPECT_LE(f.candy, 999);
    EXPECT_TRUE(f.gender == 0 || f.gender == 1);
    // The ASSERTs here guard the dereferences below them. They leave only this helper, so the
    // calling test carries on after a failure.
    ASSERT_TRUE(f.stageInfo);
    ASSERT_EQ(f.stageInfo->size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const auto& s = (*f.stageInfo)[i];
        ASSERT_TRUE(s) << i;
        EXPECT_EQ(s->stageID, i);
        // -1 is a legal place; it is also what an out-of-range place is repaired to.
        EXPECT_GE(s->placeID, -1);
        EXPECT_LE(s->placeID, 9);
        ASSERT_TRUE(s->stageScore && s->stagePoints && s->clearStars && s->upgradeLevel) << i;
        EXPECT_EQ(s->stageScore->size(), 10u);
        EXPECT_EQ(s->stagePoints->size(), 10u);
        EXPECT_EQ(s->clearStars->size(), 10u);
        EXPECT_EQ(s->upgradeLevel->size(), 4u);
        for (int v : *s->clearStars) EXPECT_TRUE(v >= 0 && v <= 3);
        for (int v : *s->upgradeLevel) EXPECT_TRUE(v >= 0 && v <= 3);
    }
}

// The name sets this record apart from FreshForm() and from the saved "Somchai" record, so a
// comparison shows whether Load gave back the fallback or file content. Each call builds an equal
// record, so separate calls can be compared.
PlayerForm Fallback() {
    PlayerForm f = FreshForm();
    f.name = "fallback";
    return f;
}

// GoogleTest builds a new fixture, and so a new driver, for each test. Aside() appends to the full
// file name rather than swapping the extension: ".damaged" gives "Kaloma.klx.damaged".
struct DataControlTest : ::testing::Test {
    eng::TestDriver d;
    fs::path Path() const { return Control::PathOf(kFile); }
    fs::path Aside(const std::string& suffix) const { return fs::path(Path().string() + suffix); }
};

}  // namespace

TEST_F(DataControlTest, PathIsDataFolderSeparatorAndName) {
    EXPECT_EQ(Control::PathOf(kFile), fs::path(d.dataFolder().string() + "/" + kFile));
}

// Compares the raw bytes as well as the loaded record, so a change of format that Save and Load
// happen to agree on still shows against SerializePlayerForm. The flush in ReadRaw comes before
// the check that no ".tmp" remains.
TEST_F(DataControlTest, SaveThenLoadRoundTrips) {
    const PlayerForm full = FullForm();
    ASSERT_TRUE(Control::Save(kFile, full));
    EXPECT_EQ(ReadRaw(Path()), SerializePlayerForm(full));
    Control::LoadReport rep;
    EXPECT_EQ(Control::Load(kFile, Fallback(), &rep), full);
    EXPECT_EQ(rep.status, Status::Loaded);
    EXPECT_FALSE(fs::exists(Aside(".damaged")));
    EXPECT_FALSE(fs::exists(Aside(".tmp")));
}

// Missing is kept distinct from Damaged: there is nothing to set aside, and loading must not
// create the file.
TEST_F(DataControlTest, MissingFileGivesTheFallbackAndWritesNothing) {
    Control::LoadReport rep;
    EXPECT_EQ(Control::Load(kFile, Fallback(), &rep), Fallback());
    EXPECT_EQ(rep.status, Status::Missing);
    EXPECT_FALSE(fs::exists(Path()));
}

// The 5000-character name makes the first file the longer one, so any tail left over from it would
// show in the byte comparison.
TEST_F(DataControlTest, SaveReplacesTheWholeFile) {
    PlayerForm big = FullForm();
    big.name = std::string(5000, 'x');
    ASSERT_TRUE(Control::Save(kFile, big));
    const PlayerForm small = FreshForm();
    ASSERT_TRUE(Control::Save(kFile, small));
    EXPECT_EQ(ReadRaw(Path()), SerializePlayerForm(small));
}

// The question alone is as long as the limit, so the other fields push the serialized record past
// it. Save refuses this up front by returning false, and the earlier file must stay as it was.
TEST_F(DataControlTest, RecordOverTheReadLimitIsNotWritten) {
    ASSERT_TRUE(Control::Save(kFile, FreshForm()));
    const auto before = ReadRaw(Path());
    PlayerForm huge = FreshForm();
    huge.question = std::string(Control::kMaxFileBytes, 'q');
    eng::LogSink::Clear();
    EXPECT_FALSE(Control::Save(kFile, huge));
    EXPECT_TRUE(eng::LogSink::Contains("byte limit"));
    EXPECT_EQ(ReadRaw(Path()), before);
}

TEST_F(DataControlTest, FailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(Control::Save(kFile, FreshForm()));
    const auto before = ReadRaw(Path());
    fs::create_directory(Aside(".tmp"));  // the temp file can't be created
    eng::LogSink::Clear();
    std::vector<bool> outcomes;
    // True here means only that the write was accepted; its failure arrives through the callback.
    // The ReadRaw below flushes the writer, so outcomes has to be checked after it, and must
    // outlive the callback that captures it by reference.
    EXPECT_TRUE(Control::Save(kFile, FullForm(), [&](bool written) { outcomes.push_back(written); }));
    EXPECT_EQ(ReadRaw(Path()), before);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_TRUE(eng::LogSink::Contains("cannot create temp file"));
}

namespace {

// Damages a full record and serializes it without Save, giving the bytes of a readable file whose
// values or arrays are wrong.
std::vector<uint8_t> Serialized(const std::function<void(PlayerForm&)>& change) {
    PlayerForm f = FullForm();
    change(f);
    return SerializePlayerForm(f);
}

// A complete stream under the save library's name whose root is another class, so it has to be
// turned down for its class and not for broken framing. The ids are taken first because the header
// names the root before its record is written, and the library record precedes the class record
// that refers to it.
std::vector<uint8_t> OtherClassStream() {
    static constexpr eng::nrbf::MemberDesc members[] = {{"coin", eng::nrbf::MemberType::Int32()}};
    static constexpr eng::nrbf::ClassDesc other{"PlayerFormOld", members};
    std::vector<uint8_t> out;
    eng::nrbf::Writer w(out);
    const int32_t root = w.NewId();
    w.Header(root);
    const int32_t lib = w.NewId();
    w.Library(lib, kSaveLibraryName);
    w.ClassRecord(other, root, lib);
    w.Int32(999999);
    w.End();
    return out;
}

// Common start of the two handmade streams below. Each call returns its own vector, which the
// caller appends to.
std::vector<uint8_t> Header() { return {0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0}; }

// The stream ends a few bytes after the claimed length, so a reader has to check the claim against
// what is left instead of allocating for it.
std::vector<uint8_t> HugeString() {
    auto b = Header();
    // BinaryObjectString id 1 claiming 2^31 - 1 bytes.
    for (int x : {6, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0x07, 0x61, 0x62}) b.push_back(static_cast<uint8_t>(x));
    return b;
}

// The same idea for an array: the claimed count would need about 8 GB, yet only a few bytes
// follow.
std::vector<uint8_t> HugeArray() {
    auto b = Header();
    // ArraySinglePrimitive id 1 of 2^31 - 1 Int32s.
    for (int x : {15, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f, 8, 1, 2, 3, 4}) b.push_back(static_cast<uint8_t>(x));
    return b;
}

// Keeps the first half of a valid record, so reading starts well and runs out of input partway.
std::vector<uint8_t> Truncated() {
    auto b = SerializePlayerForm(FullForm());
    b.resize(b.size() / 2);
    return b;
}

}  // namespace

// Files that can't be read as a record: each is kept aside byte for byte, logged, and the
// fallback comes back; the next save writes a fresh file in its place.
TEST_F(DataControlTest, UnreadableFilesAreKeptAsideAndGiveTheFallback) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The empty file differs from a missing one: it exists, so it counts as Damaged and is set
    // aside. The size case is one byte over the limit.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"garbage", {'h', 'e', 'l', 'l', 'o', 0, 1, 2, 3}},
        {"truncated", Truncated()},
        {"wrong class", OtherClassStream()},
        {"huge string length", HugeString()},
        {"huge array length", HugeArray()},
        {"over the size limit", std::vector<uint8_t>(Control::kMaxFileBytes + 1, 0)},
        {"stage list of another class",
         [] {
             auto b = SerializePlayerForm(FullForm());
             // Both names have nine characters, so every length prefix and offset stays valid and
             // the class name is the only difference. The copy returns the position after the
             // replaced text, where the search resumes.
             const std::string from = "StageInfo", to = "StageInfX";
             // Every mention: the member's type, the array's element class and the class record.
             for (auto it = b.begin(); (it = std::search(it, b.end(), from.begin(), from.end())) != b.end();)
                 it = std::copy(to.begin(), to.end(), it);
             return b;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left a ".damaged" copy and a new save. Without a clean folder the next
        // copy would be numbered ".damaged.2" and the keptAs check would fail.
        fs::remove_all(d.dataFolder());
        fs::create_directories(d.dataFolder());
        WriteRaw(Path(), c.bytes);
        eng::LogSink::Clear();
        Control::LoadReport rep;
        const PlayerForm got = Control::Load(kFile, Fallback(), &rep);
        EXPECT_EQ(rep.status, Status::Damaged);
        EXPECT_EQ(got, Fallback());
        ExpectSound(got);
        EXPECT_EQ(rep.keptAs, Aside(".damaged"));
        EXPECT_EQ(ReadRaw(Aside(".damaged")), c.bytes);
        EXPECT_FALSE(fs::exists(Path()));
        // Exactly one line per failed load; the ASSERT also guards the indexing below.
        ASSERT_EQ(eng::LogSink::Lines().size(), 1u);
        EXPECT_NE(eng::LogSink::Lines()[0].find("cannot read save"), std::string::npos);
        EXPECT_NE(eng::LogSink::Lines()[0].find("Kaloma.klx.damaged"), std::string::npos);
        ASSERT_TRUE(Control::Save(kFile, got));
        // Uses a different fallback on purpose: got equals Fallback(), so passing that again would
        // hide a failed load.
        EXPECT_EQ(Control::Load(kFile, PlayerForm()), got);
    }
}

// Something that exists but is no file counts as Damaged, not Missing. Moving the directory away
// frees the name for the save that follows.
TEST_F(DataControlTest, DirectoryInPlaceOfTheFileIsMovedAside) {
    fs::create_directory(Path());
    Control::LoadReport rep;
    EXPECT_EQ(Control::Load(kFile, Fallback(), &rep), Fallback());
    EXPECT_EQ(rep.status, Status::Damaged);
    EXPECT_TRUE(fs::is_directory(Aside(".damaged")));
    EXPECT_TRUE(Control::Save(kFile, FreshForm()));
}

// The first copy has no number and the second is ".damaged.2", so this one becomes ".damaged.3".
// The one-byte contents differ so that a swapped or overwritten copy shows.
TEST_F(DataControlTest, EarlierDamagedCopiesAreNeverReplaced) {
    WriteRaw(Aside(".damaged"), {1});
    WriteRaw(Aside(".damaged.2"), {2});
    WriteRaw(Path(), {3});
    Control::LoadReport rep;
    (void)Control::Load(kFile, Fallback(), &rep);
    EXPECT_EQ(rep.keptAs, Aside(".damaged.3"));
    EXPECT_EQ(ReadRaw(Aside(".damaged")), std::vector<uint8_t>{1});
    EXPECT_EQ(ReadRaw(Aside(".damaged.2")), std::vector<uint8_t>{2});
    EXPECT_EQ(ReadRaw(Aside(".damaged.3")), std::vector<uint8_t>{3});
}

// Copies of a kind are bounded: the oldest beyond the bound goes, named in the log, and a new copy
// is numbered past the newest. Names the game never writes are not copies and stay.
TEST_F(DataControlTest, KeepingAsideDropsTheOldestCopiesBeyondTheBound) {
    const auto readable = SerializePlayerForm(FullForm());
    // An empty logged means no particular message is checked; the path of each removed copy must
    // appear in the log regardless.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::vector<uint8_t>>> before;  // suffix, contents
        std::string keptAs;
        std::vector<std::string> removed;
        std::string logged;
    };
    // Ten copies are at the bound. The new one, numbered 11, makes eleven, so the oldest, the
    // unnumbered one, goes.
    std::vector<std::pair<std::string, std::vector<uint8_t>>> ten;
    for (int n = 1; n <= 10; ++n) ten.push_back({n == 1 ? ".damaged" : ".damaged." + std::to_string(n), {1}});
    auto readableFirst = ten;
    readableFirst[0].second = readable;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> many;
    // Fifteen copies with even numbers from 2 to 30. The new one is 31, past the highest instead
    // of in a gap, which makes sixteen; the six lowest, 2 to 12, go and ten remain.
    for (int n = 2; n <= 30; n += 2) many.push_back({".damaged." + std::to_string(n), {1}});
    const Case cases[] = {
        {"ten copies", ten, ".damaged.11", {".damaged"}, "removed " + Aside(".damaged").string() + ","},
        {"the oldest is a readable save", readableFirst, ".damaged.11", {".damaged"},
         "removed readable earlier save " + Aside(".damaged").string()},
        {"fifteen with gaps", many, ".damaged.31",
         {".damaged.2", ".damaged.4", ".damaged.6", ".damaged.8", ".damaged.10", ".damaged.12"}, ""},
        {"names that are not copies",
         {{".damaged.007", {1}}, {".damaged.x", {1}}, {".damaged.1000000000", {1}}, {".damaged.3", {1}}},
         ".damaged.4", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : fs::directory_iterator(d.dataFolder())) fs::remove_all(e.path());
        for (const auto& [suffix, bytes] : c.before) WriteRaw(Aside(suffix), bytes);
        // No earlier copy holds this byte, so finding it under keptAs proves the new file landed
        // there.
        WriteRaw(Path(), {9});
        eng::LogSink::Clear();
        EXPECT_EQ(Control::KeepAside(Path(), Control::kDamagedCopy), Aside(c.keptAs));
        EXPECT_EQ(ReadRaw(Aside(c.keptAs)), std::vector<uint8_t>{9});
        for (const auto& [suffix, bytes] : c.before) {
            const bool gone = std::find(c.removed.begin(), c.removed.end(), suffix) != c.removed.end();
            EXPECT_EQ(fs::exists(Aside(suffix)), !gone) << suffix;
            if (gone) {
                EXPECT_TRUE(eng::LogSink::Contains(Aside(suffix).string())) << suffix;
            }
        }
        if (!c.logged.empty()) {
            EXPECT_TRUE(eng::LogSink::Contains(c.logged));
        }
    }
}

// Readable records with holes or values out of range: repaired, the original kept aside, the
// repaired record written in its place, and everything else left as the file had it.
TEST_F(DataControlTest, DamagedRecordsAreRepaired) {
    struct Case {
        const char* name;
        std::function<void(PlayerForm&)> damage;
        std::function<void(const PlayerForm&)> check;
    };
    // Returns a reference into the record and presumes the list and the entry exist, which is why
    // ExpectSound runs before each check.
    auto stall = [](const PlayerForm& f, int i) -> const StageInfo& { return *(*f.stageInfo)[i]; };
    const std::vector<Case> cases = {
        {"null stage list", [](PlayerForm& f) { f.stageInfo.reset(); },
         [&](const PlayerForm& f) { EXPECT_EQ(stall(f, 4), FreshStage(4)); }},
        {"short stage list", [](PlayerForm& f) { f.stageInfo->resize(3); },
         [&](const PlayerForm& f) {
             // Entries 0 to 2 survive the cut; the missing ones are filled with the fresh stall of
             // their own index.
             EXPECT_EQ(stall(f, 2), *(*FullForm().stageInfo)[2]);
             EXPECT_EQ(stall(f, 3), FreshStage(3));
         }},
        {"long stage list", [](PlayerForm& f) { f.stageInfo->resize(kMaxRecordArray, FreshStage(0)); },
         [&](const PlayerForm& f) { EXPECT_EQ(stall(f, 9), *(*FullForm().stageInfo)[9]); }},
        {"empty stage list", [](PlayerForm& f) { f.stageInfo->clear(); },
         [&](const PlayerForm& f) { EXPECT_EQ(stall(f, 0), FreshStage(0)); }},
        {"null stall entries", [](PlayerForm& f) { (*f.stageInfo)[0].reset(), (*f.stageInfo)[7].reset(); },
         [&](const PlayerForm& f) {
             EXPECT_EQ(stall(f, 0), FreshStage(0));
             EXPECT_EQ(stall(f, 7), FreshStage(7));
             EXPECT_EQ(stall(f, 1), *(*FullForm().stageInfo)[1]);
         }},
        {"null arrays",
         [](PlayerForm& f) {
             auto& s = *(*f.stageInfo)[5];
             s.stageScore.reset(), s.stagePoints.reset(), s.clearStars.reset(), s.upgradeLevel.reset();
         },
         [&](const PlayerForm& f) {
             EXPECT_EQ(*stall(f, 5).stageScore, std::vector<int32_t>(10, 0));
             EXPECT_EQ(*stall(f, 5).upgradeLevel, std::vector<int32_t>(4, 0));
             EXPECT_EQ(stall(f, 5).placeID, 4);  // the rest of the stall is kept
         }},
        {"short and long arrays",
         [](PlayerForm& f) {
             auto& s = *(*f.stageInfo)[1];
             s.stageScore->resize(2), s.clearStars->resize(30, 3), s.upgradeLevel->clear();
         },
         [&](const PlayerForm& f) {
             // The array was cut to two scores: index 1 keeps its value, and index 2 onward is
             // padded with zeros. An emptied array comes back as all zeros at full length.
             EXPECT_EQ((*stall(f, 1).stageScore)[1], 200001);
             EXPECT_EQ((*stall(f, 1).stageScore)[2], 0);
             EXPECT_EQ(*stall(f, 1).upgradeLevel, std::vector<int32_t>(4, 0));
         }},
        {"money over the caps", [](PlayerForm& f) { f.coin = 5000000, f.candy = 100000; },
         [](const PlayerForm& f) {
             EXPECT_EQ(f.coin, 999999);
             EXPECT_EQ(f.candy, 999);
         }},
        {"negative money", [](PlayerForm& f) { f.coin = -5, f.candy = INT32_MIN; },
         [](const PlayerForm& f) {
             EXPECT_EQ(f.coin, 0);
             EXPECT_EQ(f.candy, 0);
         }},
        {"stars and upgrade levels out of range",
         [](PlayerForm& f) {
             auto& s = *(*f.stageInfo)[3];
             (*s.clearStars)[0] = 7, (*s.clearStars)[1] = -1, (*s.upgradeLevel)[2] = 9, (*s.upgradeLevel)[3] = -4;
         },
         [&](const PlayerForm& f) {
             // Stars and levels go to the nearest bound: 7 and 9 become 3, -1 and -4 become 0.
             EXPECT_EQ((*stall(f, 3).clearStars)[0], 3);
             EXPECT_EQ((*stall(f, 3).clearStars)[1], 0);
             EXPECT_EQ((*stall(f, 3).upgradeLevel)[2], 3);
             EXPECT_EQ((*stall(f, 3).upgradeLevel)[3], 0);
         }},
        {"place out of range", [](PlayerForm& f) { (*f.stageInfo)[2]->placeID = 12, (*f.stageInfo)[6]->placeID = -7; },
         [&](const PlayerForm& f) {
             // A place is not clamped to the nearest bound: 12 becomes -1 rather than 9, and the
             // stall's unlockNum is reset along with it.
             EXPECT_EQ(stall(f, 2).placeID, -1);
             EXPECT_EQ(stall(f, 2).unlockNum, -1);
             EXPECT_EQ(stall(f, 6).placeID, -1);
             EXPECT_EQ(*stall(f, 2).clearStars, std::vector<int32_t>(10, 3));  // progress kept
         }},
        {"stall numbers out of place", [](PlayerForm& f) { (*f.stageInfo)[8]->stageID = 1000; },
         [&](const PlayerForm& f) { EXPECT_EQ(stall(f, 8).stageID, 8); }},
        {"gender out of range", [](PlayerForm& f) { f.gender = 42; },
         [](const PlayerForm& f) { EXPECT_EQ(f.gender, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(d.dataFolder());
        fs::create_directories(d.dataFolder());
        const auto bytes = Serialized(c.damage);
        WriteRaw(Path(), bytes);
        eng::LogSink::Clear();
        Control::LoadReport rep;
        const PlayerForm got = Control::Load(kFile, Fallback(), &rep);
        EXPECT_EQ(rep.status, Status::Repaired);
        ExpectSound(got);
        c.check(got);
        // What the repair does not touch comes through.
        EXPECT_EQ(got.name, "Somchai");
        // The largest 32-bit value must pass through unchanged, since play time has no cap.
        EXPECT_EQ(got.playTime, 2147483647);
        EXPECT_EQ(got.stageUnlock, 100);
        EXPECT_EQ(ReadRaw(Aside(".damaged")), bytes);
        ASSERT_EQ(eng::LogSink::Lines().size(), 1u);
        EXPECT_NE(eng::LogSink::Lines()[0].find("repaired save"), std::string::npos);
        // The file now holds the repaired record, which reads back as it is.
        Control::LoadReport again;
        // Loaded, not Repaired, on the second read shows that one repair is enough: the record
        // written back breaks none of the rules.
        EXPECT_EQ(Control::Load(kFile, Fallback(), &again), got);
        EXPECT_EQ(again.status, Status::Loaded);
    }
}

// Counterpart of the repair cases: odd values in fields without a range must come back equal, with
// status Loaded. An unlockNum of 55 stays because only an out-of-range place resets it.
TEST_F(DataControlTest, ValuesWithoutARangeAreLeftAsTheyAre) {
    PlayerForm f = FullForm();
    f.hairID = -3, f.skinID = 1 << 30, f.baseTutorial = 7, f.playTime = -1;
    (*f.stageInfo)[0]->tutorialCount = -9;
    (*f.stageInfo)[0]->unlockNum = 55;
    (*(*f.stageInfo)[0]->stageScore)[0] = -100;
    ASSERT_TRUE(Control::Save(kFile, f));
    Control::LoadReport rep;
    EXPECT_EQ(Control::Load(kFile, Fallback(), &rep), f);
    EXPECT_EQ(rep.status, Status::Loaded);
}

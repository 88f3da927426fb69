/*
 * Checks the background file writer against real files in a temporary folder: writes are queued,
 * then Flush, WaitFor or Stop makes the test wait before it reads the disk. Outcome callbacks are
 * held back until the game's thread collects them, which Flush does as well. The tests share one
 * writer, so each must leave its queue empty.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/datafolder.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;
using eng::DiskWriter;

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// A file that can't be opened reads as an empty string, so a missing file fails the comparison
// instead of throwing.
std::string ReadRaw(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct DiskWriterTest : ::testing::Test {
    void SetUp() override {
        // Process id and counter keep folders apart, both between test runs side by side and
        // between tests in one run.
        static int counter = 0;
        dir = fs::temp_directory_path() / ("eng-writer-test-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(counter++));
        fs::remove_all(dir);
        fs::create_directories(dir);
        eng::LogSink::Clear();
    }
    void TearDown() override {
        // Queued writes must finish before their folder is removed. Callbacks that capture a
        // test's locals have to be delivered earlier, inside the test, since those locals are gone
        // by now.
        DiskWriter::Get().Flush();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

}  // namespace

TEST_F(DiskWriterTest, ABurstEndsWithTheNewestOnDiskAndEachCallbackOnceInOrder) {
    const fs::path a = dir / "a.bin", b = dir / "b.bin";
    std::vector<std::string> calls;
    for (int i = 0; i < 200; ++i) {
        const fs::path& f = i % 3 == 0 ? b : a;
        DiskWriter::Get().Write(f, Bytes("v" + std::to_string(i)), [&calls, i](bool ok) {
            calls.push_back(std::to_string(i) + (ok ? "" : "!"));
        });
    }
    EXPECT_TRUE(calls.empty());  // only ever on the game's thread, in Deliver
    DiskWriter::Get().Flush();
    ASSERT_EQ(calls.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(calls[static_cast<size_t>(i)], std::to_string(i));
    // The last index, 199, isn't divisible by 3 and went to a; 198 is, and went to b.
    EXPECT_EQ(ReadRaw(a), "v199");
    EXPECT_EQ(ReadRaw(b), "v198");
    EXPECT_EQ(DiskWriter::Get().Pending(), 0u);
    DiskWriter::Get().Deliver();
    EXPECT_EQ(calls.size(), 200u);
    EXPECT_FALSE(fs::exists(dir / "a.bin.tmp"));
}

TEST_F(DiskWriterTest, AFailedWriteReportsOnceAndKeepsTheOldFile) {
    const fs::path f = dir / "save.bin";
    DiskWriter::Get().Write(f, Bytes("old"));
    // The old content must be on disk before the temp path is blocked.
    DiskWriter::Get().Flush();
    fs::create_directory(dir / "save.bin.tmp");  // the temp file can't be created
    std::vector<bool> outcomes;
    DiskWriter::Get().Write(f, Bytes("new"), [&](bool ok) { outcomes.push_back(ok); });
    DiskWriter::Get().Flush();
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_TRUE(eng::LogSink::Contains("cannot create temp file"));
    EXPECT_EQ(ReadRaw(f), "old");
}

TEST_F(DiskWriterTest, StopWritesWhatIsQueuedAndALaterWriteStartsAgain) {
    const fs::path f = dir / "p.txt";
    for (int i = 0; i < 50; ++i) DiskWriter::Get().Write(f, Bytes(std::string(1000, char('a' + i % 26))));
    DiskWriter::Get().Stop();
    EXPECT_EQ(DiskWriter::Get().Pending(), 0u);
    // The last round has i = 49, and 49 % 26 = 23 gives 'x'.
    EXPECT_EQ(ReadRaw(f), std::string(1000, char('a' + 49 % 26)));
    DiskWriter::Get().Write(f, Bytes("again"));
    DiskWriter::Get().WaitFor(f);
    EXPECT_EQ(ReadRaw(f), "again");
}

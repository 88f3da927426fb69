/*
 * Checks the settings store and the data folder helpers against real files in a folder made fresh
 * for each test. A typical test sets values through one Prefs object and opens the same path with
 * a second one, so what the second returns must have come from the file and not from memory.
 * Damaged files are written as raw bytes; the tests then expect an empty store, the old bytes kept
 * under a numbered copy name, and a store that can be written again. Prefs queues its writes to
 * the DiskWriter thread, so the helpers that look at the disk flush it first. Log lines gather in
 * the shared LogSink, which has to be cleared before a test counts or searches the lines of one
 * step.
 */
#include "engine/core/prefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/datafolder.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;
using eng::DataFolder;
using eng::LogSink;
using eng::Prefs;

// Writes at once, past the writer thread, so a Prefs write still queued for the same path could
// land on top of it; flush first where that can happen. The length comes from the view, so NUL
// bytes inside the text reach the file, and binary mode keeps line ends as given.
void WriteRaw(const fs::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Writes go through the writer thread: each look at the disk waits for them first.
std::string ReadRaw(const fs::path& p) {
    eng::DiskWriter::Get().Flush();
    // A missing file reads as an empty string, so a comparison with non-empty text also proves
    // that the file is there.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns bare names, folders included, without going into them. Being a set, it compares with an
// expected list whatever order the directory is walked in.
std::set<std::string> Listing(const fs::path& dir) {
    eng::DiskWriter::Get().Flush();
    std::set<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// Fixture behind both the PrefsTest and DataFolderTest names. file_ is just a path: nothing exists
// there until a test or a store writes it.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id keeps test processes running side by side apart, and the counter does the
        // same for tests within one process. The folder is still removed first, since an earlier
        // process may have had the same id and left it behind.
        dir_ = fs::temp_directory_path() /
               ("eng-prefs-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "prefs.txt";
        LogSink::Clear();
    }
    void TearDown() override {
        // With an error code, a failed clean-up doesn't throw and so doesn't fail a test that has
        // passed.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
    fs::path file_;
};

using PrefsTest = TempDirTest;

TEST_F(PrefsTest, EveryTypeSurvivesReopen) {
    // Values that a careless text form would lose: the sign of zero, the float next above 1 (about
    // 1.00000012, which six digits would turn into 1), the smallest denormal and both infinities.
    const std::vector<float> floats = {0.f,
                                       -0.f,
                                       1.f,
                                       0.1f,
                                       1.f / 3.f,
                                       -123456.789f,
                                       std::nextafter(1.f, 2.f),
                                       std::numeric_limits<float>::min(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    const std::vector<int> ints = {0, 1, -1, 500, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    {
        Prefs p;
        ASSERT_TRUE(p.Open(file_));
        EXPECT_TRUE(p.SetString("Lang", "TH"));
        EXPECT_TRUE(p.SetString("empty", ""));
        for (size_t i = 0; i < floats.size(); ++i) EXPECT_TRUE(p.SetFloat("f" + std::to_string(i), floats[i]));
        for (size_t i = 0; i < ints.size(); ++i) EXPECT_TRUE(p.SetInt("i" + std::to_string(i), ints[i]));
        // NaN is kept out of the list because the loop below compares exact bits, while for NaN it
        // is enough that one comes back.
        EXPECT_TRUE(p.SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
    }
    Prefs q;
    ASSERT_TRUE(q.Open(file_));
    EXPECT_EQ(q.GetString("Lang"), "TH");
    EXPECT_TRUE(q.HasKey("empty"));
    // The default differs from the stored value, so this tells an empty string from a missing key.
    EXPECT_EQ(q.GetString("empty", "def"), "");
    // Bits are compared because -0.f == 0.f would hide a lost sign. The default 42 is in neither
    // list, so an entry that went missing can't pass for one that was read.
    for (size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(q.GetFloat("f" + std::to_string(i), 42.f)), std::bit_cast<uint32_t>(floats[i]))
            << floats[i];
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(q.GetInt("i" + std::to_string(i), 42), ints[i]);
    EXPECT_TRUE(std::isnan(q.GetFloat("nan", 1.f)));
    EXPECT_FALSE(LogSink::Contains("damaged"));
}

TEST_F(PrefsTest, ValueKeepsItsType) {
    Prefs p;
    ASSERT_TRUE(p.Open(file_));
    p.SetInt("BGMMute", 1);
    p.SetFloat("BGM", 0.5f);
    p.SetString("userKey", "7");
    // The first pass checks the values as set. The Open that ends it loads them from the file, so
    // the second pass checks that the type was stored along with the value.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after reopen");
        EXPECT_EQ(p.GetFloat("BGMMute", 9.f), 9.f);
        EXPECT_EQ(p.GetString("BGMMute", "d"), "d");
        EXPECT_EQ(p.GetInt("BGM", 9), 9);
        EXPECT_EQ(p.GetString("BGM", "d"), "d");
        EXPECT_EQ(p.GetInt("userKey", 9), 9);  // no parsing of texts
        EXPECT_EQ(p.GetFloat("userKey", 9.f), 9.f);
        EXPECT_EQ(p.GetInt("missing", 9), 9);
        EXPECT_TRUE(p.HasKey("BGMMute"));
        ASSERT_TRUE(p.Open(file_));
    }
    // Setting another type replaces the value and its type.
    p.SetString("BGMMute", "on");
    ASSERT_TRUE(p.Open(file_));
    EXPECT_EQ(p.GetString("BGMMute"), "on");
    EXPECT_EQ(p.GetInt("BGMMute", 9), 9);
}

TEST_F(PrefsTest, KeysAndValuesMayHoldAnyBytes) {
    using namespace std::string_literals;
    // The texts include the format's own header, end line, entry line and escapes, which must come
    // back as plain data. The one with a NUL needs the s suffix: a plain literal would be cut at
    // the NUL when turned into a string.
    const std::vector<std::string> odd = {
        "",
        " ",
        "a b",
        "key=value",
        "line\nbreak",
        "\r\n",
        "\\",
        "\\n",
        "\\x41",
        "end 0",
        "ENGPREFS 1",
        "tab\there",
        "nul\0inside"s,
        "\x7f\x01\x1f",
        "\xff\xfe\x80",                                            // not UTF-8 at all
        "\xe0\xb8\xa0\xe0\xb8\xb2\xe0\xb8\xa9\xe0\xb8\xb2\xe0\xb9\x84\xe0\xb8\x97\xe0\xb8\xa2",  // Thai
        "s k v",
    };
    {
        Prefs p;
        ASSERT_TRUE(p.Open(file_));
        // Pairs the list with itself reversed, so each text serves once as key and once as value:
        // the empty key gets "s k v", and the key "s k v" gets the empty value.
        for (size_t i = 0; i < odd.size(); ++i) ASSERT_TRUE(p.SetString(odd[i], odd[odd.size() - 1 - i]));
    }
    // One line per entry plus header and end line: no raw newline got through.
    std::string text = ReadRaw(file_);
    // With 17 entries this makes 19 newlines.
    EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')), odd.size() + 2);
    Prefs q;
    ASSERT_TRUE(q.Open(file_));
    for (size_t i = 0; i < odd.size(); ++i) {
        ASSERT_TRUE(q.HasKey(odd[i])) << i;
        EXPECT_EQ(q.GetString(odd[i], "missing"), odd[odd.size() - 1 - i]) << i;
    }
    EXPECT_FALSE(q.HasKey("nul"));  // the embedded NUL is part of the key
}

TEST_F(PrefsTest, DeletesArePersisted) {
    Prefs p;
    ASSERT_TRUE(p.Open(file_));
    p.SetString("Lang", "EN");
    p.SetString("userKey", "-");
    p.SetFloat("SFX", 1.f);
    EXPECT_TRUE(p.DeleteKey("userKey"));
    // Deleting a key that isn't there counts as success.
    EXPECT_TRUE(p.DeleteKey("never-there"));
    {
        // A second store opens the file while the first is still alive, and without a Flush here,
        // so Open has to see changes that the first has just queued.
        Prefs q;
        ASSERT_TRUE(q.Open(file_));
        EXPECT_FALSE(q.HasKey("userKey"));
        EXPECT_EQ(q.GetString("Lang"), "EN");
        EXPECT_EQ(q.GetFloat("SFX"), 1.f);
    }
    EXPECT_TRUE(p.DeleteAll());
    EXPECT_FALSE(p.HasKey("Lang"));
    Prefs q;
    ASSERT_TRUE(q.Open(file_));
    EXPECT_FALSE(q.HasKey("Lang"));
    EXPECT_FALSE(q.HasKey("SFX"));
    // Deleting everything leaves a file with no entries rather than no file.
    EXPECT_TRUE(fs::exists(file_));
    EXPECT_TRUE(q.SetInt("BGMMute", 0));  // usable after a delete-all
}

TEST_F(PrefsTest, MissingFileIsAnEmptyStore) {
    Prefs p;
    EXPECT_TRUE(p.Open(file_));
    EXPECT_FALSE(p.HasKey("Lang"));
    // A missing file is logged once but is no failure: Open returns true.
    EXPECT_EQ(LogSink::Lines().size(), 1u);
    EXPECT_FALSE(fs::exists(file_));  // nothing written until something is set
    EXPECT_TRUE(p.SetString("Lang", "TH"));
    eng::DiskWriter::Get().Flush();
    EXPECT_TRUE(fs::exists(file_));
}

TEST_F(PrefsTest, OpenReplacesWhatWasLoaded) {
    Prefs p;
    ASSERT_TRUE(p.Open(file_));
    p.SetInt("a", 1);
    // The other file doesn't exist, so the store must end up empty instead of keeping the entries
    // of the first.
    ASSERT_TRUE(p.Open(dir_ / "other.txt"));
    EXPECT_FALSE(p.HasKey("a"));
}

TEST_F(PrefsTest, WritesLeaveNoTempFiles) {
    // The stale temp file must be gone at the end too, not just those made by this test's own
    // writes.
    WriteRaw(dir_ / "prefs.txt.tmp", "left over from a crash");
    Prefs p;
    ASSERT_TRUE(p.Open(file_));
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(p.SetFloat("BGM", static_cast<float>(i) / 20.f));
    p.DeleteKey("BGM");
    p.SetString("Lang", "TH");
    EXPECT_EQ(Listing(dir_), (std::set<std::string>{"prefs.txt"}));
}

// A value that would push the file past the size limit is turned down before anything changes:
// memory, disk and the older value under the same key stay as they were.
TEST_F(PrefsTest, RefusesWhatCouldNotBeReadBack) {
    Prefs p;
    ASSERT_TRUE(p.Open(file_));
    ASSERT_TRUE(p.SetString("userKey", "-"));
    // ReadRaw flushes, so this snapshot already holds the accepted value.
    const std::string onDisk = ReadRaw(file_);
    LogSink::Clear();
    // The value alone is as long as the whole file may be, so header, key and end line take it
    // over the limit.
    EXPECT_FALSE(p.SetString("userKey", std::string(Prefs::kMaxFileBytes, 'x')));
    EXPECT_FALSE(p.SetString("huge", std::string(Prefs::kMaxFileBytes / 2, '\n')));  // escapes double it
    EXPECT_EQ(LogSink::Lines().size(), 2u);
    EXPECT_EQ(p.GetString("userKey"), "-");
    EXPECT_FALSE(p.HasKey("huge"));
    EXPECT_EQ(ReadRaw(file_), onDisk);
    Prefs q;
    EXPECT_TRUE(q.Open(file_));
}

TEST_F(PrefsTest, FailedWriteIsReportedAndKeptInMemory) {
    const fs::path sub = dir_ / "gone";
    fs::create_directories(sub);
    Prefs p;
    ASSERT_TRUE(p.Open(sub / "prefs.txt"));
    // The folder goes after Open has succeeded, so it is the write that fails and not the load.
    fs::remove_all(sub);
    LogSink::Clear();
    EXPECT_TRUE(p.SetInt("SFXMute", 1));  // queued; the writer reports the failure later
    // The failure is logged on the writer thread; without this wait the check below could run
    // before the line is there.
    eng::DiskWriter::Get().Flush();
    EXPECT_TRUE(LogSink::Contains("not saved"));
    EXPECT_EQ(p.GetInt("SFXMute"), 1);
    fs::create_directories(sub);
    EXPECT_TRUE(p.SetInt("SFXMute", 1));  // the same value is written again: the last write failed
    Prefs q;
    ASSERT_TRUE(q.Open(sub / "prefs.txt"));
    EXPECT_EQ(q.GetInt("SFXMute"), 1);
}

TEST_F(PrefsTest, StoreWithoutFileStaysInMemory) {
    Prefs p;
    // False says that the value won't be saved, yet it is set and can be read for as long as the
    // store lives.
    EXPECT_FALSE(p.SetString("Lang", "EN"));
    EXPECT_EQ(p.GetString("Lang"), "EN");
    EXPECT_TRUE(LogSink::Contains("no file open"));
}

TEST_F(PrefsTest, UnreadableFileIsNeverOverwritten) {
    fs::create_directories(file_ / "inner");  // a folder where the file should be
    Prefs p;
    EXPECT_FALSE(p.Open(file_));
    EXPECT_TRUE(LogSink::Contains("cannot read"));
    EXPECT_FALSE(p.SetInt("BGMMute", 1));
    EXPECT_EQ(p.GetInt("BGMMute"), 1);
    EXPECT_TRUE(fs::is_directory(file_ / "inner"));
    // The folder still has its name and has no copy beside it: what can't be read is left in
    // place, unlike a damaged file, which is moved aside.
    EXPECT_EQ(Listing(dir_), (std::set<std::string>{"prefs.txt"}));
}

// Builds a sound file with n int entries, all 0. For n = 2 it is "ENGPREFS 1", "i k0 0", "i k1 0",
// "end 2", each closed by a newline.
std::string ManyEntries(size_t n) {
    std::string s = "ENGPREFS 1\n";
    for (size_t i = 0; i < n; ++i) s += "i k" + std::to_string(i) + " 0\n";
    return s + "end " + std::to_string(n) + "\n";
}

TEST_F(PrefsTest, DamagedFileGivesEmptyStoreAndIsMovedAside) {
    using namespace std::string_literals;
    // One sound entry comes before the damage in most cases, to show that a file is taken whole or
    // not at all: "good" must not survive from the part that could be parsed.
    const std::string head = "ENGPREFS 1\ni good 1\n";
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Where a second entry is broken, the end line says 2, so the count is right and the named
    // defect alone can be the reason for refusal. In "int overflow" the value is one above the
    // largest 32-bit int. "long broken line" stays below the size limit, so its bad escape has to
    // be found by parsing.
    const std::vector<Case> cases = {
        {"empty file", ""},
        {"binary junk", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe"s},
        {"bad header", "PREFS 1\ni good 1\nend 1\n"},
        {"newer version", "ENGPREFS 2\ni good 1\nend 1\n"},
        {"header with CRLF", "ENGPREFS 1\r\ni good 1\r\nend 1\r\n"},
        {"no end line", head},
        {"cut mid line", head + "s name Som"},
        {"no final newline", head + "end 1"},
        {"wrong count", head + "end 2\n"},
        {"bad count", head + "end one\n"},
        {"text after end", head + "end 1\ni more 2\n"},
        {"blank line", head + "\nend 1\n"},
        {"unknown escape", head + "s k a\\qb\nend 2\n"},
        {"trailing backslash", head + "s k ab\\\nend 2\n"},
        {"short hex escape", head + "s k \\x4\nend 2\n"},
        {"bad hex escape", head + "s k \\xzz\nend 2\n"},
        {"escape in key", head + "s \\ v\nend 2\n"},
        {"raw control byte", head + "s k a\tb\nend 2\n"},
        {"raw NUL", head + "s k a\0b\nend 2\n"s},
        {"bad int", head + "i k 12a\nend 2\n"},
        {"int overflow", head + "i k 2147483648\nend 2\n"},
        {"empty int", head + "i k \nend 2\n"},
        {"plus sign", head + "i k +1\nend 2\n"},
        {"bad float", head + "f k 1.5.5\nend 2\n"},
        {"float out of range", head + "f k 1e999\nend 2\n"},
        {"hex float", head + "f k 0x1p3\nend 2\n"},
        {"unknown type", head + "b k 1\nend 2\n"},
        {"long type", head + "ss k 1\nend 2\n"},
        {"too many fields", head + "s k v extra\nend 2\n"},
        {"too few fields", head + "s k\nend 2\n"},
        {"repeated key", head + "i good 2\nend 2\n"},
        {"too many entries", ManyEntries(Prefs::kMaxEntries + 1)},
        {"huge line", head + "s k " + std::string(Prefs::kMaxFileBytes, 'x') + "\nend 2\n"},
        {"long broken line", head + "s k " + std::string(Prefs::kMaxFileBytes / 2, 'x') + "\\q\nend 2\n"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The element's distance from the start of the vector is its index, which gives every case
        // a folder of its own with no copies from earlier cases.
        const fs::path dir = dir_ / std::to_string(&c - cases.data());
        fs::create_directories(dir);
        const fs::path file = dir / "prefs.txt";
        WriteRaw(file, c.bytes);
        LogSink::Clear();
        Prefs p;
        EXPECT_FALSE(p.Open(file));
        EXPECT_FALSE(p.HasKey("good"));
        EXPECT_FALSE(p.HasKey("k"));
        // One line per damaged file, however large or broken it is.
        EXPECT_EQ(LogSink::Lines().size(), 1u);
        EXPECT_TRUE(LogSink::Contains("damaged"));
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(ReadRaw(dir / "prefs.txt.damaged"), c.bytes);
        // The next write starts a fresh file and leaves the damaged copy alone.
        EXPECT_TRUE(p.SetInt("after", 1));
        EXPECT_EQ(ReadRaw(dir / "prefs.txt.damaged"), c.bytes);
        Prefs q;
        EXPECT_TRUE(q.Open(file));
        EXPECT_EQ(q.GetInt("after"), 1);
        EXPECT_FALSE(q.HasKey("good"));
    }
    // The most entries a file may hold still load.
    WriteRaw(file_, ManyEntries(Prefs::kMaxEntries));
    Prefs p;
    EXPECT_TRUE(p.Open(file_));
    // The default is 5, so 0 shows that the entry was really loaded.
    EXPECT_EQ(p.GetInt("k9999", 5), 0);
}

TEST_F(PrefsTest, GigabyteFileIsNotReadWhole) {
    WriteRaw(file_, "ENGPREFS 1\n");
    // The cast comes before the shift because 3 << 30 is 3221225472, too large for a 32-bit int.
    const uintmax_t size = uintmax_t{3} << 30;
    fs::resize_file(file_, size);  // sparse: costs no disk
    Prefs p;
    EXPECT_FALSE(p.Open(file_));
    EXPECT_TRUE(LogSink::Contains("damaged"));
    EXPECT_EQ(fs::file_size(dir_ / "prefs.txt.damaged"), size);
}

TEST_F(PrefsTest, EarlierDamagedCopyIsKept) {
    WriteRaw(file_, "first");
    WriteRaw(dir_ / "prefs.txt.damaged", "older");
    Prefs p;
    EXPECT_FALSE(p.Open(file_));
    // The older copy keeps its name and bytes; the new one takes the next number.
    EXPECT_EQ(ReadRaw(dir_ / "prefs.txt.damaged"), "older");
    EXPECT_EQ(ReadRaw(dir_ / "prefs.txt.damaged.2"), "first");
}

// The first copy carries no number: 1 gives "prefs.txt.damaged", 2 gives "prefs.txt.damaged.2".
std::string CopyName(int n) { return n == 1 ? "prefs.txt.damaged" : "prefs.txt.damaged." + std::to_string(n); }

// However often the file is found damaged, the folder keeps the newest copies only, and the
// settings are written again each time.
TEST_F(PrefsTest, DamagedCopiesAreBounded) {
    struct Case {
        const char* name;
        std::vector<std::string> before;  // names already in the folder
        int starts;                       // damaged starts in a row
        int newest;                       // number of the newest copy after them
        std::vector<std::string> strangers;
    };
    std::vector<std::string> hundred, ten;
    for (int n = 1; n <= 100; ++n) hundred.push_back(CopyName(n));
    for (int n = 1; n <= 10; ++n) ten.push_back(CopyName(n));
    // Names that look like copies but must be neither removed nor counted. If the last number
    // counted, the next copy would be numbered after it and not 11.
    const std::vector<std::string> strangers = {"prefs.txt.damaged.007", "prefs.txt.damaged.x",
                                                "prefs.txt.damaged.1000000000", "prefs.txt.old", "other.damaged"};
    // Ten copies are kept. One damaged start on top of a hundred makes copy 101 and leaves 92 to
    // 101. With no damaged start, opening a sound file still trims the hundred to 91 to 100.
    const Case cases[] = {
        {"a hundred copies", hundred, 1, 101, {}},
        {"a hundred copies beside a sound file", hundred, 0, 100, {}},
        {"twenty damaged starts", {}, 20, 20, {}},
        {"names that are not copies", ten, 3, 13, strangers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = dir_ / c.name;
        fs::create_directories(dir);
        const fs::path file = dir / "prefs.txt";
        for (const auto& n : c.before) WriteRaw(dir / n, "older");
        for (const auto& n : c.strangers) WriteRaw(dir / n, "not ours");
        for (int start = 1; start <= c.starts; ++start) {
            eng::DiskWriter::Get().Flush();  // the last start's write lands before the damage
            WriteRaw(file, "damaged " + std::to_string(start));
            LogSink::Clear();
            Prefs p;
            EXPECT_FALSE(p.Open(file));
            EXPECT_TRUE(p.SetInt("start", start));
            // Number of the copy that this start pushes out: the copy just made is newest - starts
            // + start, and the one ten below it must go. In the twenty-start case, start 11 makes
            // copy 11 and removes copy 1; starts 1 to 10 give zero or less, so nothing is due for
            // removal.
            const int oldest = c.newest - c.starts + start - 10;
            if (oldest >= 1) {
                EXPECT_TRUE(LogSink::Contains("removed " + (dir / CopyName(oldest)).string()));
            }
        }
        // The trimming must happen in Open itself, as nothing is set here. Of a hundred copies, 90
        // is the highest number to go.
        if (c.starts == 0) {
            WriteRaw(file, "ENGPREFS 1\nend 0\n");
            Prefs p;
            EXPECT_TRUE(p.Open(file));
            EXPECT_TRUE(LogSink::Contains("removed " + (dir / CopyName(90)).string()));
        }
        std::set<std::string> expected(c.strangers.begin(), c.strangers.end());
        expected.insert("prefs.txt");
        for (int n = c.newest - 9; n <= c.newest; ++n) expected.insert(CopyName(n));
        EXPECT_EQ(Listing(dir), expected);
        // The newest copy holds the text of the last damaged start, so numbers follow the order in
        // which the copies were made. With no damaged start it is still one of the files laid out
        // beforehand.
        EXPECT_EQ(ReadRaw(dir / CopyName(c.newest)), c.starts ? "damaged " + std::to_string(c.starts) : "older");
        for (const auto& n : c.strangers) EXPECT_EQ(ReadRaw(dir / n), "not ours") << n;
        Prefs q;
        EXPECT_TRUE(q.Open(file));
        // Each start wrote its own number into a fresh store, so the last one is read back; with
        // no starts the key is missing and the result is 0.
        EXPECT_EQ(q.GetInt("start"), c.starts);
    }
}

// A copy that can't make room keeps the damaged file where it is, unwritten, until it can.
TEST_F(PrefsTest, CopyThatCannotGoHoldsWritesUntilItCan) {
    // Ten copies exist, so an eleventh needs copy 1 to go, and copy 1 is a folder with something
    // in it.
    fs::create_directories(dir_ / CopyName(1) / "inner");  // a folder is never removed with what it holds
    for (int n = 2; n <= 10; ++n) WriteRaw(dir_ / CopyName(n), "older");
    WriteRaw(file_, "damaged");
    Prefs p;
    EXPECT_FALSE(p.Open(file_));
    EXPECT_TRUE(LogSink::Contains("could not remove " + (dir_ / CopyName(1)).string()));
    LogSink::Clear();
    // The set tries again to move the damaged file aside, as the new log line shows, and fails
    // again. The value stays in memory and the damaged file is not overwritten.
    EXPECT_FALSE(p.SetInt("BGMMute", 1));
    EXPECT_TRUE(LogSink::Contains("could not remove"));
    EXPECT_EQ(p.GetInt("BGMMute"), 1);
    EXPECT_EQ(ReadRaw(file_), "damaged");
    EXPECT_TRUE(fs::is_directory(dir_ / CopyName(1) / "inner"));

    // Copy 1 is now an empty folder, which can be removed, so the next set moves the damaged file
    // to copy 11 and writes the store.
    fs::remove(dir_ / CopyName(1) / "inner");
    LogSink::Clear();
    EXPECT_TRUE(p.SetInt("SFXMute", 1));
    EXPECT_TRUE(LogSink::Contains("removed " + (dir_ / CopyName(1)).string()));
    std::set<std::string> expected = {"prefs.txt"};
    for (int n = 2; n <= 11; ++n) expected.insert(CopyName(n));
    EXPECT_EQ(Listing(dir_), expected);
    EXPECT_EQ(ReadRaw(dir_ / CopyName(11)), "damaged");
    Prefs q;
    EXPECT_TRUE(q.Open(file_));
    // This value was set while writes were held back; the first write that succeeds carries it
    // along with the new one.
    EXPECT_EQ(q.GetInt("BGMMute"), 1);
    EXPECT_EQ(q.GetInt("SFXMute"), 1);
}

using DataFolderTest = TempDirTest;

TEST_F(DataFolderTest, SetCreatesTheFolder) {
    // The folder is a process-wide setting, so the earlier one is put back at the end for the
    // tests that follow.
    const fs::path before = DataFolder::Get();
    const fs::path folder = dir_ / "app" / "data";
    // Neither "app" nor "data" exists yet, so missing parents have to be created as well.
    DataFolder::Set(folder);
    EXPECT_EQ(DataFolder::Get(), folder);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(DataFolder::Separator(), '/');
    DataFolder::Set(before);
}

TEST_F(DataFolderTest, FileExistsOnlyForFiles) {
    WriteRaw(dir_ / "Kaloma.klx", "x");
    EXPECT_TRUE(DataFolder::FileExists(dir_ / "Kaloma.klx"));
    EXPECT_FALSE(DataFolder::FileExists(dir_ / "missing"));
    EXPECT_FALSE(DataFolder::FileExists(dir_));
}

TEST_F(DataFolderTest, WriteFileAtomicReplacesWholeFile) {
    const fs::path f = dir_ / "Kaloma.klx";
    // The old content is far longer than the new, so a write that failed to cut the file would
    // leave a tail of 'o'.
    WriteRaw(f, std::string(1000, 'o'));
    const std::vector<uint8_t> bytes = {0, 1, 2, 0xff, '\n'};
    EXPECT_TRUE(DataFolder::WriteFileAtomic(f, bytes));
    // The length is given because the expected text starts with a NUL, where a plain literal would
    // end.
    EXPECT_EQ(ReadRaw(f), std::string("\0\1\2\xff\n", 5));
    EXPECT_TRUE(DataFolder::WriteFileAtomic(f, {}));
    // Read without a Flush in between, so the call must have finished its write when it returns.
    // Empty input gives an empty file, not a missing one.
    EXPECT_EQ(fs::file_size(f), 0u);
    EXPECT_EQ(Listing(dir_), (std::set<std::string>{"Kaloma.klx"}));
}

TEST_F(DataFolderTest, WriteFileAtomicReportsFailure) {
    const std::vector<uint8_t> bytes = {1};
    // The parent folder is missing and must not be created, as the listing at the end confirms.
    EXPECT_FALSE(DataFolder::WriteFileAtomic(dir_ / "missing" / "f", bytes));
    EXPECT_EQ(LogSink::Lines().size(), 1u);
    fs::create_directories(dir_ / "folder" / "inner");
    EXPECT_FALSE(DataFolder::WriteFileAtomic(dir_ / "folder", bytes));
    EXPECT_EQ(LogSink::Lines().size(), 2u);
    // Besides "folder" nothing may remain, so a failed write also has to clear away its temp file.
    EXPECT_EQ(Listing(dir_), (std::set<std::string>{"folder"}));
}

TEST_F(DataFolderTest, ReadFileRefusesWhatItCannotTake) {
    const fs::path f = dir_ / "save";
    WriteRaw(f, "12345");
    // The limit is inclusive: five bytes fit a limit of 5, and the first case below refuses the
    // same file at 4.
    auto exact = DataFolder::ReadFile(f, 5);
    ASSERT_TRUE(exact);
    EXPECT_EQ(std::string(exact->begin(), exact->end()), "12345");
    EXPECT_TRUE(LogSink::Lines().empty());
    struct Case {
        const char* name;
        fs::path path;
        size_t max;
    };
    // Opening a FIFO for reading normally waits until someone opens it for writing. Nobody does
    // here, so a plain open would hang the test.
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    const std::vector<Case> cases = {
        {"too large", f, 4},
        {"missing", dir_ / "missing", 100},
        {"folder", dir_, 100},
        {"fifo", dir_ / "fifo", 100},  // must not block waiting for a writer
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogSink::Clear();
        EXPECT_FALSE(DataFolder::ReadFile(c.path, c.max));
        EXPECT_EQ(LogSink::Lines().size(), 1u);
    }
    WriteRaw(f, "");
    // An empty file is a success with no bytes, distinct from the empty result of a failed read,
    // and it fits even a limit of 0.
    auto empty = DataFolder::ReadFile(f, 0);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

}  // namespace

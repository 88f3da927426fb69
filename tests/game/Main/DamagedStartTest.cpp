// The game's own start-up, from the first scene to the login buttons, over data folders that
// are damaged in every way we know of: it always ends with a sound profile, never loses a save
// file's bytes and brings back readable progress.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sys/wait.h>

#include "engine/core/datafolder.h"
#include "game/LoginManager.h"
#include "game/Utility/DataControl.h"
#include "tests/game/Main/HostileSaves.h"
#include "tests/game/Main/PlayerFormTestUtil.h"
#include "tests/game/Main/ShellTestUtil.h"

using namespace shell_test;
using namespace playerform_test;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadRaw(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void WriteRaw(const fs::path& p, const Bytes& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}
void WriteText(const fs::path& p, const std::string& s) { WriteRaw(p, Bytes(s.begin(), s.end())); }

// Two entries and a closing line that carries the number 2. The userKey entry matters most: with
// it in place the login reports a save even when the save file itself can't be read, and its value
// "-" is what the restored preferences are compared with later.
const std::string kPrefsWithKey = "ENGPREFS 1\ns Lang TH\ns userKey -\nend 2\n";

Bytes Full() { return SerializePlayerForm(FullForm()); }
// Serializes the full form after one change, so a case built this way is a well-formed file whose
// content is wrong, unlike the cases that cut or overwrite bytes.
Bytes With(const std::function<void(PlayerForm&)>& change) {
    PlayerForm f = FullForm();
    change(f);
    return SerializePlayerForm(f);
}

// Some regular file under `dir` holds exactly `bytes`.
bool KeptSomewhere(const fs::path& dir, const Bytes& bytes) {
    // The error code keeps the walk from throwing: a folder that can't be opened gives the end
    // iterator, and the answer is then false. Links are skipped because is_regular_file follows
    // them, and a link to a file with the right bytes would otherwise count as a kept copy.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file() && !it->is_symlink() && ReadRaw(it->path()) == bytes) return true;
    return false;
}

// Copies of the save kept aside of one kind ("damaged", "old") in `dir`.
size_t CopiesIn(const fs::path& dir, const std::string& kind) {
    size_t n = 0;
    const std::string first = "Kaloma.klx." + kind;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name == first || name.rfind(first + ".", 0) == 0) ++n;
    }
    return n;
}

size_t EntriesIn(const fs::path& dir) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// A save asked for as the settings panel does: "saved" or "refused", once the frame has run.
std::string SaveNow(eng::TestDriver& d) {
    std::string outcome;
    PlayerData::instance->SaveGame([&] { outcome += "saved"; }, [&] { outcome += "refused"; });
    eng::DiskWriter::Get().Flush();
    d.Frame();
    return outcome;
}

// The game's start-up in a fresh world over `dir`, as the back end opens it.
::testing::AssertionResult BootOver(eng::TestDriver& d, LoginManager*& login) {
    // Every case runs in the same process, so what the last start left in the globals goes first.
    // The scenes have to be registered and the preferences open before the first scene loads,
    // because the login that follows depends on the stored key. A failed step returns its own
    // message, which ASSERT_TRUE in the caller prints.
    ResetGlobals();
    RegisterAllScenes();
    eng::Prefs::Get().Open(d.dataFolder() / "prefs.txt");
    if (!d.LoadScene(FirstSceneName())) return ::testing::AssertionFailure() << "no first scene";
    if (!d.RunUntil([&] { return d.Active("LoginCanvas/BtnGroup"); }, 10))
        return ::testing::AssertionFailure() << "the login buttons never came";
    eng::GameObject* go = d.Find("LoginManager");
    login = go ? go->GetComponent<LoginManager>() : nullptr;
    if (!login) return ::testing::AssertionFailure() << "no login manager";
    // The callers look at the folder next, so writes that are still queued have to reach the disk
    // first.
    eng::DiskWriter::Get().Flush();
    return ::testing::AssertionSuccess();
}

// Checks the shape the profile must have whatever the file held: ten stalls in order, ten scores,
// points and stars in each, four upgrade levels, and coins from 0 to 999999. A list cut to 3
// stalls must therefore come back with 10, and coins of -5 as 0. A failed ASSERT leaves only this
// function, so the calling test goes on.
void ExpectSoundProfile() {
    ASSERT_TRUE(PlayerData::instance);
    const PlayerData& p = *PlayerData::instance;
    ASSERT_NE(p.stageInfo, nullptr);
    ASSERT_EQ(p.stageInfo->size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        const auto& s = (*p.stageInfo)[i];
        ASSERT_TRUE(s);
        // The position decides the ID: stalls 2 and 9, removed in the "null stalls" case, must
        // return with the IDs 2 and 9.
        EXPECT_EQ(s->stageID, static_cast<int>(i));
        ASSERT_TRUE(s->stageScore && s->stagePoints && s->clearStars && s->upgradeLevel);
        EXPECT_EQ(s->stageScore->size(), 10u);
        EXPECT_EQ(s->stagePoints->size(), 10u);
        EXPECT_EQ(s->clearStars->size(), 10u);
        EXPECT_EQ(s->upgradeLevel->size(), 4u);
    }
    EXPECT_GE(p.coin, 0);
    EXPECT_LE(p.coin, 999999);
}

struct DamagedStartTest : ShellTest {};

}  // namespace

TEST_F(DamagedStartTest, EveryDamagedFolderStartsWithASoundProfileAndLosesNothing) {
    constexpr int kFresh = 500, kKept = 999999, kZero = 0, kAny = -1;
    const bool root = ::geteuid() == 0;  // file modes do not stop root
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> prepare;  // the save file and the rest of the folder
        int coin;                                     // what the profile holds after the login
        bool hasSave = true;
        bool prefsWithKey = true;
        // Set where a save right after the start is refused; once this has run, the next is made.
        std::function<void(const fs::path&)> mend = {};
    };
    const fs::path save = "Kaloma.klx";
    auto saveBytes = [&](Bytes b) { return [&save, b](const fs::path& dir) { WriteRaw(dir / save, b); }; };
    std::mt19937 rng(7);
    Bytes noise(3000);
    for (auto& b : noise) b = static_cast<uint8_t>(rng());
    const Bytes full = Full();
    Bytes hugeLength = Full();
    const std::string somchai = "\x07Somchai";
    auto at = std::search(hugeLength.begin(), hugeLength.end(), somchai.begin(), somchai.end());
    *at = 0xFF, *(at + 1) = 0xFF, *(at + 2) = 0xFF, *(at + 3) = 0xFF, *(at + 4) = 0x07;
    Bytes otherClass = Full();
    const std::string pf = "PlayerForm";
    const std::string farm = "PlayerFarm";
    std::copy(farm.begin(), farm.end(), std::search(otherClass.begin(), otherClass.end(), pf.begin(), pf.end()));

    const std::vector<Case> cases = {
        {"empty file", saveBytes({}), kFresh},
        {"cut after the header", saveBytes(Bytes(full.begin(), full.begin() + 17)), kFresh},
        {"cut in half", saveBytes(Bytes(full.begin(), full.begin() + static_cast<long>(full.size() / 2))), kFresh},
        {"one byte short", saveBytes(Bytes(full.begin(), full.end() - 1)), kFresh},
        {"random bytes", saveBytes(noise), kFresh},
        {"huge length", saveBytes(hugeLength), kFresh},
        {"another class", saveBytes(otherClass), kFresh},
        {"2 MB", saveBytes(Bytes(2 * 1024 * 1024, 0)), kFresh},
        {"a folder in its place",
         [&](const fs::path& dir) {
             fs::create_directory(dir / save);
             WriteRaw(dir / save / "inner", Full());
         },
         kFresh},
        {"a link to a save elsewhere",
         [&](const fs::path& dir) {
             fs::create_directory(dir / "elsewhere");
             WriteRaw(dir / "elsewhere" / "real.klx", Full());
             fs::create_symlink(dir / "elsewhere" / "real.klx", dir / save);
         },
         kKept},
        {"a link to nothing", [&](const fs::path& dir) { fs::create_symlink(dir / "nothing", dir / save); }, kFresh},
        {"no permission to read",
         [&](const fs::path& dir) {
             WriteRaw(dir / save, Full());
             ::chmod((dir / save).c_str(), 0);
         },
         root ? kKept : kFresh},
        {"no stall list", saveBytes(With([](PlayerForm& f) { f.stageInfo.reset(); })), kKept},
        {"a short stall list", saveBytes(With([](PlayerForm& f) { f.stageInfo->resize(3); })), kKept},
        {"null stalls", saveBytes(With([](PlayerForm& f) { (*f.stageInfo)[2].reset(), (*f.stageInfo)[9].reset(); })),
         kKept},
        {"out-of-range values", saveBytes(With([](PlayerForm& f) {
             f.coin = -5;
             (*(*f.stageInfo)[0]->clearStars)[0] = 9;
             (*f.stageInfo)[1]->placeID = 42;
             (*f.stageInfo)[2]->stageScore->resize(31);
         })),
         kZero},
        {"text that is not UTF-8", saveBytes(With([](PlayerForm& f) { f.question = "ok"; })), kKept},
        {"preferences damaged",
         [&](const fs::path& dir) {
             WriteRaw(dir / save, Full());
             WriteText(dir / "prefs.txt", "ENGPREFS 1\nx userKey -\n");
         },
         kKept, true, false},
        {"preferences cut short",
         [&](const fs::path& dir) {
             WriteRaw(dir / save, Full());
             WriteText(dir / "prefs.txt", kPrefsWithKey.substr(0, kPrefsWithKey.size() - 7));
         },
         kKept, true, false},
        {"preferences missing", saveBytes(Full()), kKept, true, false},
        {"preferences missing and the save damaged", saveBytes(noise), kFresh, false, false},
        {"preferences a folder",
         [&](const fs::path& dir) {
             WriteRaw(dir / save, Full());
             fs::create_directory(dir / "prefs.txt");
         },
         kKept, true, false},
        {"nothing at all (first start)", [](const fs::path&) {}, kFresh, false, false},
        {"a stale temporary file",
         [&](const fs::path& dir) {
             WriteRaw(dir / save, Full());
             WriteRaw(dir / "Kaloma.klx.tmp", noise);
         },
         kKept},
        {"many earlier copies",
         [&](const fs::path& dir) {
             WriteRaw(dir / save, Bytes(full.begin(), full.begin() + static_cast<long>(full.size() / 2)));
             for (const char* suffix : {".damaged", ".old"})
                 for (int n = 1; n <= 100; ++n)
                     WriteRaw(dir / (save.string() + suffix + (n == 1 ? "" : "." + std::to_string(n))), Bytes{1});
         },
         kFresh},
        {"copies that can't be removed to make room",
         [&](const fs::path& dir) {
             WriteRaw(dir / save, Bytes(full.begin(), full.begin() + 40));
             for (const std::string kind : {".damaged", ".old"}) {
                 // The oldest of each kind: a folder that is not empty, which is never removed.
                 fs::create_directory(dir / (save.string() + kind));
                 WriteRaw(dir / (save.string() + kind) / "inner", Bytes{1});
                 for (int n = 2; n <= 10; ++n) WriteRaw(dir / (save.string() + kind + "." + std::to_string(n)), Bytes{1});
             }
         },
         kFresh, true, true, [&](const fs::path& dir) { fs::remove(dir / (save.string() + ".old") / "inner"); }},
        {"a folder that can't be written",
         [&](const fs::path& dir) {
             WriteRaw(dir / save, Full());
             ::chmod(dir.c_str(), 0555);
         },
         kKept},
        {"library records flood", saveBytes(hostile_saves::LibraryFlood()), kKept},
        {"a stage array of one run of nulls", saveBytes(hostile_saves::NullRunArray()), kFresh},
        {"arrays of runs of nulls", saveBytes(hostile_saves::NullRunFlood()), kFresh},
    };
    // "text that is not UTF-8": the bytes go in after encoding, which never writes them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::TestDriver d2;
        const fs::path dir = d2.dataFolder();
        if (c.prefsWithKey) WriteText(dir / "prefs.txt", kPrefsWithKey);
        c.prepare(dir);
        if (std::string(c.name) == "text that is not UTF-8") {
            Bytes b = ReadRaw(dir / save);
            auto q = std::search(b.begin(), b.end(), std::begin("\x02ok") , std::end("\x02ok") - 1);
            ASSERT_NE(q, b.end());
            *(q + 2) = 0xFF;
            WriteRaw(dir / save, b);
        }
        const bool regular = fs::is_regular_file(fs::symlink_status(dir / save));
        const Bytes before = regular ? ReadRaw(dir / save) : Bytes{};

        LoginManager* login = nullptr;
        ASSERT_TRUE(BootOver(d2, login));
        ExpectSoundProfile();
        EXPECT_EQ(login->hasSave, c.hasSave);
        if (c.coin != kAny) {
            EXPECT_EQ(PlayerData::instance->coin, c.coin);
        }
        ::chmod(dir.c_str(), 0755);
        // Nothing the save file held is gone.
        const std::string name = c.name;
        if (regular) {
            EXPECT_TRUE(KeptSomewhere(dir, before));
        }
        if (name == "a folder in its place") {
            EXPECT_TRUE(KeptSomewhere(dir, full));
        }
        if (name == "a link to a save elsewhere") {
            EXPECT_EQ(ReadRaw(dir / "elsewhere" / "real.klx"), full);
        }
        if (name == "text that is not UTF-8") {
            EXPECT_EQ(PlayerData::instance->questions, "o\xEF\xBF\xBD");
        }
        // Progress brought back also brings back the key, so the next start reads it as usual.
        if (c.hasSave && !c.prefsWithKey && fs::is_regular_file(dir / "prefs.txt")) {
            eng::Prefs again;
            ASSERT_TRUE(again.Open(dir / "prefs.txt"));
            EXPECT_EQ(again.GetString("userKey"), "-");
        }
        // A save right after the start.
        if (c.mend) {
            EXPECT_EQ(SaveNow(d2), "refused");
            EXPECT_TRUE(eng::LogSink::Contains("could not be kept aside, not writing over it"));
            c.mend(dir);
        }
        EXPECT_EQ(SaveNow(d2), "saved");
        // Kept copies are bounded, whatever the folder held.
        EXPECT_LE(CopiesIn(dir, "damaged"), DataControl<PlayerForm>::kKeptCopies);
        EXPECT_LE(CopiesIn(dir, "old"), DataControl<PlayerForm>::kKeptCopies);
        if (name == "many earlier copies") {
            EXPECT_EQ(EntriesIn(dir), CopiesIn(dir, "damaged") + CopiesIn(dir, "old") + 2);  // the save, prefs
        }
        // Every file the start-up and the save wrote reads back.
        EXPECT_TRUE(DeserializePlayerForm(ReadRaw(dir / save)).ok());
        EXPECT_FALSE(fs::exists(dir / "Kaloma.klx.tmp") && name != "a stale temporary file");
    }
}

// A saving process killed at random points: each time, the game's own start-up finds the last
// save or the one before it, never a damaged file.
TEST_F(DamagedStartTest, KillsMidSaveNeverCostTheSave) {
    constexpr int kKills = 100;
    // The seed fixes the delays, from 0 to 2999 microseconds, but not where in a save the kill
    // lands: that depends on how the two processes are scheduled.
    std::mt19937 rng(11);
    for (int k = 0; k < kKills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        eng::TestDriver d2;
        const fs::path dir = d2.dataFolder();
        WriteText(dir / "prefs.txt", kPrefsWithKey);
        WriteRaw(dir / "Kaloma.klx", Full());
        // No writer thread may be running across fork: the child starts its own.
        eng::DiskWriter::Get().Stop();
        // The child reports through this pipe that saves of its own are on disk. Without it an
        // early kill would leave only the starting file, and the coin checks below would fail.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            eng::Prefs prefs;
            prefs.Open(dir / "prefs.txt");
            // The loop has no end, so the child never gets back into the test framework and leaves
            // only by the kill. The coin amount numbers the saves, which lets the parent tell
            // which one it found.
            for (int i = 1;; ++i) {
                PlayerForm f = FullForm();
                f.coin = i;
                // The length runs from 0 to 499 and starts again, so the files grow and then
                // shrink: save 499 has 499 letters, save 500 has none.
                f.name = std::string(static_cast<size_t>(i % 500), 'x');
                DataControl<PlayerForm>::Save("Kaloma.klx", f);
                prefs.SetInt("BGMMute", i);
                if (i % 8 == 0) eng::DiskWriter::Get().Flush();
                if (i == 8) (void)!::write(ready[1], "r", 1);  // a save of its own is on disk
            }
        }
        ::close(ready[1]);
        char r = 0;
        // The parent has closed its own write end, so if the child dies early the read returns 0
        // and the test fails instead of waiting for ever.
        ASSERT_EQ(::read(ready[0], &r, 1), 1);
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(rng() % 3000));
        ::kill(child, SIGKILL);
        // Waiting for the child makes sure that it is gone before the start-up opens the same
        // folder, and leaves no dead process behind after each of the 100 rounds.
        int status = 0;
        ::waitpid(child, &status, 0);

        LoginManager* login = nullptr;
        ASSERT_TRUE(BootOver(d2, login));
        EXPECT_TRUE(login->hasSave);
        ExpectSoundProfile();
        EXPECT_FALSE(eng::LogSink::Contains("cannot read save"));
        EXPECT_FALSE(eng::LogSink::Contains("Preferences lost"));
        EXPECT_FALSE(fs::exists(dir / "Kaloma.klx.damaged"));
        EXPECT_FALSE(fs::exists(dir / "prefs.txt.damaged"));
        // The child reports only after save 8 has been flushed, so an older one must not turn up.
        // The upper check rules out the starting file with its 999999 coins.
        EXPECT_GE(PlayerData::instance->coin, 8);  // one of the child's own saves
        EXPECT_LT(PlayerData::instance->coin, FullForm().coin);
    }
}

// A damaged start over and over: the folder grows to the bound of kept copies, then stays as it is.
TEST_F(DamagedStartTest, RepeatedDamagedStartsLeaveTheSameBoundedFolder) {
    eng::TestDriver d2;
    const fs::path dir = d2.dataFolder();
    WriteText(dir / "prefs.txt", kPrefsWithKey);
    WriteRaw(dir / "Kaloma.klx", Full());
    std::vector<std::pair<size_t, uintmax_t>> shapes;  // entries and bytes after each start
    for (int start = 0; start < 20; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        const Bytes last = ReadRaw(dir / "Kaloma.klx");
        WriteRaw(dir / "Kaloma.klx", Bytes(last.begin(), last.begin() + static_cast<long>(last.size() / 2)));
        LoginManager* login = nullptr;
        ASSERT_TRUE(BootOver(d2, login));
        ExpectSoundProfile();
        ASSERT_EQ(SaveNow(d2), "saved");
        EXPECT_EQ(CopiesIn(dir, "damaged"), std::min<size_t>(start + 1, DataControl<PlayerForm>::kKeptCopies));
        EXPECT_EQ(EntriesIn(dir), CopiesIn(dir, "damaged") + 2);
        uintmax_t bytes = 0;
        for (const auto& e : fs::directory_iterator(dir)) bytes += e.file_size();
        shapes.emplace_back(EntriesIn(dir), bytes);
    }
    // Once the copy of the first, full save has gone too.
    for (size_t i = DataControl<PlayerForm>::kKeptCopies + 1; i < shapes.size(); ++i)
        EXPECT_EQ(shapes[i], shapes[i - 1]) << i;
}

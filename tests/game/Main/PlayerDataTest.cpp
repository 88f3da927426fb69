/*
 * Drives PlayerData through login, play results, purchases, clearing and saving, and checks what
 * ends up in memory and on disk. The fixture loads a scene with one profile; a test then prepares
 * the save file and the "userKey" preference, calls CheckSave or an update method and reads the
 * file back. Progress lives in the profile's own fields, in the record curSave and in the file,
 * and many tests compare all three. Writes go through eng::DiskWriter, so the file is read after a
 * flush, and save callbacks need a further frame. The rest covers files that are missing, damaged
 * or foreign to this run, and the copies kept of them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/datafolder.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PlayerData.h"
#include "game/Utility/DataControl.h"
#include "tests/game/Main/PlayerFormTestUtil.h"

using namespace playerform_test;
namespace fs = std::filesystem;

namespace {

// The flush comes first because a save may still be waiting in the disk writer; without it a test
// could read the previous content. A missing file gives an empty vector, not an error.
std::vector<uint8_t> ReadRaw(const fs::path& p) {
    eng::DiskWriter::Get().Flush();
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes past the disk writer, as if the file had been there before the game started. Truncating
// matters when the new bytes are shorter than the old ones.
void WriteRaw(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Calls a function from inside its Update, once.
class Caller : public eng::Component {
public:
    std::function<void()> fn;
    void Update() override {
        // The member is emptied before the call, so the function cannot run again on the next
        // frame, and it may set a new one while it runs.
        if (auto f = std::exchange(fn, {})) f();
    }
};

// Gives each test a freshly loaded scene with one PlayerData, reached through its static instance,
// and a Caller on the same object for tests that must act from inside an Update.
struct PlayerDataTest : ::testing::Test {
    void SetUp() override {
        // These two are globals that outlive a test. They choose the stall and stage that several
        // update methods act on, so a value left behind would send the next test's results to the
        // wrong stall.
        GlobalSettings::stageSel = 0;
        GlobalSettings::stageID = 0;
        eng::World::RegisterScene("ProfileFixture", [](eng::Scene&) {
            auto* go = eng::GameObject::Create("Profile");
            go->AddComponent<PlayerData>();
            go->AddComponent<Caller>();
        });
        ASSERT_TRUE(d.LoadScene("ProfileFixture"));
        pd = PlayerData::instance.get();
        ASSERT_NE(pd, nullptr);
    }
    void TearDown() override {
        GlobalSettings::stageSel = 0;
        GlobalSettings::stageID = 0;
    }

    fs::path SavePath() const { return DataControl<PlayerForm>::PathOf("Kaloma.klx"); }
    // Reads the file through the same parser the game uses. An unreadable file fails the test and
    // yields a default record, so later checks can still run.
    PlayerForm OnDisk() const {
        auto r = DeserializePlayerForm(ReadRaw(SavePath()));
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : PlayerForm();
    }
    StageInfo& Stall(int i) { return pd->GetStageInfo(i); }
    // The stall list must be one shared object, hence the comparison of addresses. The other five
    // values are held twice and must be equal; the profile's cookies are called candy in the
    // record.
    void ExpectInStep() {
        EXPECT_EQ(pd->stageInfo, &*pd->curSave.stageInfo);
        EXPECT_EQ(pd->curSave.coin, pd->coin);
        EXPECT_EQ(pd->curSave.candy, pd->cookies);
        EXPECT_EQ(pd->curSave.question, pd->questions);
        EXPECT_EQ(pd->curSave.stageUnlock, pd->stageUnlock);
        EXPECT_EQ(pd->curSave.baseTutorial, pd->baseTutorial);
    }

    eng::TestDriver d;
    PlayerData* pd = nullptr;
};

}  // namespace

TEST_F(PlayerDataTest, CreationGivesAFreshProfileSharedWithTheRecord) {
    EXPECT_EQ(pd->coin, 500);
    EXPECT_EQ(pd->cookies, 0);
    EXPECT_EQ(pd->saveFile, "Kaloma.klx");
    // Asserted rather than expected, because the loop below indexes ten stalls.
    ASSERT_EQ(pd->stageInfo->size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Stall(i), FreshStage(i));
    ExpectInStep();
    // The live objects, not copies.
    Stall(3).placeID = 5;
    EXPECT_EQ((*pd->curSave.stageInfo)[3]->placeID, 5);
    // Comparing addresses shows that upgrade levels are handed out by reference, so a change
    // through one path is seen through the other.
    EXPECT_EQ(&pd->GetUpgradeInfo(3), &*Stall(3).upgradeLevel);
    // Creating a profile touches no file; the first write comes with a login or a save.
    EXPECT_FALSE(fs::exists(SavePath()));
}

// Adds a second PlayerData while one exists. The newcomer must go and leave the first as the
// instance, and its game object must survive, since only the component is removed.
TEST_F(PlayerDataTest, SecondProfileRemovesItself) {
    auto* other = eng::GameObject::Create("Other");
    auto* second = other->AddComponent<PlayerData>();
    // The removal happens within the next frame, after which the raw pointer may not be used. The
    // Ref turns false instead.
    eng::Ref<PlayerData> secondRef(second);
    d.Frame();
    EXPECT_EQ(PlayerData::instance.get(), pd);
    EXPECT_FALSE(secondRef);
    EXPECT_NE(d.Find("Other"), nullptr);
}

// With neither a preference nor a file, CheckSave returns false, stores "-" as the user key,
// starts the play clock and writes a fresh profile at once.
TEST_F(PlayerDataTest, FirstLaunchWritesAFreshProfile) {
    pd->playTime = 12;
    EXPECT_FALSE(pd->CheckSave());
    EXPECT_TRUE(eng::LogSink::Contains("Enter has no save"));
    EXPECT_EQ(eng::Prefs::Get().GetString("userKey"), "-");
    EXPECT_EQ(pd->userKey, "-");
    EXPECT_TRUE(pd->isCountTime);
    const PlayerForm f = OnDisk();
    EXPECT_EQ(f.udid, "-");
    EXPECT_EQ(f.playerID, "0");
    EXPECT_EQ(f.coin, 500);
    EXPECT_EQ(f.candy, 0);
    EXPECT_EQ(f.name, "");
    // The time counted before the login is carried into the new file and not reset.
    EXPECT_EQ(f.playTime, 12);
    EXPECT_TRUE(f.lastSaveTime && !f.lastSaveTime->empty());
    ASSERT_TRUE(f.stageInfo);
    ASSERT_EQ(f.stageInfo->size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(*(*f.stageInfo)[i], FreshStage(i));
    EXPECT_EQ(f, pd->curSave);
    ExpectInStep();
    EXPECT_TRUE(pd->playerName.empty());  // the login goes on to character creation
    EXPECT_FALSE(fs::exists(SavePath().string() + ".old"));
}

// An empty key is not the same as no key: CheckSave returns false here too, but leaves the file
// unread and unwritten, so its bytes must not change.
TEST_F(PlayerDataTest, EmptyUserKeyReadsAndWritesNothingUntilASave) {
    const auto older = SerializePlayerForm(FullForm());
    WriteRaw(SavePath(), older);
    eng::Prefs::Get().SetString("userKey", "");
    EXPECT_FALSE(pd->CheckSave());
    EXPECT_TRUE(eng::LogSink::Contains("Load save"));
    EXPECT_FALSE(eng::LogSink::Contains("Load Save from file"));
    EXPECT_EQ(pd->coin, 500);
    EXPECT_EQ(ReadRaw(SavePath()), older);
    // The first save writes the profile in memory; the older file is kept aside, not lost.
    pd->UpdateNameAndGender("Mali", 1);
    EXPECT_EQ(OnDisk().name, "Mali");
    EXPECT_EQ(OnDisk().coin, 500);
    EXPECT_EQ(ReadRaw(SavePath().string() + ".old"), older);
}

// When the preferences file is missing or broken, a readable save is taken as the player's own
// progress: CheckSave returns true, loads it and leaves its bytes alone.
TEST_F(PlayerDataTest, LostPreferencesBringTheSavedProgressBack) {
    const auto older = SerializePlayerForm(FullForm());
    const fs::path prefsFile = eng::Prefs::Get().File();
    struct Case {
        const char* name;
        const char* prefs;  // nullptr: no file
    };
    // The last case does hold a userKey line, and still the preferences count as lost, so finding
    // the key is not enough to treat the file as whole.
    for (const Case& c : {Case{"missing", nullptr}, Case{"damaged", "ENGPREFS 1\ns userKey"},
                          Case{"cut short", "ENGPREFS 1\ns Lang TH\ns userKey -\n"}}) {
        SCOPED_TRACE(c.name);
        // Empties the folder between cases, so that files written for one cannot decide the next.
        for (const auto& e : fs::directory_iterator(prefsFile.parent_path())) fs::remove_all(e.path());
        WriteRaw(SavePath(), older);
        if (c.prefs) WriteRaw(prefsFile, std::vector<uint8_t>(c.prefs, c.prefs + strlen(c.prefs)));
        eng::Prefs::Get().Open(prefsFile);
        // The log gathers lines over all three rounds; without clearing it, the message of the
        // first would satisfy the check in the others.
        eng::LogSink::Clear();
        EXPECT_TRUE(pd->CheckSave());
        EXPECT_TRUE(eng::LogSink::Contains("Preferences lost, progress restored from Kaloma.klx"));
        EXPECT_EQ(pd->coin, FullForm().coin);
        EXPECT_EQ(pd->playerName, *FullForm().name);
        EXPECT_EQ(ReadRaw(SavePath()), older);
        EXPECT_FALSE(fs::exists(SavePath().string() + ".old"));
        // The preferences are written again, so the next start reads the save as usual.
        eng::DiskWriter::Get().Flush();
        // A second Prefs object reads from disk, so the check cannot be met by values that exist
        // merely in the shared one's memory.
        eng::Prefs again;
        ASSERT_TRUE(again.Open(prefsFile));
        EXPECT_EQ(again.GetString("userKey"), "-");
    }
}

// Here the preferences can be read and simply lack "userKey", which is taken as a wish to start
// over, unlike the lost ones above. The save is replaced by a fresh one, and its old bytes move to
// ".old".
TEST_F(PlayerDataTest, ClearedPreferencesStartAFreshProfileAndKeepTheOldFile) {
    const auto older = SerializePlayerForm(FullForm());
    WriteRaw(SavePath(), older);
    eng::Prefs::Get().SetString("Lang", "TH");
    // The queued preferences must reach the disk before the file is opened again on the next line,
    // or "Lang" would be missing from it.
    eng::DiskWriter::Get().Flush();
    eng::Prefs::Get().Open(eng::Prefs::Get().File());  // read as it is, without "userKey"
    EXPECT_FALSE(pd->CheckSave());
    EXPECT_EQ(OnDisk().coin, 500);
    EXPECT_EQ(ReadRaw(SavePath().string() + ".old"), older);
    EXPECT_TRUE(eng::LogSink::Contains("kept as"));
    // Later saves replace only this run's own file.
    pd->UpdateBaseTurorialTo2();
    EXPECT_FALSE(fs::exists(SavePath().string() + ".old.2"));
}

// Loads a full record, checks it field by field, saves at once and shows that play time and save
// time are the sole differences.
TEST_F(PlayerDataTest, LoadTakesEveryValueAndAnImmediateSaveChangesOnlyTimes) {
    PlayerForm full = FullForm();
    full.playTime = 1000;
    full.udid.reset();  // a text that was never set stays unset
    const auto original = SerializePlayerForm(full);
    WriteRaw(SavePath(), original);
    eng::Prefs::Get().SetString("userKey", "abc");
    eng::Prefs::Get().SetString("logInType", "guest");

    EXPECT_TRUE(pd->CheckSave());
    EXPECT_TRUE(eng::LogSink::Contains("Load save"));
    EXPECT_TRUE(eng::LogSink::Contains("Load Save from file"));
    EXPECT_EQ(pd->userKey, "abc");
    EXPECT_EQ(pd->logInType, "guest");
    // The profile shows an unset text as an empty string, while the record keeps it unset; the
    // comparison of curSave with the full record below depends on that.
    EXPECT_EQ(pd->udid, "");
    EXPECT_EQ(pd->playerID, "0");
    EXPECT_EQ(pd->playTime, 1000);
    EXPECT_EQ(pd->lastSaveTime, "2024/03/09 14:05:33");
    EXPECT_EQ(pd->playerName, "Somchai");
    EXPECT_EQ(pd->gender, 1);
    EXPECT_EQ(pd->hairID, 3);
    EXPECT_EQ(pd->hairColor, 7);
    EXPECT_EQ(pd->skinID, 2);
    EXPECT_EQ(pd->clothID, 5);
    EXPECT_EQ(pd->apronID, 4);
    EXPECT_EQ(pd->questions, "1,2,3,4,5");
    EXPECT_EQ(pd->coin, 999999);
    EXPECT_EQ(pd->cookies, 999);
    EXPECT_EQ(pd->stageUnlock, 100);
    EXPECT_EQ(pd->baseTutorial, 2);
    EXPECT_EQ(pd->curSave, full);
    EXPECT_TRUE(pd->isCountTime);
    ExpectInStep();

    d.Seconds(3);
    EXPECT_EQ(pd->playTime, 1003);
    pd->SaveGame();
    const auto saved = ReadRaw(SavePath());
    EXPECT_NE(saved, original);
    PlayerForm back = OnDisk();
    EXPECT_EQ(back.playTime, 1003);
    EXPECT_NE(back.lastSaveTime, full.lastSaveTime);
    // With the two time fields put back, the record must be equal and must also serialize to the
    // very bytes it was loaded from.
    back.playTime = full.playTime;
    back.lastSaveTime = full.lastSaveTime;
    EXPECT_EQ(back, full);
    EXPECT_EQ(SerializePlayerForm(back), original);
    // This run loaded the file, so it may write over it without setting a copy aside.
    EXPECT_FALSE(fs::exists(SavePath().string() + ".old"));
}

// A key whose file has gone still counts as a returning player: CheckSave returns true and the
// fresh progress can be played and saved. A purchase for 100 takes the 500 coins to 400 on disk.
TEST_F(PlayerDataTest, UserKeyWithoutAFileGoesOnWithFreshProgress) {
    eng::Prefs::Get().SetString("userKey", "abc");
    EXPECT_TRUE(pd->CheckSave());
    EXPECT_TRUE(eng::LogSink::Contains("Save file Kaloma.klx is missing, going on with fresh progress"));
    EXPECT_EQ(pd->coin, 500);
    ASSERT_EQ(pd->stageInfo->size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Stall(i), FreshStage(i));
    EXPECT_EQ(pd->GetStageStars(9), 0);
    ExpectInStep();
    pd->UpdateBuyBooster(100);
    EXPECT_EQ(OnDisk().coin, 400);
}

TEST_F(PlayerDataTest, DamagedFileGivesASoundProfileAndIsKept) {
    auto bytes = SerializePlayerForm(FullForm());
    // Cutting off the last 40 bytes leaves a file that starts well but cannot be read to its end.
    bytes.resize(bytes.size() - 40);
    WriteRaw(SavePath(), bytes);
    eng::Prefs::Get().SetString("userKey", "abc");
    EXPECT_TRUE(pd->CheckSave());
    EXPECT_TRUE(eng::LogSink::Contains("cannot read save"));
    // The unreadable bytes are kept under ".damaged" exactly as they were, and play goes on with a
    // fresh profile.
    EXPECT_EQ(ReadRaw(SavePath().string() + ".damaged"), bytes);
    EXPECT_EQ(pd->coin, 500);
    EXPECT_EQ(pd->playerName, "");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Stall(i), FreshStage(i));
    ExpectInStep();
    pd->UpdateTutorial(1);
    EXPECT_EQ((*OnDisk().stageInfo)[0]->tutorialCount, 1);
    // The file was already set aside as damaged, so the next save must not make a second copy of
    // it as ".old".
    EXPECT_FALSE(fs::exists(SavePath().string() + ".old"));
}

// A file that parses but holds bad parts is mended piece by piece: a missing stall becomes a fresh
// one, missing stars count as 0 and coins are cut to the cap, while the name and the other stalls
// keep their values.
TEST_F(PlayerDataTest, RepairedFileKeepsItsProgress) {
    PlayerForm f = FullForm();
    (*f.stageInfo)[4].reset();
    (*f.stageInfo)[2]->clearStars.reset();
    f.coin = 2000000;
    WriteRaw(SavePath(), SerializePlayerForm(f));
    eng::Prefs::Get().SetString("userKey", "abc");
    EXPECT_TRUE(pd->CheckSave());
    EXPECT_EQ(pd->coin, 999999);
    EXPECT_EQ(pd->playerName, "Somchai");
    EXPECT_EQ(Stall(4), FreshStage(4));
    EXPECT_EQ(pd->GetStageStars(2), 0);
    EXPECT_EQ(pd->GetStageStars(3), 30);
    EXPECT_EQ(OnDisk(), pd->curSave);
    ExpectInStep();
}

// Coins stay within 0 to 999999 and cookies within 0 to 999, whichever method changes them.
TEST_F(PlayerDataTest, MoneyAndCookiesStayWithinTheirCaps) {
    pd->coin = 999999 - 100;
    // The arguments are score, objective count, money, cookies and stars. Here 999899 + 200 would
    // be 1000099, so the cap applies.
    pd->UpdatePlayResult(0, 0, 200, 0, 0);
    EXPECT_EQ(pd->coin, 999999);
    pd->coin = 50;
    // A price above the balance is not refused at this level: 50 - 100 is held at 0. Whether the
    // player can pay is a question for CheckMoney.
    pd->UpdateBuyBooster(100);
    EXPECT_EQ(pd->coin, 0);
    EXPECT_EQ(OnDisk().coin, 0);
    pd->cookies = 998;
    pd->UpdatePlayResult(0, 0, 0, 3, 0);
    EXPECT_EQ(pd->cookies, 999);
    pd->cookies = 0;
    EXPECT_EQ(pd->UseCookies(), 0);
    // Sums that would overflow an int still clamp.
    pd->coin = 999999;
    EXPECT_EQ(pd->AddMoney(INT_MAX), 999999);
    EXPECT_EQ(pd->AddMoney(INT_MIN), 0);
    // A negative price adds money: 0 minus INT_MIN is 2147483648, one more than an int can hold,
    // and must still end at the cap.
    pd->UpdateBuyUpgrade(0, 1, INT_MIN);
    EXPECT_EQ(pd->coin, 999999);
    ExpectInStep();
    // Having exactly the price is enough.
    EXPECT_TRUE(pd->CheckMoney(999999));
    EXPECT_FALSE(pd->CheckMoney(1000000));
}

// UseCookies and AddMoney change the profile and the record but write no file. The quiz answer is
// what saves, and it takes the earlier changes along: 4 cookies and 500 + 30 coins.
TEST_F(PlayerDataTest, UsedCookiesReachTheFileWithTheNextSave) {
    pd->cookies = 5;
    pd->curSave.candy = 5;
    EXPECT_EQ(pd->UseCookies(), 4);
    EXPECT_EQ(pd->curSave.candy, 4);
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_EQ(pd->AddMoney(30), 530);
    EXPECT_FALSE(fs::exists(SavePath()));
    pd->UpdateQuiz(0, "Yes");
    EXPECT_EQ(OnDisk().candy, 4);
    EXPECT_EQ(OnDisk().coin, 530);
}

// Plays the same stage three times. Score, objective count and stars each keep their own highest
// value, so the stored set may come from different rounds.
TEST_F(PlayerDataTest, PlayResultKeepsEachBestOnItsOwn) {
    // stageSel picks the stall and stageID the stage within it, so the results below belong in
    // entry 4 of stall 2.
    GlobalSettings::stageSel = 2;
    GlobalSettings::stageID = 4;
    StageInfo& s = Stall(2);
    pd->tempBooster = {true, true, false, true};

    // Lost first: the best score and objective count, the stars and stageUnlock do not.
    eng::LogSink::Clear();
    pd->UpdatePlayResult(300, 7, 10, 0, 0);
    EXPECT_EQ(eng::LogSink::Lines(),
              (std::vector<std::string>{"scoreGet: 300", "objGet: 7", "moneyGet: 10", "cookiesGet: 0", "stageStar: 0",
                                        "oldScore: 0", "oldObj: 0"}));
    EXPECT_EQ((*s.stageScore)[4], 300);
    EXPECT_EQ((*s.stagePoints)[4], 7);
    EXPECT_EQ((*s.clearStars)[4], 0);
    EXPECT_EQ(pd->stageUnlock, 0);
    // Boosters last for one round: storing a result clears all four, even after a loss.
    EXPECT_EQ(pd->tempBooster, std::vector<bool>(4, false));

    // First win with two stars.
    pd->UpdatePlayResult(200, 9, 10, 1, 2);
    // The win scored 200, below the 300 of the lost round, so the score stays while the objective
    // count rises from 7 to 9.
    EXPECT_EQ((*s.stageScore)[4], 300);
    EXPECT_EQ((*s.stagePoints)[4], 9);
    EXPECT_EQ((*s.clearStars)[4], 2);
    EXPECT_EQ(pd->stageUnlock, 1);

    // A three-star replay with a lower objective.
    eng::LogSink::Clear();
    pd->UpdatePlayResult(100, 1, 10, 0, 3);
    EXPECT_TRUE(eng::LogSink::Contains("oldScore: 300"));
    EXPECT_TRUE(eng::LogSink::Contains("oldObj: 9"));
    EXPECT_EQ((*s.clearStars)[4], 3);
    EXPECT_EQ((*s.stagePoints)[4], 9);
    // stageUnlock counts stages won for the first time. The loss left it at 0, the first win made
    // it 1, and the replay must not add to it.
    EXPECT_EQ(pd->stageUnlock, 1);
    // Money is paid for each round, lost ones and replays included: 500 + 3 × 10. The single
    // cookie came with the second.
    EXPECT_EQ(pd->coin, 530);
    EXPECT_EQ(pd->cookies, 1);
    ExpectInStep();
    EXPECT_EQ(pd->GetStageStars(2), 3);
    EXPECT_EQ(pd->GetStageScore(2), 300);

    const PlayerForm f = OnDisk();
    EXPECT_EQ(f.stageUnlock, 1);
    EXPECT_EQ((*(*f.stageInfo)[2]->clearStars)[4], 3);
    EXPECT_EQ((*(*f.stageInfo)[2]->stageScore)[4], 300);
    // The other nine stalls in the file must be as new, which would catch a result written to the
    // wrong index.
    for (int i = 0; i < 10; ++i)
        if (i != 2) {
            EXPECT_EQ(*(*f.stageInfo)[i], FreshStage(i));
        }
}

TEST_F(PlayerDataTest, ResetTempBoostLeavesKeptCopiesAlone) {
    pd->tempBooster[1] = true;
    const std::vector<bool> kept = pd->tempBooster;
    pd->ResetTempBoost();
    EXPECT_EQ(pd->tempBooster, std::vector<bool>(4, false));
    EXPECT_TRUE(kept[1]);
}

// UpdateTutorial and UpdateBuyUpgrade act on the stall in stageSel, while UpdateBuyStore takes its
// stall as an argument. Buying stall 6 with stall 3 selected must therefore leave stall 3 without
// a place.
TEST_F(PlayerDataTest, StallOperationsActOnTheRightStall) {
    GlobalSettings::stageSel = 3;
    eng::LogSink::Clear();
    pd->UpdateTutorial(2);
    EXPECT_EQ(eng::LogSink::Lines(), std::vector<std::string>{"stageSel: 3"});
    EXPECT_EQ(Stall(3).tutorialCount, 2);
    EXPECT_EQ(pd->GetStageTutorial(), 2);
    pd->UpdateBuyUpgrade(1, 2, 100);
    EXPECT_EQ((*Stall(3).upgradeLevel)[1], 2);
    EXPECT_EQ(pd->coin, 400);

    pd->UpdateBuyStore(6, 8, 300, 0, false);
    EXPECT_EQ(Stall(6).placeID, 8);
    EXPECT_EQ(Stall(6).unlockNum, 0);
    EXPECT_EQ(Stall(3).placeID, -1);
    EXPECT_EQ(pd->baseTutorial, 0);
    EXPECT_FALSE(eng::LogSink::Contains("Sent 1st update"));
    // The last argument marks the purchase made in the tutorial; it alone moves baseTutorial to 1
    // and logs the update.
    pd->UpdateBuyStore(0, 0, 0, 0, true);
    EXPECT_TRUE(eng::LogSink::Contains("Sent 1st update"));
    EXPECT_EQ(pd->baseTutorial, 1);
    ExpectInStep();

    const PlayerForm f = OnDisk();
    EXPECT_EQ(f.coin, 100);
    EXPECT_EQ(f.baseTutorial, 1);
    EXPECT_EQ((*f.stageInfo)[3]->tutorialCount, 2);
    EXPECT_EQ((*(*f.stageInfo)[3]->upgradeLevel)[1], 2);
    EXPECT_EQ((*f.stageInfo)[6]->placeID, 8);
}

TEST_F(PlayerDataTest, CharacterAndQuizReachProfileRecordAndFile) {
    pd->UpdateNameAndGender("สมหญิง", 1);
    pd->UpdateStyle(2, 3, 4, 5, 6);
    pd->UpdateQuiz(0, "Yes");
    pd->UpdateQuiz(1, "No");
    // Answers are joined with "|" in the order given, with no separator before the first.
    EXPECT_EQ(pd->questions, "Yes|No");
    pd->UpdateBaseTurorialTo2();
    const PlayerForm f = OnDisk();
    EXPECT_EQ(f.name, "สมหญิง");
    EXPECT_EQ(pd->playerName, "สมหญิง");
    EXPECT_EQ(f.gender, 1);
    EXPECT_EQ(std::vector<int>({f.hairID, f.hairColor, f.skinID, f.clothID, f.apronID}),
              std::vector<int>({2, 3, 4, 5, 6}));
    EXPECT_EQ(std::vector<int>({pd->hairID, pd->hairColor, pd->skinID, pd->clothID, pd->apronID}),
              std::vector<int>({2, 3, 4, 5, 6}));
    EXPECT_EQ(f.question, "Yes|No");
    EXPECT_EQ(f.baseTutorial, 2);
    ExpectInStep();
}

// Tries a stall, a stage and an upgrade slot beyond their ranges. The updates must neither crash
// nor alter the stall list, and a win on a stage that does not exist must not raise stageUnlock.
TEST_F(PlayerDataTest, IndicesOutOfRangeAreLoggedAndChangeNothing) {
    const PlayerForm before = pd->curSave;
    GlobalSettings::stageSel = 12;
    pd->UpdateTutorial(3);
    pd->UpdatePlayResult(10, 10, 0, 0, 3);
    GlobalSettings::stageSel = 1;
    // Now the stall is valid and the stage is not: stages run from 0 to 9, so 10 is the first one
    // past the end.
    GlobalSettings::stageID = 10;
    pd->UpdatePlayResult(10, 10, 0, 0, 3);
    pd->UpdateBuyUpgrade(4, 3, 0);
    pd->UpdateBuyStore(-1, 2, 0, 0, false);
    // Asking for a stall that does not exist gives a fresh one with the number asked for, so
    // callers always get something to read.
    EXPECT_EQ(pd->GetStageInfo(10), FreshStage(10));
    EXPECT_EQ(pd->GetStageStars(-3), 0);
    EXPECT_TRUE(eng::LogSink::Contains("UpdatePlayResult: no stage 10"));
    EXPECT_TRUE(eng::LogSink::Contains("UpdateBuyUpgrade: no slot 4"));
    EXPECT_EQ(*pd->curSave.stageInfo, *before.stageInfo);
    EXPECT_EQ(pd->stageUnlock, 0);
}

// Fills a profile, clears it and logs in again. ClearData resets memory and preferences but not
// the play time, the boosters or the file, which is replaced at the next CheckSave.
TEST_F(PlayerDataTest, ClearDataResetsTheProfileButNotThePlayTime) {
    eng::Prefs::Get().SetString("userKey", "abc");
    eng::Prefs::Get().SetString("Lang", "EN");
    eng::Prefs::Get().SetFloat("BGM", 0.5f);
    pd->CheckSave();
    pd->UpdateNameAndGender("Mali", 1);
    pd->UpdateStyle(1, 2, 3, 4, 5);
    pd->UpdateBuyStore(0, 3, 100, 0, true);
    pd->UpdateQuiz(0, "Yes");
    pd->tempBooster[2] = true;
    d.Seconds(2);
    ASSERT_EQ(pd->playTime, 2);
    // Kept to show that the stalls are reset in place; objects that already hold a reference to
    // one go on seeing the live data.
    StageInfo* held = &Stall(0);

    pd->ClearData();
    EXPECT_TRUE(eng::LogSink::Contains("Clear PlayerData"));
    EXPECT_FALSE(eng::Prefs::Get().HasKey("userKey"));
    EXPECT_FALSE(eng::Prefs::Get().HasKey("Lang"));
    EXPECT_FALSE(eng::Prefs::Get().HasKey("BGM"));
    EXPECT_EQ(pd->userKey, "");
    EXPECT_EQ(pd->playerName, "");
    EXPECT_EQ(pd->questions, "");
    EXPECT_EQ(std::vector<int>({pd->gender, pd->hairID, pd->hairColor, pd->skinID, pd->clothID, pd->apronID,
                                pd->baseTutorial, pd->stageUnlock}),
              std::vector<int>(8, 0));
    EXPECT_EQ(pd->coin, 500);
    EXPECT_EQ(Stall(0), FreshStage(0));
    EXPECT_EQ(held, &Stall(0));  // the objects stay where they were
    EXPECT_TRUE(pd->tempBooster[2]);
    ExpectInStep();
    EXPECT_EQ(OnDisk().name, "Mali");  // the file stays until the next login

    d.Seconds(1);
    EXPECT_EQ(pd->playTime, 3);
    // The key went with the preferences, so this login is treated as a first launch and writes the
    // fresh profile, with the 3 seconds played so far.
    EXPECT_FALSE(pd->CheckSave());
    const PlayerForm f = OnDisk();
    EXPECT_EQ(f.playTime, 3);
    EXPECT_EQ(f.name, "");
    EXPECT_EQ(f.coin, 500);
    EXPECT_EQ((*f.stageInfo)[0]->placeID, -1);
    // Replacing a file this run owned is what the player asked for: no copy kept.
    EXPECT_FALSE(fs::exists(SavePath().string() + ".old"));
}

// Uses frames of 0.3 s, which do not add up to a whole second, to show how the remainder is
// treated.
TEST(PlayerDataClock, PlayTimeCountsWholeSecondsAndDropsTheRest) {
    eng::TestDriver slow(0.3f);
    eng::World::RegisterScene("ProfileSlow", [](eng::Scene&) {
        eng::GameObject::Create("Profile")->AddComponent<PlayerData>();
    });
    slow.LoadScene("ProfileSlow");
    PlayerData* p = PlayerData::instance.get();
    ASSERT_NE(p, nullptr);
    slow.Frames(5);
    EXPECT_EQ(p->playTime, 0);  // not counting before the login
    p->isCountTime = true;
    p->tickCount = 0;
    // A paused game still counts play time.
    GlobalSettings::isPause = true;
    slow.Frames(10);  // 3 s, but each whole second drops its extra 0.2 s
    GlobalSettings::isPause = false;
    EXPECT_EQ(p->playTime, 2);
    // The count passes one second on the fourth frame, at 1.2, and starts again from 0. Ten frames
    // thus give two seconds (frames 4 and 8), and the last two leave 2 × 0.3 = 0.6.
    EXPECT_FLOAT_EQ(p->tickCount, 0.6f);
}

// Saves from inside an Update, the hardest place for the rule that a callback never runs within
// the call that asked for it, nor later in that same Update.
TEST_F(PlayerDataTest, SuccessCallbackRunsOnceAfterTheCallReturns) {
    std::vector<std::string> order;
    auto* caller = d.Find("Profile")->GetComponent<Caller>();
    caller->fn = [&] {
        pd->SaveGame([&] { order.push_back("saved"); }, [&] { order.push_back("failed"); });
        order.push_back("returned");
        pd->SaveGame();  // a later save in the same frame runs nothing more
        order.push_back("second save");
    };
    d.Frame();
    // The flush completes the write, but the callback waits for the next frame, when the game's
    // own thread of control picks up the result.
    eng::DiskWriter::Get().Flush();
    EXPECT_TRUE(fs::exists(SavePath()));
    d.Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"returned", "second save", "saved"}));
    d.Frames(3);
    pd->SaveGame();
    eng::DiskWriter::Get().Flush();
    d.Frame();
    // Still three entries: a save without callbacks must not run those of an earlier one again.
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(PlayerDataTest, FailedWriteRunsTheFailureCallbackInstead) {
    // A save goes through a ".tmp" file next to the real one, so a folder of that name blocks it.
    fs::create_directory(SavePath().string() + ".tmp");  // the write can't start
    std::vector<std::string> order;
    pd->SaveGame([&] { order.push_back("saved"); }, [&] { order.push_back("failed"); });
    // A failure is reported in the same way as a success, on a frame after the write and not
    // during the call.
    EXPECT_TRUE(order.empty());
    eng::DiskWriter::Get().Flush();
    d.Frame();
    EXPECT_EQ(order, std::vector<std::string>{"failed"});
    EXPECT_TRUE(eng::LogSink::Contains("Save failed"));
    // Neither callback outlives its save.
    fs::remove(SavePath().string() + ".tmp");
    // With the obstacle gone this save can succeed, and it must not run the "saved" callback left
    // from the failed one.
    pd->SaveGame();
    d.Frame();
    EXPECT_EQ(order, std::vector<std::string>{"failed"});
}

// Queues fifty saves before any frame passes. The file must end with the newest state, 500 + 50
// coins, and all fifty callbacks must run in the order of their calls.
TEST_F(PlayerDataTest, ABurstOfSavesEndsWithTheNewestAndEachCallbackOnceInOrder) {
    std::vector<int> order;
    for (int i = 0; i < 50; ++i) {
        pd->AddMoney(1);
        // A failure is recorded as -1 - i, so even save 0 gives -1 and cannot be mistaken for a
        // success.
        pd->SaveGame([&order, i] { order.push_back(i); }, [&order, i] { order.push_back(-1 - i); });
    }
    eng::DiskWriter::Get().Flush();
    d.Frame();
    std::vector<int> want(50);
    for (int i = 0; i < 50; ++i) want[static_cast<size_t>(i)] = i;
    EXPECT_EQ(order, want);
    EXPECT_EQ(OnDisk().coin, 550);
    d.Frames(2);
    EXPECT_EQ(order.size(), 50u);
}

// Blocks both ways of setting a file aside, then shows that a save fails rather than destroy the
// only copy of the old bytes.
TEST_F(PlayerDataTest, WhatCannotBeKeptAsideIsNeverWrittenOver) {
    // A damaged file whose copies can't make room (the oldest of each kind is a folder that is
    // not empty) stays where it is, and so do the copies.
    const std::vector<uint8_t> damaged = {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
    WriteRaw(SavePath(), damaged);
    const std::vector<uint8_t> copy = {'c', 'o', 'p', 'y'};
    for (const char* suffix : {".damaged", ".old"}) {
        fs::create_directory(SavePath().string() + suffix);
        WriteRaw(SavePath().string() + suffix + "/inner", copy);
        // Together with the folder this takes ten names of each kind, from the bare suffix to
        // ".10", so a new copy needs the oldest to go first. The file inside the folder prevents
        // that.
        for (int n = 2; n <= 10; ++n) WriteRaw(SavePath().string() + suffix + "." + std::to_string(n), copy);
    }
    eng::Prefs::Get().SetString("userKey", "-");
    EXPECT_TRUE(pd->CheckSave());
    EXPECT_EQ(pd->coin, 500);  // a sound fresh profile in memory
    std::vector<std::string> order;
    eng::LogSink::Clear();
    pd->UpdateNameAndGender("Mali", 1);
    // The save made by the name change carries no callbacks, so this second one is there to report
    // the failure.
    pd->SaveGame([&] { order.push_back("saved"); }, [&] { order.push_back("failed"); });
    eng::DiskWriter::Get().Flush();
    d.Frame();
    EXPECT_EQ(order, std::vector<std::string>{"failed"});
    EXPECT_TRUE(eng::LogSink::Contains("could not be kept aside, not writing over it"));
    EXPECT_EQ(ReadRaw(SavePath()), damaged);
    EXPECT_EQ(ReadRaw(SavePath().string() + ".old.10"), copy);
    // Once the oldest copy can go, the next save keeps the file aside and writes.
    fs::remove(SavePath().string() + ".old/inner");
    // The folder is empty now and can be removed, which frees a place. The new copy takes the next
    // number, 11, and not the freed name, so a higher number still means a later copy.
    pd->SaveGame();
    EXPECT_FALSE(fs::exists(SavePath().string() + ".old"));
    EXPECT_EQ(ReadRaw(SavePath().string() + ".old.11"), damaged);
    EXPECT_EQ(OnDisk().name, "Mali");
}

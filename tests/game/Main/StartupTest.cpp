/*
 * Drives the shell scenes through the headless driver `d`, from the splash screen to the login
 * buttons, and checks what a start leaves in the preferences, the save file, the log and the
 * long-lived singletons. Many tests begin with BootToLogin, which loads the first scene, waits for
 * the login buttons and calls Bind. The login and lang pointers belong to the login scene loaded
 * at that moment, so Bind has to run again after a reload before they are used. Log checks mostly
 * take a mark first and then search only the lines written after it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/datafolder.h"
#include "game/Debugger.h"
#include "game/LanguageSetup.h"
#include "game/LoginManager.h"
#include "game/Main/FillerScale/FillerScale.h"
#include "tests/game/Main/ShellTestUtil.h"

using namespace shell_test;
namespace fs = std::filesystem;

namespace {

struct StartupTest : ShellTest {
    // From the first scene to the login buttons.
    void BootToLogin() {
        // ASSERT macros leave a function with a bare return, so they need a void one; that is why
        // the helpers hand results over through login and lang.
        ASSERT_TRUE(d.LoadScene(FirstSceneName()));
        ASSERT_TRUE(d.RunUntil([&] { return d.Active("LoginCanvas/BtnGroup"); }, 10));
        Bind();
    }
    void Bind() {
        login = d.Find("LoginManager")->GetComponent<LoginManager>();
        lang = d.Find("LanguageCanvas/LanguageSetup")->GetComponent<LanguageSetup>();
        ASSERT_NE(login, nullptr);
        ASSERT_NE(lang, nullptr);
    }
    // Alpha must be exactly 1, so a panel that is still active but partly faded already counts as
    // not shown.
    bool PanelShown() const { return lang->selfCanvas->gameObject()->activeSelf() && lang->selfCanvas->alpha == 1; }
    fs::path SaveFile() const { return d.dataFolder() / "Kaloma.klx"; }
    void Press(const std::string& path) {
        auto* b = d.Find(path)->GetComponent<eng::Button>();
        ASSERT_NE(b, nullptr) << path;
        b->Press();
    }
    // Counts T in the active scene and in the persistent one, because a long-lived object sits in
    // the second while a fresh duplicate may start in the first. Roots already marked destroyed
    // can still be listed, so they are skipped.
    template <class T>
    static int CountAll() {
        int n = 0;
        auto& w = eng::World::Get();
        for (eng::Scene* s : {w.activeScene(), &w.persistentScene()})
            for (auto& r : s->roots())
                if (!r->destroyed()) n += static_cast<int>(r->GetComponentsInChildren<T>(true).size());
        return n;
    }

    LoginManager* login = nullptr;
    LanguageSetup* lang = nullptr;
};

TEST_F(StartupTest, FreshStartReachesTheGuestButton) {
    const size_t mark = d.LogMark();
    ASSERT_TRUE(d.LoadScene("SplashScreen"));
    EXPECT_TRUE(d.Exists("GameInitial"));
    // Together with the 0.2 s limit of the next wait this pins the switch: still on the splash
    // screen at 1.9 s, in Main by about 2.1 s.
    d.Seconds(1.9f);
    EXPECT_EQ(ActiveScene(), "SplashScreen");
    ASSERT_TRUE(UntilScene("Main", 0.2f));
    // The tolerance is 2/64 = 0.03125 s, so about 1.97 to 2.03 s is accepted.
    EXPECT_NEAR(eng::World::Get().time, 2.0f, 2.0f / 64);
    d.Frame();
    ASSERT_TRUE(GameSystem::instance);
    // Living in the persistent scene is what lets the object outlast the change to LoginScene
    // below.
    EXPECT_TRUE(GameSystem::instance->gameObject()->scene()->persistent);
    ASSERT_TRUE(UntilScene("LoginScene", 3));
    EXPECT_NEAR(eng::World::Get().time, 4.5f, 3.0f / 64);
    EXPECT_EQ(GlobalSettings::curStage, "LoginScene");
    Bind();
    EXPECT_FALSE(d.Active("LoginCanvas/BtnGroup"));  // until the profile has been looked for
    // The buttons must stay hidden for another 0.05 s and then appear within the next 0.2 s.
    d.Seconds(0.05f);
    EXPECT_FALSE(d.Active("LoginCanvas/BtnGroup"));
    ASSERT_TRUE(d.RunUntil([&] { return d.Active("LoginCanvas/BtnGroup"); }, 0.2f));
    EXPECT_TRUE(d.Active("LoginCanvas/BtnGroup/GuestBtn"));
    EXPECT_FALSE(d.Active("LoginCanvas/PolicyWindow"));
    EXPECT_FALSE(login->hasSave);
    // -1 is the load block's value at rest, with no transition under way; DeleteSave, tested
    // further down, sets it to 1.
    EXPECT_EQ(LoadBlockControl::instance->blockStyle, -1);

    // The fresh profile is created and written.
    const auto lines = d.LogSince(mark);
    EXPECT_NE(std::find(lines.begin(), lines.end(), eng::DataFolder::Get().string()), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Enter has no save"), lines.end());
    EXPECT_EQ(eng::Prefs::Get().GetString("userKey"), "-");
    // Saves go through the disk writer, so the file can only be expected once pending writes are
    // flushed.
    eng::DiskWriter::Get().Flush();
    EXPECT_TRUE(fs::exists(SaveFile()));
    ASSERT_TRUE(PlayerData::instance);
    EXPECT_EQ(PlayerData::instance->udid, "-");
    EXPECT_EQ(PlayerData::instance->playerID, "0");
    EXPECT_EQ(PlayerData::instance->coin, 500);
    EXPECT_TRUE(PlayerData::instance->isCountTime);
    EXPECT_EQ(SoundController::instance->curBgm, 0);  // the login scene changes no music
}

TEST_F(StartupTest, GuestWithoutNameGoesToCharacterCreation) {
    BootToLogin();
    // The language panel covers the buttons on a first start: answer it first.
    ASSERT_TRUE(d.TapOn("LanguageCanvas/LanguageSetup/Panel/Window/SelectBtn"));
    ASSERT_FALSE(PanelShown());
    EXPECT_TRUE(d.Active("LoginCanvas/BtnGroup"));
    // Taken after the language panel is answered, so the lines searched come from the guest button
    // alone.
    const size_t mark = d.LogMark();
    ASSERT_TRUE(d.TapOn("LoginCanvas/BtnGroup/GuestBtn"));
    EXPECT_FALSE(d.Active("LoginCanvas/BtnGroup"));
    const auto lines = d.LogSince(mark);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Change scene: SetupScene"), lines.end());
    // Once SetupScene is registered this branch is skipped, and the log line above is what proves
    // the request.
    if (!eng::World::HasScene("SetupScene")) {
        // Not built yet: the request fails and the login scene stays usable.
        d.Seconds(1);
        EXPECT_EQ(ActiveScene(), "LoginScene");
        EXPECT_FALSE(GlobalSettings::isPause);
        EXPECT_EQ(LoadBlockControl::instance->blockStyle, -1);
        EXPECT_TRUE(eng::LogSink::Contains("Scene not found: SetupScene"));
    }
}

TEST_F(StartupTest, ExistingProfileWithoutNameStillGoesToCharacterCreation) {
    BootToLogin();
    GameSystem::instance->GotoScene("LoginScene");  // a later login finds the profile
    // The switch happens during this frame. Without it the wait below could be satisfied at once
    // by the buttons of the old scene.
    d.Frame();
    ASSERT_TRUE(d.RunUntil([&] { return d.Active("LoginCanvas/BtnGroup"); }, 1));
    Bind();
    EXPECT_TRUE(login->hasSave);
    const size_t mark = d.LogMark();
    // Called directly rather than by a tap, so the result does not depend on whether the language
    // panel covers the button.
    login->LoginGuest();
    const auto lines = d.LogSince(mark);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Change scene: SetupScene"), lines.end());
}

TEST_F(StartupTest, NamedPlayerGoesToTheMap) {
    BootToLogin();
    // PlayerData outlives the reload, so the name set here is what the second login sees. A save
    // together with a name leads to the map; a save alone still leads to character creation.
    PlayerData::instance->UpdateNameAndGender("Somchai", 0);
    GameSystem::instance->GotoScene("LoginScene");
    d.Frame();
    ASSERT_TRUE(d.RunUntil([&] { return d.Active("LoginCanvas/BtnGroup"); }, 1));
    Bind();
    ASSERT_TRUE(login->hasSave);
    const size_t mark = d.LogMark();
    login->LoginGuest();
    const auto lines = d.LogSince(mark);
    ASSERT_GE(lines.size(), 1u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Change scene: MapScene"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "baseTutorial: 0"), lines.end());
}

TEST_F(StartupTest, EmptyUserKeyCountsAsNoSave) {
    // Set before the boot, this key sends the login down another path: "Load save" is logged
    // instead of "Enter has no save", yet hasSave ends up false and no file is written, even after
    // the guest login.
    eng::Prefs::Get().SetString("userKey", "");
    BootToLogin();
    EXPECT_FALSE(login->hasSave);
    EXPECT_TRUE(eng::LogSink::Contains("Load save"));
    EXPECT_FALSE(eng::LogSink::Contains("Enter has no save"));
    EXPECT_FALSE(fs::exists(SaveFile()));
    const size_t mark = d.LogMark();
    login->LoginGuest();
    const auto lines = d.LogSince(mark);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Change scene: SetupScene"), lines.end());
    EXPECT_FALSE(fs::exists(SaveFile()));
}

TEST_F(StartupTest, FirstStartAsksForTheLanguage) {
    ASSERT_FALSE(eng::Prefs::Get().HasKey("Lang"));
    ASSERT_TRUE(d.LoadScene("SplashScreen"));
    ASSERT_TRUE(UntilScene("LoginScene", 6));
    Bind();
    EXPECT_EQ(eng::Prefs::Get().GetString("Lang"), "TH");
    EXPECT_TRUE(PanelShown());
    // Confirming Thai only hides the panel.
    d.Seconds(0.2f);
    const size_t mark = d.LogMark();
    ASSERT_TRUE(d.TapOn("LanguageCanvas/LanguageSetup/Panel/Window/SelectBtn"));
    EXPECT_FALSE(PanelShown());
    // rfind with position 0 can only match at the start of the line, so this reads as "does not
    // begin with Change scene:".
    for (auto& l : d.LogSince(mark)) EXPECT_EQ(l.rfind("Change scene:", 0), std::string::npos) << l;
    EXPECT_EQ(GlobalSettings::lang, "TH");
}

TEST_F(StartupTest, ChoosingEnglishStoresItAndReloadsTheScene) {
    BootToLogin();
    ASSERT_TRUE(PanelShown());
    ASSERT_TRUE(d.TapOn("LanguageCanvas/LanguageSetup/Panel/Window/EnglishBtn"));
    // Picking a language only previews it in the panel through chooseLang and the texts. The
    // preference and GlobalSettings::lang are checked after SelectBtn, which also reloads the
    // scene.
    EXPECT_EQ(lang->headerTxt->text, "LANGUAGE");
    EXPECT_EQ(lang->selTxt->text, "SELECT");
    EXPECT_EQ(lang->chooseLang, "EN");
    EXPECT_EQ(lang->toggleImg[1]->sprite, lang->toggleSprite[1]);
    EXPECT_EQ(lang->toggleImg[0]->sprite, lang->toggleSprite[0]);
    // Kept only to be compared after the reload; it must not be dereferenced then.
    eng::GameObject* oldManager = d.Find("LoginManager");
    const size_t mark = d.LogMark();
    ASSERT_TRUE(d.TapOn("LanguageCanvas/LanguageSetup/Panel/Window/SelectBtn"));
    const auto lines = d.LogSince(mark);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Change scene: LoginScene"), lines.end());
    EXPECT_EQ(eng::Prefs::Get().GetString("Lang"), "EN");
    EXPECT_EQ(GlobalSettings::lang, "EN");
    EXPECT_NE(d.Find("LoginManager"), oldManager);
    Bind();
    // The reloaded scene: panel hidden, English chosen, English icon at its own size.
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(lang->selLang, "EN");
    EXPECT_EQ(lang->headerTxt->text, "LANGUAGE");
    ASSERT_NE(lang->langImg->sprite, nullptr);
    EXPECT_EQ(lang->langImg->sprite, lang->langIcon[1]);
    EXPECT_FLOAT_EQ(lang->langImg->rectTransform()->width(), lang->langIcon[1]->width);
    // The long-lived GameSystem has to switch its texts too, not just the reloaded login scene.
    EXPECT_EQ(GameSystem::instance->loadString, "Loading");
    EXPECT_EQ(GameSystem::instance->messageBox->confirmText, "OK");
    ASSERT_TRUE(d.RunUntil([&] { return d.Active("LoginCanvas/BtnGroup"); }, 1));
    d.Frame();
    EXPECT_EQ(d.Find("LoginCanvas/BtnGroup/GuestBtn/Label")->GetComponent<eng::Text>()->text, "Play as Guest");
}

TEST_F(StartupTest, ChooseLanguageOutOfRangeChangesNothing) {
    BootToLogin();
    // Index 1 is English and 0 is Thai. The calls with 2 and -1 must leave the English choice as
    // it stands.
    lang->ChooseLanguage(1);
    lang->ChooseLanguage(2);
    lang->ChooseLanguage(-1);
    EXPECT_EQ(lang->chooseLang, "EN");
    EXPECT_EQ(lang->headerTxt->text, "LANGUAGE");
    lang->ChooseLanguage(0);
    EXPECT_EQ(lang->chooseLang, "TH");
    EXPECT_EQ(lang->headerTxt->text, "ภาษา");
    EXPECT_EQ(lang->selTxt->text, "เลือก");
}

TEST_F(StartupTest, PolicyWindowOpensAtTheTop) {
    BootToLogin();
    // Empties the recorded sounds, so the count at the end covers the three ShowPolicy calls:
    // open, close, open.
    d.TakeSounds();
    login->ShowPolicy(true);
    EXPECT_FALSE(d.Active("LoginCanvas/BtnGroup"));
    EXPECT_TRUE(d.Active("LoginCanvas/PolicyWindow"));
    ASSERT_NE(login->policyScroll, nullptr);
    login->policyScroll->content->SetAnchoredPosition({0, 250});
    // Leaves the list scrolled and still moving. Opening must clear the speed as well as the
    // position, or the text would drift away from the top.
    login->policyScroll->velocity = {0, 900};
    login->ShowPolicy(false);
    EXPECT_TRUE(d.Active("LoginCanvas/BtnGroup"));
    EXPECT_FALSE(d.Active("LoginCanvas/PolicyWindow"));
    login->ShowPolicy(true);
    // Checked before a frame has run, so ShowPolicy itself must do the reset.
    EXPECT_EQ(login->policyScroll->content->anchoredPosition().y, 0.f);
    EXPECT_EQ(login->policyScroll->velocity.y, 0.f);
    d.Frame();
    EXPECT_EQ(d.TakeSounds().size(), 3u);
}

TEST_F(StartupTest, DeleteSaveRestartsWithOneOfEachLongLivedObject) {
    BootToLogin();
    lang->ChooseLanguage(1);
    lang->SelectLanguage();  // English in force
    d.Frame();
    Bind();
    ASSERT_EQ(GlobalSettings::lang, "EN");
    // Main is entered a second time below and brings its own copies of these objects. The pointers
    // are kept to tell the survivors from the copies.
    GameSystem* firstSystem = GameSystem::instance.get();
    PlayerData* firstProfile = PlayerData::instance.get();
    SoundController* firstSound = SoundController::instance.get();
    LoadBlockControl* firstLoad = LoadBlockControl::instance.get();
    // A fresh start has track 0, so 1 shows whether the sound controller was carried over or
    // replaced.
    SoundController::instance->SetBGM(1);

    login->DeleteSave();
    EXPECT_FALSE(eng::Prefs::Get().HasKey("userKey"));
    EXPECT_FALSE(eng::Prefs::Get().HasKey("Lang"));
    EXPECT_EQ(LoadBlockControl::instance->blockStyle, 1);
    ASSERT_TRUE(UntilScene("SplashScreen"));
    ASSERT_TRUE(UntilScene("Main", 3));
    // Gives the duplicates time to remove themselves before they are counted.
    d.Frames(2);
    EXPECT_EQ(SoundController::instance->curBgm, 1);  // the music goes on
    EXPECT_EQ(CountAll<GameSystem>(), 1);
    EXPECT_EQ(CountAll<PlayerData>(), 1);
    EXPECT_EQ(CountAll<SoundController>(), 1);
    EXPECT_EQ(CountAll<LoadBlockControl>(), 1);
    EXPECT_EQ(CountAll<MessageBoxHandler>(), 1);
    EXPECT_EQ(CountAll<FillerScale>(), 1);
    EXPECT_EQ(CountAll<Debugger>(), 1);
    // A count of one does not say which object survived; the first one has to, as other code may
    // hold pointers to it.
    EXPECT_EQ(GameSystem::instance.get(), firstSystem);
    EXPECT_EQ(PlayerData::instance.get(), firstProfile);
    EXPECT_EQ(SoundController::instance.get(), firstSound);
    EXPECT_EQ(LoadBlockControl::instance.get(), firstLoad);

    ASSERT_TRUE(d.RunUntil([&] { return d.Active("LoginCanvas/BtnGroup"); }, 4));
    Bind();
    EXPECT_FALSE(login->hasSave);  // a fresh profile again
    EXPECT_EQ(eng::Prefs::Get().GetString("userKey"), "-");
    EXPECT_EQ(eng::Prefs::Get().GetString("Lang"), "TH");
    EXPECT_TRUE(PanelShown());
    // English is still in force: confirming the offered Thai really switches to it.
    lang->SelectLanguage();
    EXPECT_EQ(GlobalSettings::lang, "TH");
    EXPECT_EQ(GameSystem::instance->loadString, "กำลังโหลด");
}

}  // namespace

/*
 * Checks the settings panel against a small scene built in code: volumes, muting, language change,
 * backup, account swap and deletion. The registered scene builds a persistent root when none
 * exists and a new panel at every load, and Start waits until that panel has read the preferences.
 * Tests then press buttons by path, answer the shared message box through its Confirm and Cancel,
 * and read the outcome from the UI, the global settings, the preferences, the log and the save
 * file. Preferences meant for the panel have to be stored before it reads them. A backup is
 * written on another thread, so a test flushes the writer and runs a frame before it looks at the
 * result.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/audio.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/LoadBlockControl.h"
#include "game/Main/PlayerData.h"
#include "game/Utility/DataControl.h"
#include "game/Utility/GameSettings.h"
#include "game/Utility/MessageBoxHandler.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/UtilityScript.h"

namespace fs = std::filesystem;
using eng::GameObject;
using eng::Vec2;

namespace {

// The x at which the scene places each mute handle, which is the unmuted side. The panel keeps it
// as muteHandlePos and mirrors it for mute, so 40 means sound on and -40 means muted.
constexpr float kHandleOn = 40;

// Makes a named UI object with its position and size set on the RectTransform. The name matters:
// tests reach objects by paths joined from these names, such as Settings/Panel/Close.
GameObject* Ui(const char* name, eng::Transform* parent, Vec2 pos = {0, 0}, Vec2 size = {100, 40}) {
    auto* go = eng::NewUiObject(name, parent);
    auto* rt = go->GetComponent<eng::RectTransform>();
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return go;
}

eng::Text* Label(const char* name, eng::Transform* parent) { return Ui(name, parent)->AddComponent<eng::Text>(); }

// The handler is given by name as a string, the way a scene's binding is, so a renamed method is
// not caught when this compiles. The argument is handed to that method at the press.
eng::Button* BoundButton(const char* name, eng::Transform* parent, Vec2 pos, eng::Component* target,
                         const char* method, eng::BindArg arg = {}) {
    auto* go = Ui(name, parent, pos, {80, 40});
    go->AddComponent<eng::Image>();
    auto* b = go->AddComponent<eng::Button>();
    b->AddBinding(target, method, arg);
    return b;
}

// The long-lived objects the panel talks to: scene system with its overlay, message box,
// loading screen, profile and sound.
void BuildPersistentRoot() {
    // The scene builder looks for this very name to decide whether the root already exists, so the
    // two strings have to stay equal.
    auto* root = eng::NewUiObject("GameSystem");
    eng::DontDestroyOnLoad(root);  // as the scene system keeps itself
    root->AddComponent<eng::Canvas>()->sortingOrder = 100;
    root->AddComponent<eng::CanvasGroup>();
    auto* gs = root->AddComponent<GameSystem>();
    root->AddComponent<PlayerData>();

    auto* boxGo = Ui("MessageBox", &root->transform(), {0, 0}, {600, 400});
    auto* box = boxGo->AddComponent<MessageBoxHandler>();
    box->selfCanvas = boxGo->AddComponent<eng::CanvasGroup>();
    box->selfCanvas->alpha = 0;
    box->header = Label("Header", &boxGo->transform());
    box->detailText = Label("Detail", &boxGo->transform());
    auto* b0 = BoundButton("Btn0", &boxGo->transform(), {-100, -150}, box, "Confirm");
    auto* b1 = BoundButton("Btn1", &boxGo->transform(), {100, -150}, box, "Cancel");
    auto* b2 = BoundButton("Btn2", &boxGo->transform(), {0, -150}, box, "Confirm");
    // Three buttons serve two layouts: Btn0 and Btn1 stand side by side as confirm and cancel,
    // while Btn2 stands alone in the middle and also confirms. Only the first two get an entry in
    // btnText.
    box->buttonObj = {b0->gameObject(), b1->gameObject(), b2->gameObject()};
    box->cancelBtn = b1->gameObject();
    box->btnText = {Label("Label0", &b0->transform()), Label("Label1", &b1->transform())};
    gs->messageBox = box;

    auto* loadGo = Ui("Loading", &root->transform(), {0, 0}, {1280, 720});
    auto* load = loadGo->AddComponent<LoadBlockControl>();
    load->selfCanvas = loadGo->AddComponent<eng::CanvasGroup>();
    // The styles start hidden at alpha 0. The tests follow the loading screen through blockStyle
    // instead, which reads 0 while saving and -1 once that is over.
    for (const char* n : {"Style0", "Style1", "Style2"}) {
        auto* cg = Ui(n, &loadGo->transform())->AddComponent<eng::CanvasGroup>();
        cg->alpha = 0;
        load->loadStyle.push_back(cg);
    }
    load->loadText = {Label("LoadText", &loadGo->transform())};
    load->loadBar = Ui("Bar", &loadGo->transform());
    load->loadFill = Ui("Fill", &load->loadBar->transform())->AddComponent<eng::Image>();
    load->characterPoint = &Ui("CharaPoint", &loadGo->transform())->transform();
    load->hintText = Label("Hint", &loadGo->transform());
    load->foodPhoto = {Ui("Photo0", &loadGo->transform())->AddComponent<eng::Image>(),
                       Ui("Photo1", &loadGo->transform())->AddComponent<eng::Image>()};
    gs->blockControl = load;

    auto* soundGo = GameObject::Create("Sound", &root->transform());
    auto* sound = soundGo->AddComponent<SoundController>();
    sound->bgm = GameObject::Create("Bgm", &soundGo->transform())->AddComponent<eng::AudioSource>();
    sound->sfx = GameObject::Create("Sfx", &soundGo->transform())->AddComponent<eng::AudioSource>();
}

// A settings panel as a scene lays one out: the panel hidden under a canvas, the blocker beside it.
void BuildPanel() {
    auto* canvasGo = eng::NewUiObject("Settings");
    canvasGo->AddComponent<eng::Canvas>();
    auto* blocker = Ui("Blocker", &canvasGo->transform(), {0, 0}, {1280, 720});
    blocker->SetActive(false);
    auto* panelGo = Ui("Panel", &canvasGo->transform(), {0, 0}, {1000, 600});
    // The script sits on the canvas object and not on the panel, so the tests fetch it from
    // Settings, while alpha and interactable belong to the panel's own CanvasGroup.
    auto* gs = canvasGo->AddComponent<GameSettings>();
    gs->selfCanvas = panelGo->AddComponent<eng::CanvasGroup>();
    gs->selfCanvas->alpha = 0;
    gs->selfCanvas->interactable = false;
    gs->blocker = blocker;

    // Builds one volume row and stores its scrollbar, bar and mute handle straight into the
    // panel's fields through the reference parameters. Names derive from the row: Bgm gives Bgm,
    // BgmBar and BgmMute, the last being the path the tests press.
    auto slider = [&](const char* name, float y, eng::Scrollbar*& scroll, eng::Image*& bar,
                      eng::RectTransform*& handle) {
        auto* s = Ui(name, &panelGo->transform(), {-200, y}, {300, 40});
        s->AddComponent<eng::Image>();
        scroll = s->AddComponent<eng::Scrollbar>();
        scroll->SetSize(0);
        auto* area = Ui("Area", &s->transform(), {0, 0}, {300, 40});
        scroll->handleRect = Ui("Knob", &area->transform(), {0, 0}, {10, 40})->GetComponent<eng::RectTransform>();
        bar = Ui((std::string(name) + "Bar").c_str(), &panelGo->transform(), {-200, y - 30}, {300, 10})
                  ->AddComponent<eng::Image>();
        auto* mute = Ui((std::string(name) + "Mute").c_str(), &panelGo->transform(), {200, y}, {120, 40});
        mute->AddComponent<eng::Image>();
        mute->AddComponent<eng::Button>();
        // The handle is a child of the mute button. The bindings below depend on this, since they
        // find the button by going from the handle to its parent.
        handle = Ui("Handle", &mute->transform(), {kHandleOn, 0}, {40, 40})->GetComponent<eng::RectTransform>();
    };
    slider("Bgm", 200, gs->bgmScroll, gs->bgmBar, gs->bgmMuteHandle);
    slider("Sfx", 100, gs->sfxScroll, gs->sfxBar, gs->sfxMuteHandle);
    // The scene's bindings, by name.
    gs->bgmScroll->valueBindings.push_back(eng::Bind(gs, "OnBGMValueChanged"));
    gs->sfxScroll->valueBindings.push_back(eng::Bind(gs, "OnSFXValueChanged"));
    gs->bgmMuteHandle->gameObject()->transform().parent()->gameObject()->GetComponent<eng::Button>()->AddBinding(
        gs, "ToggleMuteBGM");
    gs->sfxMuteHandle->gameObject()->transform().parent()->gameObject()->GetComponent<eng::Button>()->AddBinding(
        gs, "ToggleMuteSFX");

    // All three titles start with the same Thai word. A title that still reads so was left alone
    // by the panel, and an English one shows it was replaced.
    for (const char* t : {"Topic0", "Topic1", "Topic2"}) {
        auto* label = Label(t, &panelGo->transform());
        label->text = "หัวข้อ";
        gs->topicTxt.push_back(label);
    }
    gs->playerID = Label("PlayerID", &panelGo->transform());
    gs->playerName = Label("PlayerName", &panelGo->transform());
    // The argument is the language's number for ChangeLanguage: 1 asks for English and 0 for Thai.
    BoundButton("LangEN", &panelGo->transform(), {-300, 0}, gs, "ChangeLanguage", 1);
    BoundButton("LangTH", &panelGo->transform(), {-200, 0}, gs, "ChangeLanguage", 0);
    BoundButton("Backup", &panelGo->transform(), {-300, -100}, gs, "BackupSave");
    BoundButton("Swap", &panelGo->transform(), {-200, -100}, gs, "SwapID");
    BoundButton("Delete", &panelGo->transform(), {-100, -100}, gs, "ConfirmClearSave");
    BoundButton("Close", &panelGo->transform(), {400, 250}, gs, "SetShow", false);
}

// GoogleTest builds a new fixture object for each test, so the driver and both pointers start
// afresh. The GlobalSettings values are static and outlive it, which is why SetUp and TearDown
// both set them.
struct GameSettingsTest : ::testing::Test {
    void SetUp() override {
        GlobalSettings::SetLang("TH");
        GlobalSettings::curStage = "MapScene";
        GlobalSettings::isBlock = false;
        eng::World::RegisterScene("SettingsFixture", [](eng::Scene&) {
            // The root survives scene loads, so a second load within a test must not build another
            // one. That load gets a new panel which talks to the same message box, profile and
            // sound as the panel before it.
            if (!eng::World::Get().Find("GameSystem")) BuildPersistentRoot();
            BuildPanel();
        });
        // Where clearing the profile leads; the real one when the scenes are registered.
        if (!eng::World::HasScene("SplashScreen")) eng::World::RegisterScene("SplashScreen", [](eng::Scene&) {});
    }
    void TearDown() override {
        GlobalSettings::SetLang("TH");
        GlobalSettings::curStage = "LoginScene";
        GlobalSettings::isBlock = false;
        GlobalSettings::isPause = false;
    }

    // Loads the fixture and lets the panel read its preferences.
    void Start(bool load = true) {
        // Pass false when the test has already loaded the scene itself. A failed ASSERT in here
        // returns from Start only and the test goes on, with the failure recorded.
        if (load) {
            ASSERT_TRUE(d.LoadScene("SettingsFixture"));
        }
        // The panel reads its preferences 0.1 s after creation, so 0.2 s is enough for that to
        // have happened.
        d.Seconds(0.2f);
        gs = d.Find("Settings")->GetComponent<GameSettings>();
        ASSERT_NE(gs, nullptr);
        ASSERT_TRUE(SoundController::instance);
        ASSERT_TRUE(PlayerData::instance);
        // box stays null when there is no GameSystem, so tests that use it assert it first.
        if (GameSystem::instance) box = GameSystem::instance->messageBox.get();
    }
    // The panel's buttons answer only while it is shown.
    void Open() {
        // Six frames are enough for the panel to reach full alpha;
        // ShowAndHideWithTheBlockerOutsideStalls checks this same count.
        gs->SetShow(true);
        d.Frames(6);
    }
    void Press(const std::string& path) {
        // The path must exist, since the result of Find is used at once. The press goes to the
        // button component itself and not through a screen position, so it says nothing about what
        // lies over the button.
        auto* b = d.Find(path)->GetComponent<eng::Button>();
        ASSERT_NE(b, nullptr) << path;
        b->Press();
    }
    eng::AudioSource* Bgm() { return SoundController::instance->bgm; }
    eng::AudioSource* Sfx() { return SoundController::instance->sfx; }
    std::string Thai(const std::string& s) { return UtilityScript::SetThai(s); }

    eng::TestDriver d;
    GameSettings* gs = nullptr;
    MessageBoxHandler* box = nullptr;
};

}  // namespace

TEST_F(GameSettingsTest, FirstStartStoresFullVolumes) {
    // Loaded by hand and not through Start, because the first check needs the moment before the
    // panel reads its preferences. Start(false) then lets the same panel carry on.
    ASSERT_TRUE(d.LoadScene("SettingsFixture"));
    d.Frames(3);
    EXPECT_FALSE(eng::Prefs::Get().HasKey("BGM"));  // read 0.1 s after creation
    Start(false);
    auto& prefs = eng::Prefs::Get();
    EXPECT_EQ(prefs.GetFloat("BGM"), 1.0f);
    EXPECT_EQ(prefs.GetFloat("SFX"), 1.0f);
    // The default of -1 tells a stored 0 from a missing key: without a stored value this would
    // read -1 and fail.
    EXPECT_EQ(prefs.GetInt("BGMMute", -1), 0);
    EXPECT_EQ(prefs.GetInt("SFXMute", -1), 0);
    EXPECT_EQ(gs->bgmBar->fillAmount(), 1.0f);
    EXPECT_EQ(gs->sfxBar->fillAmount(), 1.0f);
    EXPECT_EQ(Bgm()->volume, 1.0f);
    EXPECT_EQ(Sfx()->volume, 1.0f);
    EXPECT_FALSE(Bgm()->mute);
    EXPECT_EQ(gs->muteHandlePos, kHandleOn);
    EXPECT_EQ(gs->lang, "TH");
    EXPECT_EQ(gs->topicTxt[0]->text, "หัวข้อ");  // Thai titles stay as the scene has them
}

TEST_F(GameSettingsTest, StoredMutedMusicStartsMuted) {
    // A stored mute does not replace the stored volume. The source keeps 0.3 and is muted by its
    // own flag, the bar shows 0.3 at half opacity, and the slider is locked.
    eng::Prefs::Get().SetFloat("BGM", 0.3f);
    eng::Prefs::Get().SetInt("BGMMute", 1);
    Start();
    EXPECT_FLOAT_EQ(Bgm()->volume, 0.3f);
    EXPECT_TRUE(Bgm()->mute);
    EXPECT_FLOAT_EQ(gs->bgmBar->fillAmount(), 0.3f);
    EXPECT_EQ(gs->bgmBar->color, (eng::Color{1, 1, 1, 0.5f}));
    EXPECT_FALSE(gs->bgmScroll->IsInteractable());
    EXPECT_EQ(gs->bgmMuteHandle->anchoredPosition().x, -kHandleOn);
    EXPECT_EQ(gs->bgmMuteHandle->anchoredPosition().y, 0);
    // The effects had nothing stored.
    EXPECT_FALSE(Sfx()->mute);
    EXPECT_EQ(eng::Prefs::Get().GetFloat("SFX"), 1.0f);
}

TEST_F(GameSettingsTest, MutedSliderCantMoveAndUnmutingRestoresIt) {
    eng::Prefs::Get().SetFloat("BGM", 0.3f);
    eng::Prefs::Get().SetInt("BGMMute", 1);
    Start();
    Open();
    // A press at the slider's right end would set it to about 1.
    Vec2 right = gs->bgmScroll->rectTransform()->screenRect().Center();
    // The slider is 300 wide, so a point 140 right of its centre lies at (150 + 140) / 300, about
    // 0.97 of its length. That is why the later check asks for more than 0.9 and not for exactly
    // 1.
    right.x += 140;
    d.PressScreen(right);
    // A frame runs after the press and another after the release, so the driver's input is handled
    // as two separate events.
    d.Frame();
    d.Release();
    d.Frame();
    EXPECT_FLOAT_EQ(gs->bgmScroll->value(), 0.3f);
    EXPECT_FLOAT_EQ(Bgm()->volume, 0.3f);

    // Unmuting brings back the old state without a new volume: 0.3 is still in force, and only the
    // flag, the bar's opacity, the handle and the stored mute change.
    Press("Settings/Panel/BgmMute");
    EXPECT_FALSE(Bgm()->mute);
    EXPECT_TRUE(gs->bgmScroll->IsInteractable());
    EXPECT_EQ(gs->bgmBar->color, (eng::Color{1, 1, 1, 1}));
    EXPECT_EQ(gs->bgmMuteHandle->anchoredPosition().x, kHandleOn);
    EXPECT_EQ(eng::Prefs::Get().GetInt("BGMMute", -1), 0);
    EXPECT_FLOAT_EQ(Bgm()->volume, 0.3f);

    // The same press at the same point now works, which shows that the mute was what held the
    // slider before. The new value has to reach the source, the bar and the preferences alike.
    d.PressScreen(right);
    d.Frame();
    d.Release();
    d.Frame();
    EXPECT_GT(gs->bgmScroll->value(), 0.9f);
    EXPECT_FLOAT_EQ(Bgm()->volume, gs->bgmScroll->value());
    EXPECT_FLOAT_EQ(gs->bgmBar->fillAmount(), gs->bgmScroll->value());
    EXPECT_FLOAT_EQ(eng::Prefs::Get().GetFloat("BGM"), gs->bgmScroll->value());

    // Muting the effects leaves the music alone.
    Press("Settings/Panel/SfxMute");
    EXPECT_TRUE(Sfx()->mute);
    EXPECT_FALSE(Bgm()->mute);
    EXPECT_EQ(eng::Prefs::Get().GetInt("SFXMute"), 1);
    EXPECT_EQ(gs->sfxMuteHandle->anchoredPosition().x, -kHandleOn);
}

TEST_F(GameSettingsTest, VolumeOutOfRangeInPreferencesIsClamped) {
    // 7.5 is brought down to 1 and the clamped value is written back, so the stored preference is
    // corrected as well as the volume in use.
    eng::Prefs::Get().SetFloat("BGM", 7.5f);
    eng::Prefs::Get().SetString("SFX", "loud");  // another type reads as full volume
    Start();
    EXPECT_EQ(Bgm()->volume, 1.0f);
    EXPECT_EQ(eng::Prefs::Get().GetFloat("BGM"), 1.0f);
    EXPECT_EQ(Sfx()->volume, 1.0f);
}

TEST_F(GameSettingsTest, EnglishTitlesAndPlayerNumber) {
    GlobalSettings::SetLang("EN");
    eng::Prefs::Get().SetString("userKey", "k");
    // Start is not used here: PlayerData exists only once the scene is built, and its number has
    // to be set before the panel reads it, between the load and the wait.
    ASSERT_TRUE(d.LoadScene("SettingsFixture"));
    PlayerData::instance->playerID = "12345";
    d.Seconds(0.2f);
    gs = d.Find("Settings")->GetComponent<GameSettings>();
    EXPECT_EQ(gs->lang, "EN");
    EXPECT_EQ(gs->topicTxt[0]->text, "Sound");
    EXPECT_EQ(gs->topicTxt[1]->text, "Language");
    EXPECT_EQ(gs->topicTxt[2]->text, "Account");
    EXPECT_EQ(gs->playerID->text, "12345");
    // A profile renamed or loaded after the panel was set up shows at the next opening.
    PlayerData::instance->playerName = "Somchai";
    PlayerData::instance->playerID = "777";
    // No frame runs between this call and the checks, so SetShow itself has to refresh the name
    // and number.
    gs->SetShow(true);
    EXPECT_EQ(gs->playerName->text, "Somchai");
    EXPECT_EQ(gs->playerID->text, "777");
}

TEST_F(GameSettingsTest, ShowAndHideWithTheBlockerOutsideStalls) {
    Start();
    gs->SetShow(true);
    EXPECT_TRUE(GlobalSettings::isBlock);
    EXPECT_TRUE(d.Find("Settings/Blocker")->activeSelf());
    EXPECT_TRUE(gs->selfCanvas->interactable);
    d.Frames(6);
    EXPECT_EQ(gs->selfCanvas->alpha, 1.0f);
    // The flags are checked right after the press. Blocking and interactivity switch at once,
    // while the earlier alpha check needed frames to pass.
    Press("Settings/Panel/Close");
    EXPECT_FALSE(GlobalSettings::isBlock);
    EXPECT_FALSE(d.Find("Settings/Blocker")->activeSelf());
    EXPECT_FALSE(gs->selfCanvas->interactable);

    // With a stall as the current stage, opening still raises isBlock but leaves the blocker
    // object hidden. The two are separate and must not be taken for one another.
    GlobalSettings::curStage = "GameKanomjeen";
    gs->SetShow(true);
    EXPECT_TRUE(GlobalSettings::isBlock);
    EXPECT_FALSE(d.Find("Settings/Blocker")->activeSelf());
}

TEST_F(GameSettingsTest, LanguageBoxAsksOnlyForAnotherLanguage) {
    Start();
    ASSERT_NE(box, nullptr);
    Open();
    Press("Settings/Panel/LangTH");  // Thai is in force: nothing
    EXPECT_FALSE(box->isOpen);

    // The box asks in the language being offered, so its text and button labels are English while
    // the panel is still Thai.
    Press("Settings/Panel/LangEN");
    ASSERT_TRUE(box->isOpen);
    EXPECT_TRUE(box->hasChoice);
    EXPECT_EQ(box->header->text, "Change Language");
    EXPECT_EQ(box->detailText->text, "Are you sure to change language\nto English?");
    EXPECT_EQ(box->confirmText, "OK");
    EXPECT_EQ(box->cancelText, "Cancel");

    // Cancel: the labels go back to the panel's language, nothing else changes.
    box->Cancel();
    EXPECT_FALSE(box->isOpen);
    EXPECT_EQ(box->confirmText, "ตกลง");
    EXPECT_EQ(box->cancelText, "ยกเลิก");
    EXPECT_EQ(GlobalSettings::lang, "TH");
    // The choice is stored only on Confirm. SetUp's own SetLang leaves no key behind either, or
    // this check would fail.
    EXPECT_FALSE(eng::Prefs::Get().HasKey("Lang"));

    Press("Settings/Panel/LangEN");
    box->Confirm();
    EXPECT_EQ(GlobalSettings::lang, "EN");
    EXPECT_EQ(eng::Prefs::Get().GetString("Lang"), "EN");
}

TEST_F(GameSettingsTest, ThaiLanguageBoxFromEnglish) {
    GlobalSettings::SetLang("EN");
    Start();
    ASSERT_NE(box, nullptr);
    Open();
    Press("Settings/Panel/LangEN");
    EXPECT_FALSE(box->isOpen);
    Press("Settings/Panel/LangTH");
    ASSERT_TRUE(box->isOpen);
    // The box passes Thai through the fix-up only while Thai is in force.
    EXPECT_EQ(box->header->text, "เปลี่ยนภาษา");
    EXPECT_EQ(box->detailText->text, "คุณแน่ใจหรือไม่ที่จะเปลี่ยน\nเป็นภาษาไทย?");
    EXPECT_EQ(box->confirmText, "ตกลง");
    box->Cancel();
    EXPECT_EQ(box->confirmText, "OK");
    // 5 is neither of the two language numbers, so the call is ignored and opens no box.
    gs->ChangeLanguage(5);
    EXPECT_FALSE(box->isOpen);
}

TEST_F(GameSettingsTest, SaveNowShowsSuccessAfterTheBoxHasClosed) {
    struct Case {
        const char* lang;
        std::string title, body, done, doneBody;
    };
    // Both languages run in one test, so the second pass loads the scene again over the root left
    // by the first. The box must be closed at the end of a pass, and whatever could carry over is
    // cleared within it.
    for (const Case& c : {Case{"EN", "Backup Save", "Do you want to backup your save file?", "Backup Success",
                               "Game saved"},
                          Case{"TH", "แบคอัพเซฟ", "คุณต้องการเซฟข้อมูลเซฟ\nตอนนี้หรือไม่", "แบคอัพเซฟสำเร็จ",
                               "เซฟเกมเรียบร้อยแล้ว"}}) {
        SCOPED_TRACE(c.lang);
        GlobalSettings::SetLang(c.lang);
        Start();
        ASSERT_NE(box, nullptr);
        const auto file = DataControl<PlayerForm>::PathOf("Kaloma.klx");
        // A file left by an earlier pass would satisfy the exists check below without any new
        // write.
        fs::remove(file);
        // The box passes its text through the Thai fix-up while Thai is in force, so the expected
        // text takes the same route. Wrapping TH in a std::string makes this compare characters
        // and not pointers.
        auto shown = [&](const std::string& s) { return c.lang == std::string("TH") ? Thai(s) : s; };
        Open();
        Press("Settings/Panel/Backup");
        ASSERT_TRUE(box->isOpen);
        EXPECT_EQ(box->header->text, shown(c.title));
        EXPECT_EQ(box->detailText->text, shown(c.body));
        // Cleared so that the message found next comes from this pass.
        eng::LogSink::Clear();
        box->Confirm();
        EXPECT_TRUE(eng::LogSink::Contains("Do backup"));
        eng::DiskWriter::Get().Flush();  // the write is done on the writer's thread
        EXPECT_TRUE(fs::exists(file));
        EXPECT_EQ(LoadBlockControl::instance->blockStyle, 0);  // the saving screen
        EXPECT_FALSE(box->isOpen);

        // The write is already finished, but its result reaches the game only when a frame runs.
        // That frame takes the saving screen down and opens the box again, now as a notice with no
        // choice to make.
        d.Frame();
        EXPECT_EQ(LoadBlockControl::instance->blockStyle, -1);
        ASSERT_TRUE(box->isOpen);
        EXPECT_FALSE(box->hasChoice);
        EXPECT_EQ(box->header->text, shown(c.done));
        EXPECT_EQ(box->detailText->text, shown(c.doneBody));
        d.Seconds(1);
        EXPECT_TRUE(box->isOpen);  // up until its button is pressed
        box->Confirm();
        EXPECT_FALSE(box->isOpen);
        EXPECT_FALSE(GlobalSettings::isBlock);  // raised by the callback, lowered by the closing
        EXPECT_TRUE(gs->selfCanvas->interactable);  // the panel stays open
        // A plain backup leaves the preferences alone, unlike the account swap, which clears them.
        EXPECT_TRUE(eng::Prefs::Get().HasKey("BGM"));
    }
}

TEST_F(GameSettingsTest, FailedSaveNowSaysSo) {
    GlobalSettings::SetLang("EN");
    Start();
    ASSERT_NE(box, nullptr);
    Open();
    // A directory standing at the temporary file's path keeps the writer from creating that file,
    // so the save fails for real without any mock.
    fs::create_directory(DataControl<PlayerForm>::PathOf("Kaloma.klx").string() + ".tmp");
    Press("Settings/Panel/Backup");
    box->Confirm();
    eng::DiskWriter::Get().Flush();
    d.Frame();
    EXPECT_EQ(LoadBlockControl::instance->blockStyle, -1);
    ASSERT_TRUE(box->isOpen);
    EXPECT_EQ(box->header->text, "Backup Failed");
}

TEST_F(GameSettingsTest, SwapAccountBacksUpThenClearsEverything) {
    GlobalSettings::SetLang("EN");
    eng::Prefs::Get().SetString("userKey", "abc");
    Start();
    ASSERT_NE(box, nullptr);
    Open();
    PlayerData::instance->CheckSave();
    PlayerData::instance->UpdateNameAndGender("Mali", 1);
    // The money exists only in memory when the swap starts. Finding 750 in the file afterwards,
    // 500 held before plus these 250, shows that the swap saves the current profile and not an
    // older one.
    PlayerData::instance->AddMoney(250);  // not saved yet
    Press("Settings/Panel/Swap");
    ASSERT_TRUE(box->isOpen);
    EXPECT_EQ(box->header->text, "Swap Account");
    EXPECT_EQ(box->detailText->text, "Your save fill will backup\nThen prompt you to log in again");
    box->Confirm();
    EXPECT_EQ(LoadBlockControl::instance->blockStyle, 0);
    eng::DiskWriter::Get().Flush();
    d.Frame();
    ASSERT_TRUE(box->isOpen);
    EXPECT_EQ(box->header->text, "Backup Success");
    EXPECT_EQ(box->detailText->text, "Game saved\nReturn to Login Scene");
    EXPECT_EQ(DataControl<PlayerForm>::Load("Kaloma.klx", PlayerForm()).coin, 750);
    // The first Confirm starts the backup; this second one, on the success notice, clears the
    // profile and leaves for the splash scene.
    box->Confirm();
    EXPECT_TRUE(eng::LogSink::Contains("Clear PlayerData"));
    EXPECT_FALSE(eng::Prefs::Get().HasKey("userKey"));
    EXPECT_FALSE(eng::Prefs::Get().HasKey("BGM"));
    // The scene change is not immediate, so the driver runs until it shows, for at most 5 seconds.
    ASSERT_TRUE(d.RunUntil([] { return GlobalSettings::curStage == "SplashScreen"; }, 5));

    // The next panel to start stores the default sound preferences again.
    Bgm()->volume = 0.2f;
    // The sound object belongs to the persistent root, so the 0.2 just set is still there when the
    // new panel starts. It has to be overwritten by the default of 1, which proves the volume was
    // applied and not merely left over.
    ASSERT_TRUE(d.LoadScene("SettingsFixture"));
    d.Seconds(0.2f);
    EXPECT_EQ(eng::Prefs::Get().GetFloat("BGM"), 1.0f);
    EXPECT_EQ(eng::Prefs::Get().GetInt("BGMMute", -1), 0);
    EXPECT_EQ(Bgm()->volume, 1.0f);
}

TEST_F(GameSettingsTest, SwapWithAFailedBackupKeepsTheProfile) {
    GlobalSettings::SetLang("EN");
    eng::Prefs::Get().SetString("userKey", "abc");
    Start();
    ASSERT_NE(box, nullptr);
    Open();
    PlayerData::instance->CheckSave();
    fs::create_directory(DataControl<PlayerForm>::PathOf("Kaloma.klx").string() + ".tmp");
    Press("Settings/Panel/Swap");
    box->Confirm();
    eng::DiskWriter::Get().Flush();
    d.Frame();
    ASSERT_TRUE(box->isOpen);
    EXPECT_EQ(box->header->text, "Backup Failed");
    // The same press that clears everything after a good backup only dismisses the notice here, so
    // an unsaved profile is never thrown away.
    box->Confirm();
    EXPECT_TRUE(eng::Prefs::Get().HasKey("userKey"));
    EXPECT_FALSE(eng::LogSink::Contains("Clear PlayerData"));
}

TEST_F(GameSettingsTest, DeleteSaveCancelledOrConfirmed) {
    eng::Prefs::Get().SetString("userKey", "abc");
    Start();
    ASSERT_NE(box, nullptr);
    Open();
    Press("Settings/Panel/Delete");
    ASSERT_TRUE(box->isOpen);
    EXPECT_EQ(box->header->text, Thai("ลบข้อมูล"));
    EXPECT_EQ(box->detailText->text, Thai("แน่ใจหรือไม่ที่จะลบข้อมูลการเล่น"));
    box->Cancel();
    EXPECT_FALSE(box->isOpen);
    EXPECT_FALSE(GlobalSettings::isBlock);
    EXPECT_TRUE(eng::Prefs::Get().HasKey("userKey"));

    // The panel took its own copy of the language when it started. Changing the language mid-test
    // therefore needs both values: the panel's copy picks the words, and the global one decides on
    // the Thai fix-up.
    GlobalSettings::SetLang("EN");
    gs->lang = "EN";
    Press("Settings/Panel/Delete");
    EXPECT_EQ(box->header->text, "Delete Save");
    EXPECT_EQ(box->detailText->text, "This can't be undone!");
    // Deleting makes no backup, so there is no writer to flush and the clearing is checked at
    // once.
    box->Confirm();
    EXPECT_FALSE(eng::Prefs::Get().HasKey("userKey"));
    EXPECT_TRUE(eng::LogSink::Contains("Clear PlayerData"));
    EXPECT_TRUE(d.RunUntil([] { return GlobalSettings::curStage == "SplashScreen"; }, 5));
}

TEST_F(GameSettingsTest, AccountActionsNeedAKnownLanguage) {
    Start();
    ASSERT_NE(box, nullptr);
    // A language that is neither TH nor EN has no texts to show, so each of the three actions must
    // do nothing. They are called directly because the panel was never opened and its buttons
    // would not answer.
    gs->lang = "JP";
    gs->BackupSave();
    gs->SwapID();
    gs->ConfirmClearSave();
    EXPECT_FALSE(box->isOpen);
}

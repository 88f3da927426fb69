// Components scenes carry beside the game logic: counter, language label, backdrop, touch
// ripple and the on-screen log.
#include <gtest/gtest.h>

#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Debugger.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Main/BGSetter.h"
#include "game/Main/CurrencyDisplay.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/Localizer.h"
#include "game/Main/PlayerData.h"
#include "game/Main/PictureWords.h"
#include "game/Main/TapEffect.h"
#include "scenes/SceneKit.h"
#include "tests/game/TestGlobals.h"
#include "game/Utility/UtilityScript.h"
#if __has_include("game/Gameplay/InteractListener.h")
#include "game/Gameplay/InteractListener.h"
// Set only when the header can be included; the carried-item test then compiles its second half,
// and otherwise skips after the free-hands part.
#define HAVE_INTERACT_LISTENER 1
#endif

namespace {

// The text sits on an object of its own, so a test can add the component that drives it to that
// same object through gameObject().
eng::Text* Label(const char* name, eng::Transform* parent) {
    return eng::NewUiObject(name, parent)->AddComponent<eng::Text>();
}

TEST(CurrencyDisplayTest, ShowsCoinsAndCookiesGrouped) {
    eng::TestDriver driver;
    auto* data = eng::GameObject::Create("Player")->AddComponent<PlayerData>();
    // The display is handed no player data, so the figures set below can reach it only if this
    // object is the shared instance.
    ASSERT_EQ(PlayerData::instance.get(), data);
    eng::GameObject* canvas = eng::NewUiObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    auto* display = canvas->AddComponent<CurrencyDisplay>();
    display->moneyText = Label("Coins", &canvas->transform());
    display->cookieText = Label("Cookies", &canvas->transform());
    // The rows sit around the grouping limit: 999 stays plain, 1000 becomes "1,000", 1234567 takes
    // two commas, and 0 is written as "0", not left blank.
    const struct {
        int coin, cookies;
        const char* coinText;
        const char* cookieText;
    } cases[] = {{1234567, 0, "1,234,567", "0"}, {500, 999, "500", "999"}, {999999, 1000, "999,999", "1,000"}, {0, 7, "0", "7"}};
    for (const auto& c : cases) {
        data->coin = c.coin;
        data->cookies = c.cookies;
        // Called directly, with no frame run, so the texts must be up to date as soon as it
        // returns.
        display->UpdateSelf();
        EXPECT_EQ(display->moneyText->text, c.coinText);
        EXPECT_EQ(display->cookieText->text, c.cookieText);
    }
}

TEST(LocalizerTest, PicksTheTextByLanguage) {
    // The Localizer is given no text for JP, so that row expects the label to keep what it was
    // built with.
    const struct {
        const char* lang;
        std::string text;
    } cases[] = {{"TH", UtilityScript::SetThai("ร้านก๋วยเตี๋ยว")}, {"EN", "Noodle stall"}, {"JP", "as built"}};
    for (const auto& c : cases) {
        // Made inside the loop, so each language starts with its own driver and a label that no
        // earlier row has changed.
        eng::TestDriver driver;
        // The language has to be set before the frame below, in which the Localizer writes the
        // label.
        GlobalSettings::SetLang(c.lang);
        eng::GameObject* canvas = eng::NewUiObject("Canvas");
        canvas->AddComponent<eng::Canvas>();
        eng::Text* label = Label("Title", &canvas->transform());
        label->text = "as built";
        auto* loc = label->gameObject()->AddComponent<Localizer>();
        loc->thText = "ร้านก๋วยเตี๋ยว";
        loc->enText = "Noodle stall";
        driver.Frame();
        EXPECT_EQ(label->text, c.text) << c.lang;
    }
    // The language is global and outlives the test, so it is set to TH again for whatever runs
    // next.
    GlobalSettings::SetLang("TH");
}

class BGSetterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be the same stage whose placeID Make fills in, or the backdrop would be built for
        // another place.
        GlobalSettings::stageSel = 2;
        for (int place : {0, 3})
            eng::Resources::RegisterTemplate("StageBG/" + std::to_string(place), [](eng::GameObject& root) {
                // Deliberately off the origin and twice the size, so the test can see that the
                // built copy is reset to position 0 and scale 1.
                root.transform().SetLocalPosition({4, 4, 0});
                root.transform().SetLocalScale({2, 2, 2});
                root.AddComponent<eng::SpriteRenderer>();
            });
        for (const char* s : {"Sky/overlay0", "Sky/overlay1", "Sky/overlay2"}) eng::Resources::AddSprite(s);
        data = eng::GameObject::Create("Player")->AddComponent<PlayerData>();
    }
    // The random source, the registered resources and the chosen stage are global, so they are
    // cleared here and do not reach the next test.
    void TearDown() override {
        eng::Random::SetSource({});
        eng::Resources::Clear();
        GlobalSettings::stageSel = 0;
    }
    // Builds a backdrop for the place with the random draw fixed. No frame runs in here, so the
    // references are all filled before the test's first Frame sets the component going.
    BGSetter* Make(int place, uint32_t draw) {
        data->GetStageInfo(2).placeID = place;
        // The lambda holds its own copy of draw, because it is called in a later frame, after Make
        // has returned.
        eng::Random::SetSource([draw] { return draw; });
        eng::GameObject* root = eng::GameObject::Create("Backdrop");
        bg = root->AddComponent<BGSetter>();
        bg->buildings = &eng::GameObject::Create("Buildings", &root->transform())->transform();
        for (const char* n : {"Sky0", "Sky1", "Sky2"}) bg->skyObj.push_back(eng::GameObject::Create(n, &root->transform()));
        // Only the first sky and the first street start switched on, so any other choice must both
        // turn the first off and turn its own on.
        bg->skyObj[1]->SetActive(false);
        bg->skyObj[2]->SetActive(false);
        for (const char* n : {"Street0", "Street1"}) bg->streetObj.push_back(eng::GameObject::Create(n, &root->transform()));
        bg->streetObj[1]->SetActive(false);
        bg->skyOverlay = eng::GameObject::Create("Overlay", &root->transform())->AddComponent<eng::SpriteRenderer>();
        for (const char* s : {"Sky/overlay0", "Sky/overlay1", "Sky/overlay2"}) bg->overlaySprite.push_back(eng::Resources::LoadSprite(s));
        return bg;
    }
    // As a member it is constructed before SetUp creates objects and is destroyed after TearDown.
    eng::TestDriver driver;
    PlayerData* data = nullptr;
    BGSetter* bg = nullptr;
};

TEST_F(BGSetterTest, FloatingMarketHasItsOwnStreet) {
    Make(0, 0);
    driver.Frame();
    EXPECT_FALSE(bg->streetObj[0]->activeSelf());
    EXPECT_TRUE(bg->streetObj[1]->activeSelf());
    ASSERT_EQ(bg->buildings->childCount(), 1);
    eng::Transform* built = bg->buildings->GetChild(0);
    // The copy is named after the place number alone, without the StageBG/ folder of its template.
    EXPECT_EQ(built->gameObject()->name, "0");
    EXPECT_EQ(built->localPosition(), eng::Vec3(0, 0, 0));
    EXPECT_EQ(built->localScale(), eng::Vec3(1, 1, 1));
    // Draw 0 keeps the first sky.
    EXPECT_TRUE(bg->skyObj[0]->activeSelf());
    EXPECT_FALSE(bg->skyObj[1]->activeSelf());
    EXPECT_EQ(bg->skyOverlay->sprite->path, "Sky/overlay0");
}

TEST_F(BGSetterTest, OtherPlacesKeepTheFirstStreetAndDrawASky) {
    // Place 3 has a template but no street of its own; draw 2 picks the third sky, and the overlay
    // must follow with the same index.
    Make(3, 2);
    driver.Frame();
    EXPECT_TRUE(bg->streetObj[0]->activeSelf());
    EXPECT_FALSE(bg->streetObj[1]->activeSelf());
    ASSERT_EQ(bg->buildings->childCount(), 1);
    EXPECT_EQ(bg->buildings->GetChild(0)->gameObject()->name, "3");
    EXPECT_FALSE(bg->skyObj[0]->activeSelf());
    EXPECT_FALSE(bg->skyObj[1]->activeSelf());
    EXPECT_TRUE(bg->skyObj[2]->activeSelf());
    EXPECT_EQ(bg->skyOverlay->sprite->path, "Sky/overlay2");
}

class TapEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::GameObject* camGo = eng::GameObject::Create("Main Camera");
        camGo->transform().SetLocalPosition({0, 0, -10});
        cam = camGo->AddComponent<eng::Camera>();
        cam->orthographicSize = 5.4f;
        eng::GameObject* ripple = eng::GameObject::Create("Ripple");
        ripple->AddComponent<eng::SpriteRenderer>();
        // The ripple to copy is switched off and lies outside Taps, so the child counts below
        // include copies only, and a copy has to be switched on to be seen.
        ripple->SetActive(false);
        taps = eng::GameObject::Create("Taps");
        tap = taps->AddComponent<TapEffect>();
        tap->targetCam = cam;
        tap->tapEff = ripple;
    }
    eng::TestDriver driver;
    eng::Camera* cam = nullptr;
    eng::GameObject* taps = nullptr;
    TapEffect* tap = nullptr;
};

TEST_F(TapEffectTest, OneRipplePerTouchDown) {
    driver.PressAt({1, 2});
    driver.Frame();
    ASSERT_EQ(taps->transform().childCount(), 1);
    eng::Transform* r = taps->transform().GetChild(0);
    EXPECT_TRUE(r->gameObject()->activeSelf());
    EXPECT_NEAR(r->position().x, 1.f, 1e-4f);
    EXPECT_NEAR(r->position().y, 2.f, 1e-4f);
    // The camera stands at z -10, so the ripple appears five units in front of it, not on the
    // plane z 0.
    EXPECT_NEAR(r->position().z, -5.f, 1e-4f);
    EXPECT_EQ(r->localScale(), eng::Vec3(1, 1, 1));
    driver.Frames(20);  // held
    EXPECT_EQ(taps->transform().childCount(), 1);
    driver.Release();
    driver.Frames(2);  // the lifted touch still counts in its last frame
    EXPECT_EQ(taps->transform().childCount(), 1);
    driver.PressAt({-3, 0});
    driver.Frame();
    // The first ripple is still a child here, so a count of 2 means that the second touch added
    // exactly one.
    EXPECT_EQ(taps->transform().childCount(), 2);
}

TEST_F(TapEffectTest, NoRippleWhileAStallItemIsCarried) {
    auto* stage = eng::GameObject::Create("Stage")->AddComponent<GameplayComponent>();
    GameplayComponent::main = stage;
    // A stall controller with free hands does not stop the ripple.
    driver.PressAt({0, 0});
    driver.Frame();
    EXPECT_EQ(taps->transform().childCount(), 1);
    driver.Release();
    driver.Frames(2);
#ifdef HAVE_INTERACT_LISTENER
    auto* item = eng::GameObject::Create("Egg")->AddComponent<InteractListener>();
    // With an item in hand a new touch adds nothing: the one child is still the ripple of the
    // earlier, free-handed touch.
    stage->objPicking = item;
    driver.PressAt({0, 0});
    driver.Frame();
    EXPECT_EQ(taps->transform().childCount(), 1);
    // Dropping it during the same touch makes no late ripple either.
    stage->objPicking = nullptr;
    driver.Frames(3);
    EXPECT_EQ(taps->transform().childCount(), 1);
#else
    GTEST_SKIP() << "no touchable objects yet";
#endif
}

TEST(PictureWordsTest, ReadsOutThePictureShownInThePlayersLanguage) {
    // Declared before the driver, so it is destroyed after it, at the very end of the test.
    testglobals::SavedSettings keep;
    eng::TestDriver driver;
    // Three pictures but words for only two: Rules/B/1 is there to show that a picture without an
    // entry gives an empty label.
    for (const char* p : {"Rules/A/1", "Rules/A/2", "Rules/B/1"}) eng::Resources::AddSprite(p, 100, 100, " ");
    eng::GameObject* canvas = eng::NewUiObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    auto* picture = eng::NewUiObject("Page", &canvas->transform())->AddComponent<eng::Image>();
    eng::Text* label = Label("Words", &picture->transform());
    auto* words = label->gameObject()->AddComponent<PictureWords>();
    words->picture = picture;
    words->words = {{"Rules/A/1", "หน้าแรก", "First page"}, {"Rules/A/2", "หน้าสอง", "Second page"}};
    const struct {
        const char* lang;
        const char* path;  // nullptr: no picture
        const char* shown;
    } cases[] = {
        {"EN", "Rules/A/1", "First page"},   {"EN", "Rules/A/2", "Second page"}, {"TH", "Rules/A/1", "หน้าแรก"},
        {"TH", "Rules/B/1", ""},             {"EN", nullptr, ""},
    };
    // One label goes through the rows in order, so it must follow each change of language or
    // picture: the fourth row has to clear the Thai words left by the third.
    for (const auto& c : cases) {
        GlobalSettings::SetLang(c.lang);
        picture->sprite = c.path ? eng::Resources::LoadSprite(c.path) : nullptr;
        driver.Frame();
        // Thai is compared in the form SetThai gives it, not as the plain literal in the table.
        EXPECT_EQ(label->text, UtilityScript::SetThai(c.shown)) << c.lang << " " << (c.path ? c.path : "none");
    }
}

TEST(ChosenMarkTest, TheTickFollowsTheChosenOption) {
    eng::TestDriver driver;
    eng::GameObject* canvas = eng::NewUiObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    eng::Button* option = scenekit::AddButton("Option", &canvas->transform(), {0, 0}, {120, 120}, "");
    scenekit::ChosenLooksChosen(option);
    // The tick is a child that the call above puts on the option, so it can be looked up only
    // after that call.
    eng::GameObject* tick = option->transform().Find("ChosenMark")->gameObject();
    // Chosen, not chosen and chosen again: the tick has to come back as well as go away.
    for (const bool chosen : {true, false, true}) {
        option->interactable = !chosen;  // a chosen option is switched off
        driver.Frame();
        EXPECT_EQ(tick->activeSelf(), chosen);
    }
}

TEST(DebuggerTest, FirstOneIsKeptAndAppendsLines) {
    eng::TestDriver driver;
    eng::GameObject* canvas = eng::NewUiObject("DebugCanvas");
    canvas->AddComponent<eng::Canvas>();
    auto* dbg = canvas->AddComponent<Debugger>();
    dbg->debugText = Label("Log", &canvas->transform());
    driver.Frame();
    EXPECT_EQ(Debugger::instance.get(), dbg);
    // After its first frame the debugger's canvas belongs to the persistent scene, not to the one
    // it was created in.
    EXPECT_EQ(canvas->scene(), &eng::World::Get().persistentScene());
    dbg->Log("first");
    // Calls Log by its name through the method table; true means the name was found. Each call
    // ends its line with a break, so two calls give "first\nsecond\n".
    EXPECT_TRUE(dbg->Methods()->Invoke(*dbg, "Log", std::string("second")));
    EXPECT_EQ(dbg->debugText->text, "first\nsecond\n");

    eng::GameObject* other = eng::NewUiObject("DebugCanvas2");
    // A second debugger removes its whole object within a frame and leaves the instance pointing
    // at the first. It needs no debugText, since nothing is logged to it.
    other->AddComponent<Debugger>();
    driver.Frame();
    EXPECT_FALSE(driver.Exists("DebugCanvas2"));
    EXPECT_EQ(Debugger::instance.get(), dbg);
}

}  // namespace

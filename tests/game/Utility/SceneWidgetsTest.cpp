// Small scene components: scale fix, moving background, menu button, pointer marker.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/input.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Main/GlobalSettings.h"
#include "game/Utility/MenuToggle.h"
#include "game/Utility/ParallaxBG.h"
#include "game/Utility/ScaleRatio.h"
#include "game/Utility/SpriteMouseFollowing.h"

namespace {

// Up to 16:9 the listed objects get the screen's ratio divided by 16:9 on their axes, whatever
// scale they had. 960 x 720 is 4:3, and 4/3 over 16/9 is 0.75; 1280 x 720 gives 1, replacing the 2
// set here. The wider 1440 x 720 leaves the 2 alone.
TEST(ScaleRatioTest, ShrinksOnlyBelowSixteenByNine) {
    const struct {
        int w, h;
        float scale;
    } cases[] = {{960, 720, 0.75f}, {1280, 720, 1.f}, {1440, 720, 2.f}};
    for (const auto& c : cases) {
        eng::TestDriver driver(1.f / 64.f, c.w, c.h);
        eng::GameObject* a = eng::GameObject::Create("A");
        a->transform().SetLocalScale({2, 2, 2});
        eng::GameObject* b = eng::GameObject::Create("B");
        b->transform().SetLocalScale({2, 2, 2});
        auto* fix = eng::GameObject::Create("Fix")->AddComponent<ScaleRatio>();
        // The empty reference in the middle must be passed over without ending the loop, or B
        // after it would keep its old scale.
        fix->objScaleTrans = {eng::ObjRef(a), eng::ObjRef(), eng::ObjRef(b)};
        driver.Frame();
        EXPECT_FLOAT_EQ(a->transform().localScale().x, c.scale) << c.w;
        EXPECT_FLOAT_EQ(b->transform().localScale().z, c.scale) << c.w;
        // Kept each frame, and a listed object that goes is skipped.
        eng::Destroy(b);
        // A scale set from outside is overwritten by the next frame on the two narrower screens,
        // but stays at 3 on the wide one, where the component writes nothing.
        a->transform().SetLocalScale({3, 3, 3});
        driver.Frames(2);
        EXPECT_FLOAT_EQ(a->transform().localScale().y, c.scale == 2.f ? 3.f : c.scale);
    }
}

// Builds a sky with one moving layer and a fixed random draw. The pause flag and the random source
// are global, so TearDown puts both back, or a failed test would change the ones after it.
class ParallaxTest : public ::testing::Test {
protected:
    void SetUp() override { GlobalSettings::isPause = false; }
    void TearDown() override {
        GlobalSettings::isPause = false;
        eng::Random::SetSource({});
    }
    // One layer at x 0 with speed 1 before the boost; r is the random draw (0 to 4).
    ParallaxBG* Make(uint32_t r, float speedScale, bool ignoreTimeScale = false) {
        eng::Random::SetSource([r] { return r; });
        auto& w = eng::World::Get();
        // The fields are filled in between BeginBuild and EndBuild, so the component finds them
        // when it sets itself up. That has happened by the time Make returns: the tests check the
        // layer's copy and its boosted speed without running a frame.
        w.BeginBuild();
        eng::GameObject* root = eng::GameObject::Create("Sky");
        layer = eng::GameObject::Create("Clouds", &root->transform());
        layer->AddComponent<eng::SpriteRenderer>();
        auto* p = root->AddComponent<ParallaxBG>();
        p->bgObjectSpeed = {1};
        p->screenWidth = 100;
        p->speedScale = speedScale;
        p->ignoreTimeScale = ignoreTimeScale;
        w.EndBuild();
        return p;
    }
    eng::TestDriver driver;
    eng::GameObject* layer = nullptr;
};

// A draw of 0 gives no boost, so the speed stays 1 and the layer moves 73 units in the 64 frames
// of one second, about 1.14 a frame. After 87 frames it is at -99.23; the 88th would take it to
// -100.375, past the width of 100, and it returns to exactly 0 without keeping the extra 0.375.
TEST_F(ParallaxTest, LayerMovesLeftAndWraps) {
    ParallaxBG* p = Make(0, 1);
    ASSERT_EQ(layer->transform().childCount(), 1);
    // The copy sits one screen width to the right as a child of the layer, so it moves along and
    // fills the gap that the layer leaves behind.
    EXPECT_EQ(layer->transform().GetChild(0)->position(), eng::Vec3(100, 0, 0));
    EXPECT_EQ(p->bgObjectSpeed[0], 1.f);
    driver.Frames(64);
    EXPECT_EQ(layer->transform().localPosition().x, -73.f);
    driver.Frames(23);  // 87 frames: -99.23
    EXPECT_LT(layer->transform().localPosition().x, -99.f);
    driver.Frame();
    EXPECT_EQ(layer->transform().localPosition().x, 0.f);
    EXPECT_EQ(layer->transform().GetChild(0)->position(), eng::Vec3(100, 0, 0));
}

TEST_F(ParallaxTest, RandomBoostAndTemporarySpeedChange) {
    ParallaxBG* p = Make(2, 0.5f);
    EXPECT_EQ(p->bgObjectSpeed[0], 2.f);  // 1 + 1 x 2 x 0.5
    // Multiplies the current speed of 2 by 3 for one second. 63 frames are just short of that
    // second and 65 are past it.
    p->ChangeSpeed(3, 1);
    EXPECT_EQ(p->bgObjectSpeed[0], 6.f);
    driver.Frames(63);
    EXPECT_EQ(p->bgObjectSpeed[0], 6.f);
    driver.Frames(2);
    EXPECT_EQ(p->bgObjectSpeed[0], 1.f);  // back to the scene's speed, not the boosted one
}

TEST_F(ParallaxTest, PauseHoldsUnlessIgnored) {
    Make(0, 0);
    GlobalSettings::isPause = true;
    driver.Frames(10);
    EXPECT_EQ(layer->transform().localPosition().x, 0.f);
    // The first sky is destroyed and a frame is run before the second is built. The pause flag
    // stays on, so the movement below can come only from ignoreTimeScale.
    eng::Destroy(layer->transform().parent()->gameObject());
    driver.Frame();

    Make(0, 0, true);
    driver.Frames(64);
    EXPECT_EQ(layer->transform().localPosition().x, -73.f);
}

// With speed 0 the jump can't come from movement. The layer starts at 150, right of the width of
// 100, and one frame puts it at -200, twice the width to the left. It also has no SpriteRenderer,
// unlike the layer that Make builds.
TEST_F(ParallaxTest, ZeroSpeedLayerBeyondTheWidthJumpsBack) {
    eng::Random::SetSource([] { return 0u; });
    auto& w = eng::World::Get();
    w.BeginBuild();
    eng::GameObject* root = eng::GameObject::Create("Sky");
    eng::GameObject* l = eng::GameObject::Create("Still", &root->transform());
    l->transform().SetLocalPosition({150, 0, 0});
    auto* p = root->AddComponent<ParallaxBG>();
    p->bgObjectSpeed = {0};
    p->screenWidth = 100;
    w.EndBuild();
    driver.Frame();
    EXPECT_EQ(l->transform().localPosition().x, -200.f);
}

// Builds a menu button with its content and help panels closed. The two pictures differ in size,
// 80 x 60 and 120 x 90, so a test can tell from the button's rectangle that it was resized to the
// picture it shows.
class MenuToggleTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Resources::AddSprite("UI/menu_closed", 80, 60);
        eng::Resources::AddSprite("UI/menu_open", 120, 90);
        eng::GameObject* canvas = eng::NewUiObject("Canvas");
        canvas->AddComponent<eng::Canvas>();
        auto* button = eng::NewUiObject("Menu", &canvas->transform());
        menu = button->AddComponent<MenuToggle>();
        menu->menuToggle = button->AddComponent<eng::Image>();
        // The order matters: index 0 is the closed picture and index 1 the open one.
        menu->menuSprite = {eng::Resources::LoadSprite("UI/menu_closed"), eng::Resources::LoadSprite("UI/menu_open")};
        menu->menuContent = eng::NewUiObject("Content", &canvas->transform());
        menu->menuContent->SetActive(false);
        menu->helpContent = eng::NewUiObject("Help", &canvas->transform());
        menu->helpContent->SetActive(false);
        // The pages aren't switched off here, unlike the panel that holds them, so ShowHelp has to
        // hide pages 1 and 2 itself.
        for (const char* n : {"Page0", "Page1", "Page2"})
            menu->helpPages.push_back(eng::NewUiObject(n, &menu->helpContent->transform()));
    }
    void TearDown() override { eng::Resources::Clear(); }
    eng::TestDriver driver;
    MenuToggle* menu = nullptr;
};

TEST_F(MenuToggleTest, OpenHelpPagesAndClose) {
    menu->ToggleMenu();
    EXPECT_TRUE(menu->menuContent->activeSelf());
    EXPECT_EQ(menu->menuToggle->sprite->path, "UI/menu_open");
    EXPECT_FLOAT_EQ(eng::RectOf(menu->gameObject())->width(), 120.f);
    EXPECT_FALSE(menu->helpContent->activeSelf());

    // Help opens on page 0, and a page change shows one page and hides the one before it.
    menu->ShowHelp();
    EXPECT_TRUE(menu->helpContent->activeSelf());
    EXPECT_TRUE(menu->helpPages[0]->activeSelf());
    EXPECT_FALSE(menu->helpPages[1]->activeSelf());
    EXPECT_FALSE(menu->helpPages[2]->activeSelf());
    // Goes through the table of methods by name, with the page number as its argument. Renaming a
    // method there breaks such calls at run time, not when compiling.
    EXPECT_TRUE(menu->Methods()->Invoke(*menu, "SetHelpPage", 2));
    EXPECT_FALSE(menu->helpPages[0]->activeSelf());
    EXPECT_TRUE(menu->helpPages[2]->activeSelf());

    // Toggled while a help page is open: closing the menu has to close the help as well.
    EXPECT_TRUE(menu->Methods()->Invoke(*menu, "ToggleMenu"));
    EXPECT_FALSE(menu->menuContent->activeSelf());
    EXPECT_FALSE(menu->helpContent->activeSelf());
    EXPECT_EQ(menu->menuToggle->sprite->path, "UI/menu_closed");
    EXPECT_FLOAT_EQ(eng::RectOf(menu->gameObject())->height(), 60.f);

    menu->SetToggle(true);
    EXPECT_TRUE(menu->menuContent->activeSelf());
    menu->SetToggle(true);  // setting, not flipping
    EXPECT_TRUE(menu->menuContent->activeSelf());
}

// Checks that the marker follows the pointer in the world and that its picture and tint change
// together.
TEST(SpriteMouseFollowingTest, FollowsThePointerAndSwapsPictures) {
    eng::TestDriver driver;
    eng::Resources::AddSprite("Pointer/default");
    eng::Resources::AddSprite("Pointer/egg");
    eng::GameObject* camGo = eng::GameObject::Create("Main Camera");
    // An orthographic camera's rays are parallel, so the marker keeps the pointer's x and y at any
    // depth. Starting at z -10, 5 units along the ray is z -5.
    camGo->transform().SetLocalPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<eng::Camera>();
    cam->orthographicSize = 5.4f;
    eng::GameObject* marker = eng::GameObject::Create("Pointer");
    auto* follow = marker->AddComponent<SpriteMouseFollowing>();
    follow->camtarget = cam;
    follow->image = marker->AddComponent<eng::SpriteRenderer>();
    follow->defaultPointer = eng::Resources::LoadSprite("Pointer/default");
    // Registered as soon as the component is added, before any frame has run.
    EXPECT_EQ(SpriteMouseFollowing::instant.get(), follow);

    driver.MoveTo({2, -1});
    driver.Frame();
    const eng::Vec3 p = marker->transform().position();
    EXPECT_NEAR(p.x, 2.f, 1e-4f);
    EXPECT_NEAR(p.y, -1.f, 1e-4f);
    EXPECT_NEAR(p.z, -5.f, 1e-4f);  // 5 units along the ray from the camera

    follow->SetSpriteWithColor(eng::Resources::LoadSprite("Pointer/egg"), {1, 0, 0, 0.5f});
    EXPECT_EQ(follow->image->sprite->path, "Pointer/egg");
    EXPECT_EQ(follow->image->color, (eng::Color{1, 0, 0, 0.5f}));
    // Setting a picture without a colour resets the tint to white; otherwise the half-clear red
    // from the call before would stay.
    follow->SetSprite(eng::Resources::LoadSprite("Pointer/egg"));
    EXPECT_EQ(follow->image->color, eng::Color::White());
    // Hiding makes the colour clear and returns to the default picture, so the renderer still has
    // a sprite.
    follow->HideSprite();
    EXPECT_EQ(follow->image->sprite->path, "Pointer/default");
    EXPECT_EQ(follow->image->color, eng::Color::Clear());
    eng::Resources::Clear();
}

}  // namespace

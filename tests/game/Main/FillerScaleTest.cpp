/*
 * Checks how FillerScale fits the camera, the background filler, its mask and the loading screen
 * to the window's shape. Build sets up a small scene for a given window size, and the first frame
 * afterwards does the fitting, so changes to the starting values belong before that frame. The
 * table test compares the results for four screen shapes. The other tests cover the width of the
 * loading panels, a second FillerScale, and a scene change that the first one survives.
 */
#include "game/Main/FillerScale/FillerScale.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/render.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Main/LoadBlockControl.h"

namespace {

// One screen size and the values expected after the first frame. In each row loadWidth is 2048
// times the mask's x scale: 1.25 gives 2560 and 1 gives 2048.
struct Fit {
    const char* name;
    int w, h;
    float camera;
    eng::Vec2 filler;
    eng::Vec3 mask;
    float loadWidth;
};

// Filler 20.48 x 10.8, mask scale (1.25, 0.9, 1), camera 5.4.
class FillerScaleTest : public ::testing::TestWithParam<Fit> {
protected:
    // The tests call this themselves instead of using SetUp, because the window size differs from
    // test to test and goes into the driver's constructor.
    void Build(int w, int h) {
        driver = std::make_unique<eng::TestDriver>(1.f / 64.f, w, h);
        eng::GameObject* camGo = eng::GameObject::Create("Main Camera");
        camGo->transform().SetLocalPosition({0, 0, -10});
        cam = camGo->AddComponent<eng::Camera>();
        cam->orthographicSize = 5.4f;

        eng::GameObject* canvas = eng::NewUiObject("LoadCanvas");
        canvas->AddComponent<eng::Canvas>();
        load = canvas->AddComponent<LoadBlockControl>();
        for (const char* n : {"Saving", "Bar", "Stall"}) {
            eng::GameObject* p = eng::NewUiObject(n, &canvas->transform());
            // The panels start at 1280 x 720, so a later width of 2048 can only come from the
            // fitting, while the height has to stay as it is.
            eng::RectOf(p)->SetSizeDelta({1280, 720});
            load->loadStyle.push_back(p->AddComponent<eng::CanvasGroup>());
        }
        // Set by hand only if the component hasn't registered itself by now, so an instance that
        // is already there is kept.
        if (!LoadBlockControl::instance) LoadBlockControl::instance = load;

        fitGo = eng::GameObject::Create("ScreenFit");
        fit = fitGo->AddComponent<FillerScale>();
        filler = eng::GameObject::Create("Filler", &fitGo->transform())->AddComponent<eng::SpriteRenderer>();
        filler->size = {20.48f, 10.8f};
        fit->filler = filler;
        eng::GameObject* mask = eng::GameObject::Create("Mask", &fitGo->transform());
        mask->transform().SetLocalScale({1.25f, 0.9f, 1});
        fit->fillerMask = &mask->transform();
    }
    std::unique_ptr<eng::TestDriver> driver;
    eng::Camera* cam = nullptr;
    LoadBlockControl* load = nullptr;
    eng::GameObject* fitGo = nullptr;
    FillerScale* fit = nullptr;
    eng::SpriteRenderer* filler = nullptr;
};

TEST_P(FillerScaleTest, FitsCameraFillerAndMask) {
    const Fit& f = GetParam();
    Build(f.w, f.h);
    driver->Frame();
    EXPECT_EQ(FillerScale::instance.get(), fit);
    EXPECT_FLOAT_EQ(cam->orthographicSize, f.camera);
    EXPECT_FLOAT_EQ(filler->size.x, f.filler.x);
    EXPECT_FLOAT_EQ(filler->size.y, f.filler.y);
    EXPECT_FLOAT_EQ(fit->fillerMask->localScale().x, f.mask.x);
    EXPECT_FLOAT_EQ(fit->fillerMask->localScale().y, f.mask.y);
    EXPECT_FLOAT_EQ(fit->fillerMask->localScale().z, f.mask.z);
    EXPECT_FLOAT_EQ(fit->GetXSize(), f.loadWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FillerScaleTest,
    ::testing::Values(
        // 16:9 changes nothing but still sizes the loading screen.
        Fit{"Wide16x9", 1280, 720, 5.4f, {20.48f, 10.8f}, {1.25f, 0.9f, 1}, 2560},
        // 4:3: fixRatio 0.75.
        Fit{"Narrow4x3", 960, 720, 7.2f, {20.48f, 14.4f}, {1, 0.675f, 1}, 2048},
        // 18:9 is still inside the supported range.
        Fit{"Wide18x9", 1440, 720, 5.4f, {20.48f, 10.8f}, {1.25f, 0.9f, 1}, 2560},
        // 19.5:9: fixRatio 1.0833333, filler 1.625 times as wide.
        Fit{"Wider19_5x9", 1560, 720, 5.4f, {33.28f, 10.8f}, {1, 0.9f, 1}, 2048}),
    [](const ::testing::TestParamInfo<Fit>& info) { return std::string(info.param.name); });

// These tests use TEST_F and so have no parameter: GetParam must not be called in them, and the
// size goes straight to Build.
class FillerScaleLifeTest : public FillerScaleTest {};

TEST_F(FillerScaleLifeTest, LoadingScreenTakesTheMaskWidth) {
    Build(960, 720);
    driver->Frame();
    for (eng::CanvasGroup* panel : load->loadStyle) {
        EXPECT_FLOAT_EQ(eng::RectOf(panel->gameObject())->width(), 2048.f) << panel->gameObject()->name;
        EXPECT_FLOAT_EQ(eng::RectOf(panel->gameObject())->height(), 720.f);
    }
}

// The first fit leaves the camera at 7.2. Setting it to 3 afterwards makes any fitting by the
// second object visible, and the exact comparison shows that nobody wrote to it.
TEST_F(FillerScaleLifeTest, SecondOneDestroysItselfAndFitsNothing) {
    Build(960, 720);
    driver->Frame();
    cam->orthographicSize = 3;
    eng::GameObject* other = eng::GameObject::Create("ScreenFit2");
    other->AddComponent<FillerScale>();
    driver->Frames(2);
    EXPECT_FALSE(driver->Exists("ScreenFit2"));
    EXPECT_EQ(FillerScale::instance.get(), fit);
    EXPECT_EQ(cam->orthographicSize, 3.f);
}

TEST_F(FillerScaleLifeTest, KeptAcrossScenesAndFitsEachNewCamera) {
    Build(960, 720);
    // One root for what the scene change unloads.
    eng::GameObject* stage = eng::GameObject::Create("Stage");
    // The camera and the loading screen go with the old scene. The ScreenFit object stays outside
    // this root, since it is the one that has to survive.
    cam->gameObject()->transform().SetParent(&stage->transform());
    load->gameObject()->transform().SetParent(&stage->transform());
    eng::World::RegisterScene("FitNext", [](eng::Scene&) {
        eng::GameObject* c = eng::GameObject::Create("Main Camera");
        c->transform().SetLocalPosition({0, 0, -10});
        c->AddComponent<eng::Camera>()->orthographicSize = 5.4f;
    });
    driver->Frame();
    ASSERT_TRUE(driver->LoadScene("FitNext"));
    driver->Frame();
    ASSERT_TRUE(FillerScale::instance);
    EXPECT_EQ(FillerScale::instance->gameObject(), fitGo);
    eng::Camera* next = eng::Camera::main();
    ASSERT_NE(next, nullptr);
    // The new camera keeps its own size until SetFiller is called. Then 5.4 / 0.75 gives 7.2, and
    // the filler must stay at 10.8 / 0.75 = 14.4; starting from the grown size would give 19.2.
    EXPECT_FLOAT_EQ(next->orthographicSize, 5.4f);
    FillerScale::instance->SetFiller();
    EXPECT_FLOAT_EQ(next->orthographicSize, 7.2f);
    EXPECT_FLOAT_EQ(filler->size.y, 14.4f);  // from the first size, not grown twice
}

}  // namespace

// The stall display over the play area: nothing of it over a customer's order bubble, and the
// goal's text clear of the star marks on its bar, at 16:9 and 19.5:9.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/prefs.h"
#include "engine/core/render.h"
#include "engine/core/ui.h"
#include "engine/core/ui_rect.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "engine/headless/visibility.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/RequestBoxControl.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GameUIControl.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/LoadBlockControl.h"
#include "game/Main/PlayerData.h"
#include "scenes/PersistentRoot.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "tests/game/TestGlobals.h"

namespace {

using testglobals::ActiveScene;

// Two boxes are apart when a gap separates them on at least one axis. The slack lets them overlap
// by up to one pixel: with a ending at x 100, a box starting at 99.5 passes (100 <= 100.5), while
// one starting at 98 overlaps (100 > 99) unless another side separates them.
bool Apart(const eng::Rect& a, const eng::Rect& b) {
    const float slack = 1;
    return a.x + a.w <= b.x + slack || b.x + b.w <= a.x + slack || a.y + a.h <= b.y + slack || b.y + b.h <= a.y + slack;
}

// Formats a box for the failure text as (x,y wxh). The casts cut off fractions, so 12.9 is printed
// as 12 and two boxes that look flush may still differ by part of a pixel.
std::string Str(const eng::Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
           std::to_string(static_cast<int>(r.w)) + "x" + std::to_string(static_cast<int>(r.h)) + ")";
}

// A world picture's box on the screen, in the UI's pixels.
eng::Rect OnScreen(const eng::SpriteRenderer& sr) {
    // Projects two opposite corners of the picture through the main camera, so a camera must
    // exist. Rotation is not taken into account.
    eng::Camera* cam = eng::Camera::main();
    const eng::Vec3 c = sr.transform().position();
    const eng::Vec2 size = sr.DrawSize();
    const eng::Vec3 sc = sr.transform().lossyScale();
    // A mirrored picture has a negative scale; abs keeps the half size positive. A width of 2 at
    // scale -0.5 gives a half width of 0.5.
    const float hw = std::abs(size.x * sc.x) * 0.5f, hh = std::abs(size.y * sc.y) * 0.5f;
    const eng::Vec3 lo = cam->WorldToScreenPoint({c.x - hw, c.y - hh, c.z});
    const eng::Vec3 hi = cam->WorldToScreenPoint({c.x + hw, c.y + hh, c.z});
    // Taking the minimum and the absolute difference gives a proper box whichever way the screen
    // axes run.
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
}

// One stall to open: the scene's name, the index used both for its stage info and for stageSel,
// and the place ID stored in that info.
struct StallCase {
    const char* scene;
    int stall;
    int place;
};

// The parameter pairs a stall with a screen size in pixels, so every stall is checked at every
// size.
class StallDisplay : public ::testing::TestWithParam<std::tuple<StallCase, std::pair<int, int>>> {
protected:
    void SetUp() override {
        testglobals::ResetGlobals();
        eng::Prefs::Get().DeleteAll();
        RegisterAllScenes();
        eng::World::RegisterScene("DisplayBoot", [](eng::Scene&) {
            scenekit::AddCamera();
            BuildPersistentRoot();
        });
    }
    void TearDown() override { testglobals::ResetGlobals(); }
};

TEST_P(StallDisplay, LeavesTheBubblesAndTheStarMarksFree) {
    const auto [sc, size] = GetParam();
    eng::TestDriver d(1.0f / 32.0f, size.first, size.second);
    eng::Prefs::Get().SetString("Lang", "EN");
    GlobalSettings::SetLang("EN");
    ASSERT_TRUE(d.LoadScene("DisplayBoot"));
    d.Frames(2);
    PlayerData* pd = PlayerData::instance.get();
    ASSERT_TRUE(GameSystem::instance && pd);
    pd->baseTutorial = 2;
    pd->playerName = "Somchai";
    // The stall, its place and the progress are all set before GotoScene, because the scene is
    // opened from them.
    pd->GetStageInfo(sc.stall).placeID = sc.place;
    GlobalSettings::stageSel = sc.stall;
    GlobalSettings::stageID = 0;
    GameSystem::instance->GotoScene(sc.scene);
    // Arriving in the scene is not enough: the loading block must also be back at style -1 and the
    // pause lifted before the display is measured.
    ASSERT_TRUE(d.RunUntil(
        [&] { return ActiveScene() == sc.scene && LoadBlockControl::instance->blockStyle == -1 && !GlobalSettings::isPause; },
        12));
    d.Seconds(4.0f);

    GameUIControl* ui = GameplayComponent::main ? GameplayComponent::main->ui : nullptr;
    ASSERT_TRUE(ui && GameCustomer::instance);
    // The widest goal text the ladder shows: one point short of the third star.
    ASSERT_EQ(ui->starScore.size(), 3u);
    // The size check above must come first, since index 2 is read here. A third star at 300 would
    // show 299; max keeps a threshold of 0 from turning into -1.
    ui->UpdateGoal(std::max(0, ui->starScore[2] - 1));

    std::vector<std::string> faults;
    // Built after UpdateGoal, so the list holds the goal text at its widest.
    const auto items = eng::BuildUiDrawList();
    eng::Transform* places = GameCustomer::instance->customerGroup;
    for (int p = 0; p < places->childCount(); ++p) {
        auto* place = places->GetChild(p)->gameObject()->GetComponent<CustomerContoller>();
        ASSERT_TRUE(place && place->reqBox && place->reqBox->boxBG);
        const eng::Rect bubble = OnScreen(*place->reqBox->boxBG);
        for (const eng::UiDrawItem& it : items) {
            const std::string path = eng::PathOf(*it.object);
            // rfind with start position 0 can only match at the beginning, which makes this a
            // prefix test: items outside StallHud/Display/ are ignored.
            if (path.rfind("StallHud/Display/", 0) != 0) continue;
            eng::Rect r;
            if (it.kind == eng::UiDrawItem::Kind::Text) {
                // Text is measured by the extent of its letters and not by its rectangle, which
                // may be much larger; text that yields no extent is skipped.
                if (!eng::TextExtent(*it.object, r)) continue;
            } else {
                // A picture that is practically transparent hides nothing, so below an alpha of
                // 0.05 it may lie over a bubble.
                if (it.color.a < 0.05f) continue;
                r = it.drawRect;
            }
            // Overlaps are gathered instead of failing at once, so a single run names each
            // offending item and place.
            if (!Apart(r, bubble))
                faults.push_back(path + " " + Str(r) + " over the bubble of place " + std::to_string(p) + " " + Str(bubble));
        }
    }
    // The second rule is independent of the customers: the goal's letters are compared with each
    // star mark on the bar.
    eng::Rect goal;
    ASSERT_TRUE(eng::TextExtent(*ui->goalTxt->gameObject(), goal));
    for (eng::RectTransform* mark : ui->goalLine)
        if (!Apart(goal, mark->screenRect()))
            faults.push_back("the goal text " + Str(goal) + " over " + eng::PathOf(*mark->gameObject()) + " " +
                             Str(mark->screenRect()));

    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << sc.scene << " at " << size.first << "x" << size.second << ":" << all;
}

// Two stalls times two sizes give four cases. 1280x720 is 16:9 and 1560x720 is 19.5:9.
INSTANTIATE_TEST_SUITE_P(Screens, StallDisplay,
                         ::testing::Combine(::testing::Values(StallCase{"GameKanomjeen", 0, 0}, StallCase{"GameNoodle", 9, 1}),
                                            ::testing::Values(std::pair{1280, 720}, std::pair{1560, 720})),
                         [](const auto& info) {
                             // Builds names such as GameNoodle_1560x720. GoogleTest accepts only
                             // letters, digits and underscores in them, and they must be unique
                             // within the suite.
                             const auto s = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).scene) + "_" + std::to_string(s.first) + "x" +
                                    std::to_string(s.second);
                         });

}  // namespace

/*
 * SetUp wipes the globals and preferences, boots a bare scene with a camera and the long-lived
 * objects, and stops there, so that a test can still edit the profile. Open then asks for the map,
 * waits until it is ready and fills `sel` and `shop`; the helpers that read places or the strip
 * need that call first. Taps and drags are played as screen presses on the test driver, with
 * frames between them. Log checks look back to `mark`, which is set at the end of SetUp and which
 * a test may move forward.
 */
#pragma once
// The map scenes on the real scene system: the long-lived objects from a bare boot scene, then
// "MapScene" (or the tutorial map) loaded through GameSystem, with helpers to tap and drag it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/animator.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "tests/game/TestGlobals.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/LoadBlockControl.h"
#include "game/Main/PlayerData.h"
#include "game/Main/PlayerForm.h"
#include "game/Stage/MapPlace.h"
#include "game/Stage/MapTutorial.h"
#include "game/Stage/PlaceSelector.h"
#include "game/Stage/StoreShopManager.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Utility/DataControl.h"
#include "game/Utility/MessageBoxHandler.h"
#include "scenes/PersistentRoot.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace map_test {

using testglobals::ResetGlobals;
using testglobals::ActiveScene;

// Object paths run from a root object down through its children by name, so renaming any object on
// the way breaks the lookup. The message box buttons hang under GameSystem, not under a canvas of
// the map.
inline const std::string kPurchase = "ShopCanvas/Shop/Panel/Window/PurchaseBtn";
inline const std::string kNext = "ShopCanvas/Shop/Panel/Window/NextBtn";
inline const std::string kPrev = "ShopCanvas/Shop/Panel/Window/PrevBtn";
inline const std::string kClose = "ShopCanvas/Shop/Panel/Window/CloseBtn";
inline const std::string kConfirm = "GameSystem/MessageBox/Box/Window/Buttons/ConfirmBtn";
inline const std::string kCancel = "GameSystem/MessageBox/Box/Window/Buttons/CancelBtn";
inline const std::string kStep = "TutorialCanvas/Tutorial/Panel/ConverBox/Step";



struct MapTest : ::testing::Test {
    void SetUp() override {
        ResetGlobals();
        eng::Prefs::Get().DeleteAll();
        RegisterAllScenes();
        eng::World::RegisterScene("MapBoot", [](eng::Scene&) {
            scenekit::AddCamera();
            // The root is built only when neither the instance nor an object of that name exists,
            // so loading this scene again adds no second set.
            if (!GameSystem::instance && !eng::World::Get().Find("GameSystem")) BuildPersistentRoot();
        });
        ASSERT_TRUE(d.LoadScene("MapBoot"));
        d.Frames(2);
        ASSERT_TRUE(GameSystem::instance);
        ASSERT_TRUE(PlayerData::instance);
        gs = GameSystem::instance.get();
        pd = PlayerData::instance.get();
        box = gs->messageBox.get();
        ASSERT_NE(box, nullptr);
        // With 2 a request for "MapScene" gives the ordinary map; the tutorial tests set 0 before
        // opening and land in "MapScene_Tutorial".
        SetBaseTutorial(2);
        mark = d.LogMark();
    }
    void TearDown() override { ResetGlobals(); }

    // Writes the live value and the one in `curSave` together, so the two can't disagree when a
    // scene is chosen.
    void SetBaseTutorial(int step) {
        pd->baseTutorial = step;
        pd->curSave.baseTutorial = step;
    }

    // Stalls built before the map opens: {stall, place}.
    void Build(const std::vector<std::pair<int, int>>& stalls) {
        // {{2, 0}, {5, 6}} puts stall 2 on place 0 and stall 5 on place 6. Other stalls keep the
        // place they had.
        for (auto [stall, place] : stalls) pd->GetStageInfo(stall).placeID = place;
    }

    // Asks the scene system for the map (unless asked already: empty) and waits until its
    // set-up is over.
    void Open(const std::string& request = "MapScene") {
        if (!request.empty()) gs->GotoScene(request);
        // `sel` is looked up again on each poll, because the canvas exists only once the scene is
        // in. A missing canvas or selector just means waiting on, for at most 10 seconds. A failed
        // ASSERT below leaves Open, not the test that called it.
        const bool ready = d.RunUntil(
            [&] {
                const std::string name = ActiveScene();
                if (name != "MapScene" && name != "MapScene_Tutorial") return false;
                eng::GameObject* canvas = eng::World::Get().Find("MapCanvas");
                sel = canvas ? canvas->GetComponent<PlaceSelector>() : nullptr;
                return sel && !sel->isCreateList && LoadBlockControl::instance->blockStyle == -1 &&
                       !GlobalSettings::isPause;
            },
            10);
        ASSERT_TRUE(ready);
        shop = sel->shopManager;
        ASSERT_NE(shop, nullptr);
        d.Frames(16);  // the buy plate grows in
    }

    // Width of one place in canvas units. The strip moves left as the index grows: with a width of
    // 400, place 4 is centred at x = -1600.
    float W() const { return sel->objX; }
    float StripX() const { return sel->StripPosition().x; }
    MapPlace* Place(int i) const { return sel->allMapPlace[static_cast<size_t>(i)]; }
    bool PlateShown(int i) const {
        MapPlace* p = Place(i);
        return p->hasShown && p->buyPlateAnim->GetBool("isShow");
    }
    // True when the strip rests exactly on a place and that place is the centred one.
    bool RestsOnCentre() const {
        // The comparison is exact on purpose: at width 400, x = -800 gives 2 and passes if place 2
        // is centred, while -840 gives 2.1 and fails. Tests that run past an end compare within a
        // tolerance instead.
        const float p = -StripX() / W();
        return std::fmod(p, 1.0f) == 0 && static_cast<int>(p) == sel->centerPos;
    }

    // Reads the position at the moment of the call, so on a scrolling strip the tap goes to where
    // the object stands now.
    static eng::Vec2 CentreOf(eng::GameObject* go) { return eng::RectOf(go)->screenRect().Center(); }
    void TapScreen(eng::Vec2 p) {
        d.PressScreen(p);
        // Press and release each get a frame of their own, so the game sees both.
        d.Frame();
        d.Release();
        d.Frame();
    }
    void TapPlace(int i) { TapScreen(CentreOf(Place(i)->placeImg->gameObject())); }
    void TapBuyPlate(int i) { TapScreen(CentreOf(Place(i)->buyPlateAnim->gameObject())); }

    // Drags the strip by `shift` canvas units (negative: to the left); the finger moves 12 px
    // more, the part before the drag begins.
    void Drag(float shift, eng::Vec2 from = {640, 200}) {
        // The lead goes the same way as the drag. For a shift of -240 from x = 640 the finger goes
        // to 628, then in six steps of 40 down to 388.
        const float lead = shift < 0 ? -12.f : 12.f;
        d.PressScreen(from);
        d.Frame();
        d.MoveScreen({from.x + lead, from.y});
        d.Frame();
        const int steps = 6;
        for (int i = 1; i <= steps; ++i) {
            d.MoveScreen({from.x + lead + shift * static_cast<float>(i) / steps, from.y});
            d.Frame();
        }
        d.Release();
        d.Frame();
    }
    // Enough for the scroll to a place, which takes a fifth of a second. A strip pulled past an
    // end needs longer, and those tests wait 2 seconds or more.
    void Settle() { d.Seconds(0.5f); }

    bool Logged(const std::string& line) const {
        for (const auto& l : d.LogSince(mark))
            if (l == line) return true;
        return false;
    }
    std::string TextOf(const std::string& path) const {
        eng::GameObject* go = d.Find(path);
        auto* t = go ? go->GetComponent<eng::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    bool PanelShown(eng::CanvasGroup* g) const { return g && g->alpha == 1 && g->interactable && g->blocksRaycasts; }
    // Not the opposite of PanelShown: a panel halfway through a fade is neither, and a null group
    // fails both.
    bool PanelHidden(eng::CanvasGroup* g) const { return g && g->alpha == 0 && !g->interactable; }
    PlayerForm OnDisk() const { return DataControl<PlayerForm>::Load("Kaloma.klx", PlayerForm()); }

    eng::TestDriver d;
    GameSystem* gs = nullptr;
    PlayerData* pd = nullptr;
    MessageBoxHandler* box = nullptr;
    // Null until Open, which finds the pair anew each time a map is loaded.
    PlaceSelector* sel = nullptr;
    StoreShopManager* shop = nullptr;
    size_t mark = 0;
};

}  // namespace map_test

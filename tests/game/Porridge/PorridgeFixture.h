#pragma once
// The congee scenes opened at a stage, with the long-lived objects, and the stall's hands for
// the scripted player: it reads each awaited dish off the order pictures and fills the three
// cups like a person, one tray item dragged at a time.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "../Player/ScriptedPlayer.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PlayerData.h"
#include "game/Porridge/GamePorridgeMain.h"
#include "game/Porridge/PorridgeCup.h"
#include "game/Porridge/PorridgePicker.h"
#include "scenes/Scenes.h"
#include "scenes/parts/PorridgeStall.h"
#include "tests/game/StallKit/StallKit.h"
#include "tests/game/TestGlobals.h"

void RegisterScene_GamePorridge();

namespace pc {

using testglobals::ActiveScene;
using testglobals::ResetGlobals;

using namespace porridgescene;
using eng::Vec2;
using C = PorridgeCup;

struct PorridgeTest : stallkit::StallTest {
    void SetUp() override {
        StallTest::SetUp();
        RegisterScene_GamePorridge();
    }

    // Loads the play or lesson scene at a stage; the set-up has not run yet.
    void Open(int stage, bool lesson = false, const std::string& lang = "TH") {
        StallTest::Open(PorridgeDef(), stage, lesson, lang);
        ASSERT_TRUE(GamePorridgeMain::main);
        ctrl = GamePorridgeMain::main.get();
    }
    // The set-up and the opening: play has begun.
    void OpenPlaying(int stage) {
        StallTest::OpenPlaying(PorridgeDef(), stage);
        ctrl = GamePorridgeMain::main.get();
    }

    PorridgeCup* Cup(int i) const { return ctrl->porridgeCup[static_cast<size_t>(i)]; }
    std::string Code(int i) const { return Cup(i)->cup->selfText; }
    // Drags tray item n onto cup i; the drop lands in the frame after.
    void Put(int n, int i = 0) {
        d.DragWorld(TrayPos(n), CupPos(i), 8);
        d.Frame();
    }

    GamePorridgeMain* ctrl = nullptr;
};

// Each menu's tray items in the order the hands put them in.
inline const std::map<int, std::vector<int>>& Recipes() {
    static const std::map<int, std::vector<int>> r = {
        {0, {C::Rice}},
        {1, {C::Rice, C::Soup, C::Fish, C::Radish, C::Coriander}},
        {2, {C::Congee, C::MincedPork, C::Egg, C::Ginger, C::Coriander}},
        {3, {C::Congee, C::Chicken, C::Egg, C::Ginger, C::Coriander}},
        {4, {C::Congee, C::Shrimp, C::Egg, C::Ginger, C::Coriander}},
        {5, {C::Soup, C::MincedPork, C::BloodPudding, C::PorkOrgans, C::GourdLeaves}},
    };
    return r;
}

// The stall's hands: serve what is finished to whoever waits for it, go on with the cups already
// started, and start a cup for every awaited dish no cup is meant for yet.
class PorridgeHands : public player::StallHands {
public:
    int binned = 0;
    std::array<int, kCups> target{-1, -1, -1};  // the menu each cup is being made for

    static int MenuOfPicture(const std::string& path) {
        const StallDef& def = PorridgeDef();
        for (size_t m = 0; m < def.menus.size(); ++m)
            if (def.OrderPicture(static_cast<int>(m)) == path) return static_cast<int>(m);
        return -1;
    }
    static int MenuOfCode(const std::string& code) {
        const auto& menus = PorridgeDef().menus;
        for (size_t m = 0; m < menus.size(); ++m)
            if (menus[m].code == code) return static_cast<int>(m);
        return -1;
    }

    bool Act(player::ScriptedPlayer& p, const std::vector<player::PlaceView>& places) override {
        GamePorridgeMain* stall = GamePorridgeMain::main.get();
        if (!stall || !p.CarriesNothing()) return false;
        const auto urgent = player::ScriptedPlayer::ByUrgency(places);
        for (int c = 0; c < kCups; ++c)
            if (stall->porridgeCup[static_cast<size_t>(c)]->curMenu == C::kEmpty) target[static_cast<size_t>(c)] = -1;

        // 1. A finished cup goes to the least patient customer who waits for it, or into the bin.
        for (int c = 0; c < kCups; ++c) {
            const int m = MenuOfCode(stall->porridgeCup[static_cast<size_t>(c)]->cup->selfText);
            const int t = target[static_cast<size_t>(c)];
            if (m < 0 || (t >= 0 && t != m)) continue;
            for (const auto* v : urgent)
                for (const auto& pic : v->awaited)
                    if (MenuOfPicture(pic) == m) {
                        p.Drag(CupPos(c), v->pos);
                        return true;
                    }
            ++binned;
            p.Drag(CupPos(c), kBinPos);
            return true;
        }
        // 2. What is awaited and not yet covered by a cup.
        std::map<int, int> missing;
        for (const auto* v : urgent)
            for (const auto& pic : v->awaited) ++missing[MenuOfPicture(pic)];
        for (int t : target)
            if (t >= 0) --missing[t];
        // A cup whose dish nobody waits for any more is emptied.
        for (int c = 0; c < kCups; ++c) {
            const int t = target[static_cast<size_t>(c)];
            if (t < 0 || missing[t] >= 0) continue;
            ++missing[t];
            target[static_cast<size_t>(c)] = -1;
            ++binned;
            p.Drag(CupPos(c), kBinPos);
            return true;
        }
        // 3. The next ingredient of a cup being made.
        for (int c = 0; c < kCups; ++c)
            if (Next(stall, c) >= 0) {
                p.Drag(TrayPos(Next(stall, c)), CupPos(c));
                return true;
            }
        // 4. A new cup for the most urgent dish not covered yet.
        for (const auto* v : urgent)
            for (const auto& pic : v->awaited) {
                const int m = MenuOfPicture(pic);
                if (missing[m] <= 0) continue;
                for (int c = 0; c < kCups; ++c)
                    if (target[static_cast<size_t>(c)] < 0 && stall->porridgeCup[static_cast<size_t>(c)]->curMenu == C::kEmpty) {
                        target[static_cast<size_t>(c)] = m;
                        p.Drag(TrayPos(Next(stall, c)), CupPos(c));
                        return true;
                    }
                return false;
            }
        return false;
    }

private:
    int Next(GamePorridgeMain* stall, int c) const {
        const int t = target[static_cast<size_t>(c)];
        if (t < 0) return -1;
        PorridgeCup* cup = stall->porridgeCup[static_cast<size_t>(c)];
        for (int n : Recipes().at(t))
            if (!cup->CheckAddIngre(n)) return n;
        return -1;
    }
};

}  // namespace pc

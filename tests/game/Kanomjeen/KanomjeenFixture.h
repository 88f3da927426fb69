#pragma once
// The khanom chin scenes opened at a stage, with the long-lived objects, and the stall's hands
// for the scripted player: it reads the curry off each awaited order picture and works the shelf
// and the three plates like a person, one press or drag at a time.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../Player/ScriptedPlayer.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "tests/game/TestGlobals.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Kanomjeen/GameKanomjeenMain.h"
#include "game/Kanomjeen/KanomjeenDish.h"
#include "game/Kanomjeen/KanomjeenPicker.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PlayerData.h"
#include "game/Utility/UtilityScript.h"
#include "scenes/Scenes.h"
#include "scenes/parts/KanomjeenStall.h"
#include "tests/game/StallKit/StallKit.h"

void RegisterScene_GameKanomjeen();

namespace kj {

using testglobals::ResetGlobals;
using testglobals::ActiveScene;

using namespace kanomjeenscene;
using eng::Vec2;

inline const std::string kEmpty = KanomjeenDish::EmptyCode();

inline int CountSound(const std::vector<std::string>& played, const std::string& key) {
    int n = 0;
    for (const auto& p : played)
        if (p.ends_with("_" + key)) ++n;
    return n;
}

struct KanomjeenTest : stallkit::StallTest {
    void SetUp() override {
        StallTest::SetUp();
        RegisterScene_GameKanomjeen();
    }

    // Loads the play or lesson scene at a stage; the set-up has not run yet.
    void Open(int stage, bool lesson = false, const std::string& lang = "TH") {
        StallTest::Open(KanomjeenDef(), stage, lesson, lang);
        ASSERT_TRUE(GameKanomjeenMain::main);
        ctrl = GameKanomjeenMain::main.get();
    }
    // The set-up and the opening: play has begun.
    void OpenPlaying(int stage) {
        StallTest::OpenPlaying(KanomjeenDef(), stage);
        ctrl = GameKanomjeenMain::main.get();
    }

    InteractListener* Plate(int i) const {
        return ctrl->kanomjeenDish->dishGroup->GetChild(i)->gameObject()->GetComponent<InteractListener>();
    }
    std::string Code(int i) const { return Plate(i)->selfText; }
    void Press(int shelfItem) { d.TapAt(ShelfPos(shelfItem)); }

    GameKanomjeenMain* ctrl = nullptr;
};

// The stall's hands: finish what is on the plates, serve it to whoever waits for it, and start
// new plates for the dishes no plate is meant for yet.
class KanomjeenHands : public player::StallHands {
public:
    int binned = 0;

    // The menu an order picture shows; the curry index is the menu index.
    static int CurryOfPicture(const std::string& path) {
        const StallDef& def = KanomjeenDef();
        for (size_t m = 0; m < def.menus.size(); ++m)
            if (def.OrderPicture(static_cast<int>(m)) == path) return static_cast<int>(m);
        return -1;
    }

    bool Act(player::ScriptedPlayer& p, const std::vector<player::PlaceView>& places) override {
        GameKanomjeenMain* stall = GameKanomjeenMain::main.get();
        if (!stall || !p.CarriesNothing()) return false;
        KanomjeenDish* dishes = stall->kanomjeenDish;
        const auto urgent = player::ScriptedPlayer::ByUrgency(places);

        // Dishes awaited per curry.
        std::map<int, int> wanted;
        for (const auto* v : urgent)
            for (const auto& pic : v->awaited) ++wanted[CurryOfPicture(pic)];

        struct PlateView {
            int index, step, curry;
            std::vector<std::string> f;
        };
        std::vector<PlateView> plates;
        for (int i = 0; i < dishes->dishGroup->childCount() && i < 3; ++i) {
            auto* l = dishes->dishGroup->GetChild(i)->gameObject()->GetComponent<InteractListener>();
            auto f = UtilityScript::UnpackString(l->selfText, "|");
            const int step = KanomjeenDish::DishStep(l->selfText);
            const int curry = step >= 2 && f.size() > 2 ? std::stoi(f[2]) : -1;
            plates.push_back({i, step, curry, f});
        }

        // 1. A finished plate goes to the least patient customer who waits for it; one that
        // nobody waits for any more goes into the bin.
        for (const auto& pl : plates) {
            if (pl.step != 5) continue;
            for (const auto* v : urgent)
                for (const auto& pic : v->awaited)
                    if (CurryOfPicture(pic) == pl.curry) {
                        p.Drag(PlatePos(pl.index), v->pos);
                        return true;
                    }
        }
        // Plates with a curry, per curry, against what is awaited; extra ones are binned.
        std::map<int, int> onPlates;
        for (const auto& pl : plates)
            if (pl.curry >= 0) ++onPlates[pl.curry];
        for (const auto& pl : plates) {
            if (pl.curry < 0 || onPlates[pl.curry] <= wanted[pl.curry]) continue;
            ++binned;
            p.Drag(PlatePos(pl.index), kBinPos);
            return true;
        }
        // 2. Toppings, vegetables, curry, in that order: the furthest plates first.
        for (const auto& pl : plates)
            if (pl.step == 4) {
                p.Tap(ShelfPos(pl.f.size() > 4 && pl.f[4] == "egg" ? 9 : 10));
                return true;
            }
        for (const auto& pl : plates)
            if (pl.step == 3) {
                p.Tap(ShelfPos(10));
                return true;
            }
        for (const auto& pl : plates)
            if (pl.step == 2) {
                p.Tap(ShelfPos(8));
                return true;
            }
        // A plate with noodles gets the curry that is awaited most and least covered.
        std::map<int, int> missing;
        for (const auto& [curry, n] : wanted) missing[curry] = n - onPlates[curry];
        int noodles = 0;
        for (const auto& pl : plates) noodles += pl.step == 1 ? 1 : 0;
        for (const auto* v : urgent)
            for (const auto& pic : v->awaited) {
                const int c = CurryOfPicture(pic);
                if (missing[c] > 0 && noodles > 0) {
                    p.Tap(ShelfPos(c));
                    return true;
                }
            }
        int uncovered = 0;
        for (const auto& [curry, n] : missing) uncovered += std::max(0, n);
        if (uncovered > noodles)
            for (const auto& pl : plates)
                if (pl.step == 0) {
                    p.Tap(ShelfPos(7));
                    return true;
                }
        return false;
    }
};

}  // namespace kj

#pragma once
// The noodle scenes opened at a stage, with the long-lived objects, and the stall's hands for
// the scripted player: it reads the dish off each awaited order picture and works the pot, the
// bowl and the plates like a person, one tap or drag at a time.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PlayerData.h"
#include "game/Noodle/GameNoodleMain.h"
#include "game/Noodle/NoodleDish.h"
#include "game/Noodle/NoodleIngre.h"
#include "scenes/Scenes.h"
#include "scenes/parts/NoodleStall.h"
#include "game/Gameplay/StallDef.h"
#include "tests/game/StallKit/StallKit.h"
#include "tests/game/TestGlobals.h"

void RegisterScene_GameNoodle();

namespace nd {

using testglobals::ActiveScene;
using testglobals::ResetGlobals;

using namespace noodlescene;
using eng::Vec2;

struct NoodleTest : stallkit::StallTest {
    void SetUp() override {
        StallTest::SetUp();
        RegisterScene_GameNoodle();
    }

    // Loads the play or lesson scene at a stage; the set-up has not run yet.
    void Open(int stage, bool lesson = false, const std::string& lang = "TH") {
        StallTest::Open(NoodleDef(), stage, lesson, lang);
        ASSERT_TRUE(GameNoodleMain::main);
        ctrl = GameNoodleMain::main.get();
        st = ctrl->noodleIngre;
    }
    void OpenPlaying(int stage) {
        Open(stage);
        ASSERT_TRUE(d.RunUntil([&] { return gc->blocker && !gc->blocker->activeSelf() && eng::Time::time() > 1; }, 8));
        d.TakeSounds();
    }

    InteractListener* Plate(int i) const { return ctrl->noodleDish->Plate(i); }
    std::string Bowl() const { return st->bowl->selfText; }
    void Tap(int ingredient) { d.TapAt(IngredientPos(ingredient)); }
    void TapPot(int times = 1) {
        for (int i = 0; i < times; ++i) d.TapAt(kPotPos);
    }
    void DragOnBowl(int ingredient) {
        d.DragWorld(IngredientPos(ingredient), kBowlPos);
        d.Frame();
    }
    // Taps the pot part of a recipe in, blanches it and waits for the transfer.
    void Blanch(const std::vector<int>& potPart) {
        for (int i : potPart) Tap(i);
        TapPot(5);
        d.Seconds(1.6f);
    }
    bool Logged(const std::string& line, size_t mark) const {
        for (const auto& l : d.LogSince(mark))
            if (l == line) return true;
        return false;
    }

    GameNoodleMain* ctrl = nullptr;
    NoodleIngre* st = nullptr;
};

// A recipe split the way it is made.
struct Making {
    std::vector<int> pot, toppings;
    int soup = 19;
};

inline Making MakingOf(int menu) {
    Making m;
    const std::vector<int>& r = NoodleIngre::Recipes()[static_cast<size_t>(menu)];
    for (int i : r) {
        if (i < NoodleIngre::kPotSlots) m.pot.push_back(i);
        else if (i >= 18) m.soup = i;
        else m.toppings.push_back(i);
    }
    return m;
}

// The stall's hands: serve plated bowls to whoever waits for them, plate a closed bowl, finish
// the bowl in hand, and start the next bowl for the dish least covered.
class NoodleHands : public player::StallHands {
public:
    static constexpr const char* kOrderPicture = "Noodle/requestMenu/";
    int binned = 0;
    int target = -1;  // the menu the pot and the bowl are making

    static int MenuOfPicture(const std::string& path) {
        const std::string head = kOrderPicture;
        if (path.rfind(head, 0) != 0) return -1;
        return std::stoi(path.substr(head.size()));
    }
    static int MenuOfCode(const std::string& bowl) {
        const auto& codes = NoodleIngre::BowlCodes();
        auto it = std::find(codes.begin(), codes.end(), bowl);
        return it == codes.end() ? -1 : static_cast<int>(it - codes.begin());
    }

    bool Act(player::ScriptedPlayer& p, const std::vector<player::PlaceView>& places) override {
        GameNoodleMain* stall = GameNoodleMain::main.get();
        if (!stall || !p.CarriesNothing()) return false;
        NoodleIngre* st = stall->noodleIngre;
        NoodleDish* dishes = stall->noodleDish;
        const auto urgent = player::ScriptedPlayer::ByUrgency(places);

        std::map<int, int> wanted;
        for (const auto* v : urgent)
            for (const auto& pic : v->awaited) ++wanted[MenuOfPicture(pic)];

        // 1. Plated bowls go to the least patient customer waiting for them; a failed bowl goes
        // into the bin, a lucky one to whoever waits longest.
        std::map<int, int> onPlates;
        int freePlate = -1;
        for (int i = 0; i < 3; ++i) {
            const std::string code = dishes->Plate(i)->selfText;
            if (code == "Dish") {
                if (freePlate < 0) freePlate = i;
                continue;
            }
            const std::string bowl = code.substr(5);
            if (bowl == NoodleDef().wildCode) {
                ++binned;
                p.Drag(PlatePos(i), kBinPos);
                return true;
            }
            if (bowl == NoodleDef().specialCode && !urgent.empty()) {
                p.Drag(PlatePos(i), urgent.front()->pos);
                return true;
            }
            const int m = MenuOfCode(bowl);
            for (const auto* v : urgent)
                for (const auto& pic : v->awaited)
                    if (MenuOfPicture(pic) == m) {
                        p.Drag(PlatePos(i), v->pos);
                        return true;
                    }
            ++onPlates[m];
        }
        // Plates nobody waits for any more make room when all three are taken.
        if (freePlate < 0)
            for (int i = 0; i < 3; ++i) {
                const int m = MenuOfCode(dishes->Plate(i)->selfText.substr(5));
                if (onPlates[m] > wanted[m]) {
                    ++binned;
                    p.Drag(PlatePos(i), kBinPos);
                    return true;
                }
            }

        // 2. The bowl: plate it when closed, finish it when open.
        const std::string bowl = st->bowl->selfText;
        if (bowl != "Bowl" && bowl != "Prepare") {
            if (freePlate < 0) return false;
            p.Drag(kBowlPos, PlatePos(freePlate));
            target = -1;
            return true;
        }
        if (bowl == "Prepare") {
            if (target < 0) {  // not ours: throw it away
                ++binned;
                p.Drag(kBowlPos, kBinPos);
                return true;
            }
            const Making mk = MakingOf(target);
            for (int t : mk.toppings)
                if (!st->bowlAdd[static_cast<size_t>(t)]) {
                    p.Drag(IngredientPos(t), kBowlPos);
                    return true;
                }
            p.Drag(IngredientPos(mk.soup), kBowlPos);
            return true;
        }
        if (st->isTransfer) return false;

        // 3. The pot, for the dish most urgently awaited and least covered.
        if (target < 0) {
            for (const auto* v : urgent)
                for (const auto& pic : v->awaited) {
                    const int m = MenuOfPicture(pic);
                    if (target < 0 && wanted[m] > onPlates[m]) target = m;
                }
            if (target < 0) return false;
        }
        const Making mk = MakingOf(target);
        for (int i = 0; i < NoodleIngre::kPotSlots; ++i) {
            const bool in = st->potAdd[static_cast<size_t>(i)];
            const bool needed = std::find(mk.pot.begin(), mk.pot.end(), i) != mk.pot.end();
            if (in && !needed) {  // not what this dish needs: empty the pot into the bin
                ++binned;
                p.Drag(kPotPos, kBinPos);
                return true;
            }
        }
        for (int i : mk.pot)
            if (!st->potAdd[static_cast<size_t>(i)]) {
                p.Tap(IngredientPos(i));
                return true;
            }
        p.Tap(kPotPos);
        return true;
    }
};

}  // namespace nd

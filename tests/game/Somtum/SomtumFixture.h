/*
 * Lets tests work the som tum stall by hand or leave it to a scripted player. SomtumTest opens a
 * stage, keeps the stall's controller in ctrl and turns ingredient numbers, plates and the mortar
 * into taps and drags, so a stage must be open before its helpers are used. SomtumHands keeps no
 * plan between calls: each time it reads the orders, plates, grill, steamer and mortar afresh and
 * makes at most one move. Both rely on Recipe for what belongs in a salad.
 */
#pragma once
// The som tum scenes opened at a stage, with the long-lived objects, and the stall's hands for
// the scripted player: it reads each awaited order picture, grills and steams what is awaited,
// pounds the salads ingredient by ingredient, plates and serves them like a person, one press or
// drag at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../Player/ScriptedPlayer.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PlayerData.h"
#include "game/Somtum/GameSomtumMain.h"
#include "game/Somtum/SomtumDish.h"
#include "game/Somtum/SomtumMortar.h"
#include "game/Somtum/SomtumRice.h"
#include "game/Somtum/SomtumStove.h"
#include "game/Somtum/StoveSlot.h"
#include "scenes/parts/SomtumStall.h"
#include "tests/game/StallKit/StallKit.h"

// Declared outside st, because the function SetUp calls is a global one; inside the namespace this
// would name a different function.
void RegisterScene_GameSomtum();

namespace st {

using namespace somtumscene;
using eng::Vec2;

// Counts the played names ending in an underscore and the key. For the key tap, ui_tap counts but
// ui_doubletap does not.
inline int CountSound(const std::vector<std::string>& played, const std::string& key) {
    int n = 0;
    for (const auto& p : played)
        if (p.ends_with("_" + key)) ++n;
    return n;
}

// A salad's ingredients: base A = {6, 7, 8, 10}, base B = {5, 6, 7, 10}.
inline std::vector<int> Recipe(int salad) {
    // Valid for salads 0 to 9 only: 0 to 3 use base A and 4 to 9 base B, each with at most one
    // extra, where -1 means none. Salad 1 gives {6, 7, 8, 10, 3}; salad 7 reads extraB[3], which
    // is -1, and stays plain base B.
    const std::vector<int> a = {6, 7, 8, 10}, b = {5, 6, 7, 10};
    const int extraA[] = {-1, 3, 0, 11};
    const int extraB[] = {2, 12, 9, -1, 4, 1};
    std::vector<int> r = salad < 4 ? a : b;
    const int extra = salad < 4 ? extraA[salad] : extraB[salad - 4];
    if (extra >= 0) r.push_back(extra);
    return r;
}

// The scene is registered in SetUp, before any Open. ctrl is null until a stage has been opened,
// and the accessors below go through it without a check.
struct SomtumTest : stallkit::StallTest {
    void SetUp() override {
        StallTest::SetUp();
        RegisterScene_GameSomtum();
    }
    // The ASSERT leaves only this function, not the test that called it. If the controller is
    // missing, the failure is recorded, ctrl is not set and the test carries on.
    void Open(int stage, bool lesson = false, const std::string& lang = "TH") {
        StallTest::Open(SomtumDef(), stage, lesson, lang);
        ASSERT_TRUE(GameSomtumMain::main);
        ctrl = GameSomtumMain::main.get();
    }
    void OpenPlaying(int stage) {
        StallTest::OpenPlaying(SomtumDef(), stage);
        ctrl = GameSomtumMain::main.get();
    }
    SomtumMortar* Mortar() const { return ctrl->somtumMortar; }
    SomtumStove* Stove() const { return ctrl->somtumStove; }
    SomtumRice* Rice() const { return ctrl->somtumRice; }
    // Plates are the children of dishGroup in order, so i must be below their number.
    InteractListener* Plate(int i) const {
        return ctrl->somtumDish->dishGroup->GetChild(i)->gameObject()->GetComponent<InteractListener>();
    }
    StoveSlot* Slot(int i) const { return Stove()->stoveSlot[static_cast<size_t>(i)]; }
    void Add(int ingredient) { d.TapAt(IngredientPos(ingredient)); }
    void Pound(int times = 1) {
        for (int i = 0; i < times; ++i) d.TapAt(kMortarPos);
    }
    // Lifts what lies at from and lets it go over to (the drop lands in the frame after).
    void Drag(Vec2 from, Vec2 to) {
        d.DragWorld(from, to, 8);
        d.Frame();
    }
    // Waits for the mortar's animations, then carries it.
    void DragMortar(Vec2 to) {
        // The result of the wait is not looked at: if the mortar is still animating at the limit,
        // the drag is tried all the same.
        d.RunUntil([&] { return !Mortar()->isAnim; }, 1);
        Drag(kMortarPos, to);
    }
    // Compares whole lines, so a message that merely contains the text does not count.
    bool Logged(size_t mark, const std::string& line) const {
        const std::vector<std::string> log = d.LogSince(mark);
        return std::find(log.begin(), log.end(), line) != log.end();
    }

    GameSomtumMain* ctrl = nullptr;
};

// The stall's hands.
class SomtumHands : public player::StallHands {
public:
    // Menu indices fall into three ranges that the steps below rely on: 0 to 9 are salads, 10 to
    // 12 the grill items in tray order, and 13 is the sticky rice.
    static constexpr int kStickyRice = 13;
    static constexpr int kFirstGrill = 10;

    // Finds the menu by comparing its order picture with the path, the reverse of OrderPicture; -1
    // if no menu has that picture.
    static int MenuOfPicture(const std::string& path) {
        const StallDef& def = SomtumDef();
        for (size_t m = 0; m < def.menus.size(); ++m)
            if (def.OrderPicture(static_cast<int>(m)) == path) return static_cast<int>(m);
        return -1;
    }

    // Makes at most one press or drag and returns true, or returns false when there is nothing to
    // do or something must finish first. The steps are tried in order of priority and the first
    // that applies ends the call, so all counts are rebuilt from the stall next time.
    bool Act(player::ScriptedPlayer& p, const std::vector<player::PlaceView>& places) override {
        GameSomtumMain* stall = GameSomtumMain::main.get();
        // While something is still being carried no new move may start, or two drags would
        // overlap.
        if (!stall || !p.CarriesNothing()) return false;
        const StallDef& def = SomtumDef();
        SomtumMortar* mortar = stall->somtumMortar;
        SomtumStove* stove = stall->somtumStove;
        SomtumRice* rice = stall->somtumRice;
        const auto urgent = player::ScriptedPlayer::ByUrgency(places);

        std::map<int, int> wanted;  // menu index -> dishes awaited
        // A picture that no menu has is counted under -1, a key the cooking steps do not look up.
        for (const auto* v : urgent)
            for (const auto& pic : v->awaited) ++wanted[MenuOfPicture(pic)];

        std::vector<std::string> plates;
        int freePlate = -1;
        for (int i = 0; i < kPlates; ++i) {
            plates.push_back(Plate(stall, i)->selfText);
            // Keeps the lowest empty plate; it stays -1 when all are filled, and the later steps
            // then wait instead of plating.
            if (plates.back() == "Dish" && freePlate < 0) freePlate = i;
        }
        const auto menuOf = [&](const std::string& code) {
            for (size_t m = 0; m < def.menus.size(); ++m)
                if (def.menus[m].code == code) return static_cast<int>(m);
            return -1;
        };

        // 1. Serve what is ready to whoever waits for it, the least patient first.
        for (const auto* v : urgent)
            for (const auto& pic : v->awaited) {
                const int m = MenuOfPicture(pic);
                // Sticky rice goes straight from the baskets to the customer and needs no plate,
                // but not while its animation runs.
                if (m == kStickyRice && rice->doneCount > 0 && !rice->isAnimRice) {
                    p.Drag(kBasketsPos, v->pos);
                    return true;
                }
                // Dish|Special is accepted for whatever the customer is waiting for, so it is
                // served without comparing menus.
                for (int i = 0; i < kPlates; ++i)
                    if (menuOf(plates[static_cast<size_t>(i)]) == m ||
                        plates[static_cast<size_t>(i)] == "Dish|Special") {
                        p.Drag(PlatePos(i), v->pos);
                        return true;
                    }
            }
        // 2. Plates nobody waits for any more go into the bin.
        std::map<int, int> onPlates;
        for (const std::string& c : plates)
            if (menuOf(c) >= 0) ++onPlates[menuOf(c)];
        for (int i = 0; i < kPlates; ++i) {
            const std::string& c = plates[static_cast<size_t>(i)];
            const int m = menuOf(c);
            // A plate stays while no more of its menu are plated than awaited. With two of a dish
            // plated and one wanted, the first is binned, and the recount on the next call spares
            // the other. A code that is no menu, such as a failed salad, gives m = -1 and is
            // binned.
            if (c == "Dish" || c == "Dish|Special" || (m >= 0 && onPlates[m] <= wanted[m])) continue;
            ++binned;
            p.Drag(PlatePos(i), kBinPos);
            return true;
        }
        // 3. The grill: done items onto a plate, burnt or unwanted ones into the bin.
        std::map<int, int> grilling;
        for (int s = 0; s < static_cast<int>(stove->stoveSlot.size()); ++s) {
            StoveSlot* slot = stove->stoveSlot[static_cast<size_t>(s)];
            const int k = TrayIndex(slot->cookingItem);
            // A slot whose item is none of the three tray items counts as empty.
            if (k < 0) continue;
            const int m = kFirstGrill + k;
            if (slot->state == "Burnt") {
                ++binned;
                p.Drag(SlotPos(s), kBinPos);
                return true;
            }
            if (slot->state == "Done") {
                // grilling holds only the slots already passed, so each item is weighed against
                // those before it. With one wanted and two done, the first sees 1 > 0 and is
                // plated; if no plate is free it stays and is counted, and the second then sees 1
                // > 1 fail and is binned.
                if (wanted[m] > onPlates[m] + grilling[m]) {
                    if (freePlate >= 0) {
                        p.Drag(SlotPos(s), PlatePos(freePlate));
                        return true;
                    }
                } else {
                    ++binned;
                    p.Drag(SlotPos(s), kBinPos);
                    return true;
                }
            }
            ++grilling[m];
        }
        for (int k = 0; k < 3; ++k) {
            const int m = kFirstGrill + k;
            // Starts one more item only if the orders exceed what is plated and grilling together,
            // and a slot is free.
            if (wanted[m] > onPlates[m] + grilling[m] && stove->GetEmptyStove() >= 0) {
                p.Tap(TrayPos(k));
                return true;
            }
        }
        // 4. The steamer.
        const int baskets = rice->doneCount + (rice->isCooking ? 1 : 0);
        // The batch still steaming counts as a basket: with two wanted, one done and one cooking
        // nothing is tapped. No new one is started once two are done.
        if (wanted[kStickyRice] > baskets && !rice->isCooking && rice->doneCount < 2) {
            p.Tap(kPotPos);
            return true;
        }
        // 5. The mortar: a finished salad onto a plate (a failed one into the bin), else the next
        // ingredient of the salad most awaited and not yet on a plate, then five pounds.
        const std::string code = mortar->mortar->selfText;
        // From this number of taps on the mortar holds a result and takes no further ingredients
        // here, so it has to be emptied before anything else. With no free plate the salad waits
        // in it.
        if (mortar->tapCount >= mortar->doneCount) {
            if (mortar->isAnim) return false;
            if (code == SomtumMortar::kFailCode) {
                ++binned;
                p.Drag(kMortarPos, kBinPos);
                return true;
            }
            if (freePlate < 0) return false;
            p.Drag(kMortarPos, PlatePos(freePlate));
            return true;
        }
        // Picks the first salad, by urgency, that the plates do not already cover and that can
        // still be made from what is in the mortar.
        int target = -1;
        for (const auto* v : urgent) {
            for (const auto& pic : v->awaited) {
                const int m = MenuOfPicture(pic);
                if (m < 0 || m >= kFirstGrill || wanted[m] <= onPlates[m]) continue;
                // Single ingredients are not taken out again, so the salad must contain all that
                // is already in. Once ingredient 8 is in, only salads 0 to 3 remain possible.
                if (Fits(mortar, m)) {
                    target = m;
                    break;
                }
            }
            // The break above leaves only the inner loop; this one keeps a less urgent customer
            // from replacing the choice.
            if (target >= 0) break;
        }
        if (target < 0) {
            // Nothing awaited fits the contents, for example after a customer has left, so the
            // mortar is cleared for a new start. An empty mortar simply waits.
            if (mortar->addCount > 0) {
                ++binned;
                p.Drag(kMortarPos, kBinPos);
                return true;
            }
            return false;
        }
        // Adds the first ingredient still lacking, one per call. Only when none is lacking does
        // the loop fall through to the pounding below, which also goes one tap per call.
        for (int i : Recipe(target))
            if (!mortar->mortarAdd[static_cast<size_t>(i)]) {
                p.Tap(IngredientPos(i));
                return true;
            }
        p.Tap(kMortarPos);
        return true;
    }

    // Counts each thing thrown away, whether burnt, failed or no longer wanted; public, so that a
    // test can read how much was wasted.
    int binned = 0;

private:
    static InteractListener* Plate(GameSomtumMain* stall, int i) {
        return stall->somtumDish->dishGroup->GetChild(i)->gameObject()->GetComponent<InteractListener>();
    }
    // Gives the position of the item among the three trays, or -1 for any other text. Adding
    // kFirstGrill turns it into the menu index.
    static int TrayIndex(const std::string& item) {
        for (int k = 0; k < 3; ++k)
            if (item == kTrayNames[k]) return k;
        return -1;
    }
    // What is in the mortar is part of salad m.
    static bool Fits(SomtumMortar* mortar, int m) {
        // mortarAdd is indexed by ingredient number, so a set flag at i has to appear in the
        // recipe as i. Missing ingredients do not matter, which means an empty mortar fits every
        // salad.
        const std::vector<int> r = Recipe(m);
        for (size_t i = 0; i < mortar->mortarAdd.size(); ++i)
            if (mortar->mortarAdd[i] && std::find(r.begin(), r.end(), static_cast<int>(i)) == r.end()) return false;
        return true;
    }
};

}  // namespace st

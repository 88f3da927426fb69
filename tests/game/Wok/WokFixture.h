/*
 * Lets one set of tests work four stalls whose main classes differ. Vessel() and Plates() find the
 * parts of whichever stall is loaded, and the rest of the code goes through their shared base
 * types. WokTest calls the vessel's methods directly once OpenSetUp has filled its pointers, while
 * WokHands acts through the scripted player's pointer. WokHands reads the scene afresh at each
 * call and carries over only the dish it is cooking.
 */
#pragma once
// The four wok stalls' scenes opened at a stage, their stations, and the stalls' hands for the
// scripted player: it reads each awaited order picture, taps the menu's recipe into the vessel,
// stirs, and drags the dish onto a plate (at pad krapao after the rice) and the plate onto the
// customer, one press or drag at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/headless/driver.h"
#include "game/Basil/BasilDish.h"
#include "game/Basil/BasilPan.h"
#include "game/Basil/GameBasilMain.h"
#include "game/FriedRice/FriedRiceDish.h"
#include "game/FriedRice/FriedRicePan.h"
#include "game/FriedRice/GameFriedRiceMain.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/StallDef.h"
#include "game/Gameplay/WokDish.h"
#include "game/Gameplay/WokVessel.h"
#include "game/PadThai/GamePadThaiMain.h"
#include "game/PadThai/PadThaiDish.h"
#include "game/PadThai/PadThaiPan.h"
#include "game/TomYum/GameTomYumMain.h"
#include "game/TomYum/TomYumDish.h"
#include "game/TomYum/TomYumPot.h"
#include "scenes/parts/WokStall.h"
#include "tests/game/Player/ScriptedPlayer.h"
#include "tests/game/StallKit/StallKit.h"

// Declared at global scope on purpose: inside namespace wok these would name different functions,
// and the table below would not link.
void RegisterScene_GameTomYum();
void RegisterScene_GamePadThai();
void RegisterScene_GameFriedRice();
void RegisterScene_GameBasil();

namespace wok {

using eng::Vec2;

// Ties a stall's definition to its scene registration and its vessel's rule table. It holds plain
// pointers and owns nothing.
struct Stall {
    const StallDef* def;
    void (*registerScenes)();
    const WokRules* rules;
};

// Built on first use, so it is complete even when called while other files' globals are being set
// up. References to its entries stay valid because the vector is const.
inline const std::vector<Stall>& AllStalls() {
    static const std::vector<Stall> all = {{&TomYumDef(), RegisterScene_GameTomYum, &TomYumPot::Table()},
            {&PadThaiDef(), RegisterScene_GamePadThai, &PadThaiPan::Table()},
            {&FriedRiceDef(), RegisterScene_GameFriedRice, &FriedRicePan::Table()},
            {&BasilDef(), RegisterScene_GameBasil, &BasilPan::Table()}};
    return all;
}

// Compares the index rather than the address. Callers use it to switch to plates that need rice
// first.
inline bool IsBasil(const StallDef& def) { return def.index == BasilDef().index; }

// Returns the vessel of the first stall whose main is set, or null when none is. The pointer
// belongs to the loaded scene, so ask again after a scene change.
inline WokVessel* Vessel() {
    if (auto* c = GameTomYumMain::main.get()) return c->tomYumPot;
    if (auto* c = GamePadThaiMain::main.get()) return c->padThaiPan;
    if (auto* c = GameFriedRiceMain::main.get()) return c->friedRicePan;
    if (auto* c = GameBasilMain::main.get()) return c->basilPan;
    return nullptr;
}
// The same search as Vessel(), for the plates.
inline WokDish* Plates() {
    if (auto* c = GameTomYumMain::main.get()) return c->tomYumDish;
    if (auto* c = GamePadThaiMain::main.get()) return c->padThaiDish;
    if (auto* c = GameFriedRiceMain::main.get()) return c->friedRiceDish;
    if (auto* c = GameBasilMain::main.get()) return c->basilDish;
    return nullptr;
}
inline Vec2 VesselAt() { return wokscene::kVesselPos; }

// Counts names ending in an underscore and the key: "Mix" matches a name ending in "_Mix" but not
// one ending in "_Remix".
inline int CountSound(const std::vector<std::string>& played, const std::string& key) {
    return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const std::string& p) { return p.ends_with("_" + key); }));
}

// Calls the vessel's methods without any pointer input, so a button need not be on for its
// ingredient to go in. OpenSetUp has to run first, as the other helpers use v unchecked.
struct WokTest : stallkit::StallTest {
    // Loads the stall's play scene at a stage, past the set-up and the opening.
    void OpenSetUp(const Stall& s, int stage) {
        s.registerScenes();
        def = s.def;
        Open(*s.def, stage);
        // The set-up, then the opening with its blocker.
        d.Seconds(0.5f);
        // Waits until the blocker exists and is switched off, since a missing one does not yet
        // mean that the opening is over.
        ASSERT_TRUE(d.RunUntil([&] { return gc->blocker && !gc->blocker->activeSelf(); }, 8));
        // No customer runs out of patience while a test cooks.
        if (GameCustomer* c = GameCustomer::instance.get()) c->SetFreeze();
        // Drops the sounds of the opening, so a later count holds just those the test caused.
        d.TakeSounds();
        // These point into the scene just loaded; opening another stall through OpenSetUp renews
        // them.
        v = Vessel();
        plates = Plates();
        ASSERT_TRUE(v && plates);
    }
    // There is no range check, so i must be below the group's child count.
    InteractListener* Button(int i) const {
        return v->ingredientGroup->GetChild(i)->gameObject()->GetComponent<InteractListener>();
    }
    void Add(const std::string& word) { v->AddIngredient(Button(v->IngredientIndex(word))); }
    void AddAll(const std::vector<int>& recipe) {
        // The second egg goes in by way of the first egg's button. For a recipe of 0, 1, 3, 4, 9,
        // 12, 14 the buttons used are 0, 1, 3, 4, 9, 12 and 3 again.
        for (int i : recipe) v->AddIngredient(Button(i == v->IngredientIndex("Egg2") ? v->IngredientIndex("Egg") : i));
    }
    // The taps follow one another with no frame run between them.
    void Stir(int taps = 5) {
        for (int i = 0; i < taps; ++i) v->TapPan(v->frypan);
    }
    // The vessel's content as code text, in the form "PadThaiEggWrap|Done".
    std::string Code() const { return v->frypan->selfText; }
    bool Logged(size_t mark, const std::string& line) const {
        const auto lines = d.LogSince(mark);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // All three are null until OpenSetUp fills them.
    const StallDef* def = nullptr;
    WokVessel* v = nullptr;
    WokDish* plates = nullptr;
};

// The stalls' hands.
class WokHands : public player::StallHands {
public:
    // Keeps a reference, so the definition must outlive the hands.
    explicit WokHands(const StallDef& stall) : def(stall) {}

    int MenuOfPicture(const std::string& path) const {
        for (size_t m = 0; m < def.menus.size(); ++m)
            if (def.OrderPicture(static_cast<int>(m)) == path) return static_cast<int>(m);
        return -1;
    }
    // Needs the full code to match, so a bare plate or one with rice alone gives -1 and is not
    // taken for a finished dish.
    int MenuOfPlate(const std::string& code) const {
        for (size_t m = 0; m < def.menus.size(); ++m)
            if (def.menus[m].code == code) return static_cast<int>(m);
        return -1;
    }

    // Makes at most one move per call and returns true if it made one. The order of the checks is
    // the priority: clear the plates, empty the vessel, lay rice, then cook.
    bool Act(player::ScriptedPlayer& p, const std::vector<player::PlaceView>& places) override {
        WokVessel* vessel = Vessel();
        WokDish* dishes = Plates();
        if (!vessel || !dishes || !p.CarriesNothing()) return false;
        const bool basil = IsBasil(def);
        const auto urgent = player::ScriptedPlayer::ByUrgency(places);
        // Orders per menu: two customers waiting for menu 4 make wanted[4] 2. Unknown pictures
        // gather under -1, which is never looked up.
        std::map<int, int> wanted;
        for (const auto* pv : urgent)
            for (const auto& pic : pv->awaited) ++wanted[MenuOfPicture(pic)];

        std::vector<std::string> codes;
        for (int i = 0; i < 3; ++i) codes.push_back(dishes->Plate(i)->selfText);
        const std::string riceOnly = basil ? ItemCode{"Dish", BasilDish::RiceCode(), "-"}.Text() : "";

        // 1. A finished plate goes to the least patient customer waiting for it, else to the bin.
        std::map<int, int> onPlates;
        for (int i = 0; i < 3; ++i) {
            const int m = MenuOfPlate(codes[static_cast<size_t>(i)]);
            if (m < 0) continue;
            for (const auto* pv : urgent)
                for (const auto& pic : pv->awaited)
                    if (MenuOfPicture(pic) == m) {
                        p.Drag(wokscene::PlatePos(i), pv->pos);
                        return true;
                    }
            ++onPlates[m];
        }
        for (int i = 0; i < 3; ++i) {
            const int m = MenuOfPlate(codes[static_cast<size_t>(i)]);
            // A plate counted above had no customer waiting, or the call would have ended with a
            // drag. Its menu therefore has wanted 0 against at least 1 on the plates, and it goes
            // to the bin.
            if (m >= 0 && onPlates[m] > wanted[m]) {
                p.Drag(wokscene::PlatePos(i), wokscene::kBinPos);
                return true;
            }
        }
        // 2. The vessel's dish.
        const std::string code = vessel->frypan->selfText;
        if (vessel->state == VesselState::Burnt) {
            p.Drag(VesselAt(), wokscene::kBinPos);
            return true;
        }
        // A done dish with no fitting plate falls through; at pad krapao that lets the rice be
        // laid next.
        if (vessel->state == VesselState::Done) {
            const std::string want = basil ? riceOnly : WokSingleDish::Empty();
            for (int i = 0; i < 3; ++i)
                if (codes[static_cast<size_t>(i)] == want) {
                    p.Drag(VesselAt(), wokscene::PlatePos(i));
                    return true;
                }
        }
        // Rice on a plate before the krapao is done.
        if (basil && std::find(codes.begin(), codes.end(), riceOnly) == codes.end())
            for (int i = 0; i < 3; ++i)
                if (codes[static_cast<size_t>(i)] == BasilDish::Empty()) {
                    // Reached while no plate holds rice alone, so the player prepares one such
                    // plate at a time.
                    p.Drag(wokscene::kRicePos, wokscene::PlatePos(i));
                    return true;
                }
        // A dish that is cooking or waiting for a plate ends the call here. Empty means no dish
        // yet, though ingredients may already be in, which addCount tells.
        if (vessel->state != VesselState::Empty) return false;

        // 3. Cook the most urgent dish that no plate and no vessel holds yet, while a plate is free.
        const std::string free = basil ? riceOnly : WokSingleDish::Empty();
        // At pad krapao a bare plate counts too, as rice can still be laid on it: one rice plate
        // and one bare plate give 1 + 1 = 2.
        const bool plateFree = std::count(codes.begin(), codes.end(), free) + (basil ? std::count(codes.begin(), codes.end(), BasilDish::Empty()) : 0) > 0;
        if (vessel->addCount == 0) {
            // A new dish is chosen only for a vessel with nothing in it. Once the first ingredient
            // is in, later calls keep to the same target even if the orders change.
            target = -1;
            if (!plateFree) return false;
            for (const auto* pv : urgent) {
                for (const auto& pic : pv->awaited) {
                    const int m = MenuOfPicture(pic);
                    if (m >= 0 && wanted[m] > onPlates[m]) {
                        target = m;
                        break;
                    }
                }
                // The break above leaves only the inner loop; this one keeps a less urgent
                // customer from replacing the choice.
                if (target >= 0) break;
            }
            if (target < 0) return false;
        }
        if (target < 0) {  // something is in that is none of ours: start again
            p.Drag(VesselAt(), wokscene::kBinPos);
            return true;
        }
        // Recipes are looked up by menu index, so they must stand in the same order as the
        // definition's menus.
        const std::vector<int>& recipe = vessel->Rules().recipes[static_cast<size_t>(target)];
        for (int i : recipe)
            if (!vessel->panAdd[static_cast<size_t>(i)]) {
                // With button 3 already used and 14 still missing from panAdd, this taps button 3
                // a second time.
                const int button = i == vessel->IngredientIndex("Egg2") ? vessel->IngredientIndex("Egg") : i;
                p.Tap(wokscene::ButtonPos(def, button));
                return true;
            }
        // Everything is in, so each call stirs once, until the vessel's state is no longer Empty
        // and the check above ends the call.
        p.Tap(VesselAt());
        return true;
    }

    const StallDef& def;
    // Menu index of the dish being cooked, kept between calls; -1 means none was chosen.
    int target = -1;
};

}  // namespace wok

#pragma once
// The omelette scenes opened at a stage, with the long-lived objects, and the stall's hands for
// the scripted player: it reads the dish off each awaited order picture, lays the frying base in
// a free pan, taps the egg kind's recipe into the bowl and beats it, takes the bowl to the pan,
// builds a plate in its layers (rice, the done egg, the paste) and takes it to the customer.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../Player/ScriptedPlayer.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/ItemCode.h"
#include "game/Gameplay/StallDef.h"
#include "game/Omlet/GameOmletMain.h"
#include "game/Omlet/OmletBowl.h"
#include "game/Omlet/OmletDish.h"
#include "game/Omlet/OmletPan.h"
#include "game/Omlet/OmletPickable.h"
#include "scenes/parts/OmletStall.h"
#include "tests/game/StallKit/StallKit.h"
#include "tests/game/TestGlobals.h"

void RegisterScene_GameOmlet();

namespace om {

using namespace omletscene;
using eng::Vec2;

struct OmletTest : stallkit::StallTest {
    void SetUp() override {
        StallTest::SetUp();
        RegisterScene_GameOmlet();
    }
    void Open(int stage, bool lesson = false, const std::string& lang = "TH") {
        GlobalSettings::isPause = false;
        StallTest::Open(OmletDef(), stage, lesson, lang);
        ASSERT_TRUE(GameOmletMain::main);
        ctrl = GameOmletMain::main.get();
    }
    void OpenPlaying(int stage) {
        Open(stage);
        const float from = eng::Time::time();
        ASSERT_TRUE(d.RunUntil([&] { return gc->blocker && !gc->blocker->activeSelf() && eng::Time::time() > from + 1; }, 8));
        d.TakeSounds();
    }
    InteractListener* Plate(int i) const {
        return ctrl->omletDish->dishGroup->GetChild(i)->gameObject()->GetComponent<InteractListener>();
    }
    OmletBowl* Bowl() const { return ctrl->omletBowl; }
    OmletPan* Pan(int i) const { return ctrl->omletPan[static_cast<size_t>(i)]; }
    std::string BowlCode() const { return Bowl()->bowl->selfText; }
    std::string PanCode(int i) const { return Pan(i)->selfListener->selfText; }
    void Add(int ingredient) { d.TapAt(IngredientPos(ingredient)); }
    void AddAll(const std::vector<int>& ingredients) {
        for (int i : ingredients) Add(i);
        d.Seconds(0.3f);
    }
    void Beat(int n) {
        for (int k = 0; k < n; ++k) {
            d.TapAt(kBowlPos);
            d.Seconds(0.15f);
        }
    }
    bool Logged(const std::string& line, size_t mark) const {
        for (const auto& s : d.LogSince(mark))
            if (s == line) return true;
        return false;
    }

    GameOmletMain* ctrl = nullptr;
};

// The stall's hands.
class OmletHands : public player::StallHands {
public:
    static constexpr const char* kOrderPicture = "Omlet/requestMenu/";
    int binned = 0;
    int target = -1;  // the egg kind the bowl is being filled for

    static int MenuOfPicture(const std::string& path) {
        const std::string head = kOrderPicture;
        if (path.rfind(head, 0) != 0) return -1;
        return std::stoi(path.substr(head.size()));
    }
    static ItemCode Menu(int m) { return ItemCode::Parse(OmletDef().menus[static_cast<size_t>(m)].code); }
    static std::string Egg(int kind) { return Menu(3 * kind).Field(2); }
    static int KindOfEgg(const std::string& egg) {
        for (int k = 0; k < 9; ++k)
            if (Egg(k) == egg) return k;
        return -1;
    }
    // The bowl's recipe of an egg kind, the egg first.
    static std::vector<int> Recipe(int kind) {
        static const std::vector<std::vector<int>> r = {{0},
                                                         {0, 3, 16},
                                                         {0, 1, 4, 7, 16},
                                                         {0, 1, 5, 7, 16},
                                                         {0, 2, 4, 6, 16},
                                                         {0, 4, 7, 8, 9, 16},
                                                         {0, 1, 10, 11, 12, 16},
                                                         {0, 1, 7, 12, 13, 14, 15, 16},
                                                         {0, 16}};
        return r[static_cast<size_t>(kind)];
    }
    static std::string BaseFor(int kind) { return kind == 6 ? "Tangshai" : "Oil"; }
    // Whether plate text (b, e, p) can still become menu m.
    static bool Fits(const ItemCode& plate, int m) {
        const ItemCode want = Menu(m);
        for (size_t f = 1; f <= 3; ++f)
            if (plate.Field(f) != "-" && plate.Field(f) != want.Field(f)) return false;
        return true;
    }

    bool Act(player::ScriptedPlayer& p, const std::vector<player::PlaceView>& places) override {
        GameOmletMain* stall = GameOmletMain::main.get();
        if (!stall || !p.CarriesNothing()) return false;
        OmletBowl* bowl = stall->omletBowl;
        const auto urgent = player::ScriptedPlayer::ByUrgency(places);

        std::vector<InteractListener*> plates;
        for (int i = 0; i < 3; ++i)
            plates.push_back(stall->omletDish->dishGroup->GetChild(i)->gameObject()->GetComponent<InteractListener>());

        // The awaited dishes, most urgent first, each with where it is awaited.
        struct Want {
            int menu;
            Vec2 at;
        };
        std::vector<Want> wants;
        for (const auto* v : urgent)
            for (const auto& pic : v->awaited)
                if (const int m = MenuOfPicture(pic); m >= 0) wants.push_back({m, v->pos});

        // Each plate works towards one awaited dish; filled plates first, then empty ones.
        std::vector<int> plateTarget(3, -1);
        std::vector<bool> taken(wants.size(), false);
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < 3; ++i) {
                const std::string code = plates[static_cast<size_t>(i)]->selfText;
                if ((code == OmletDish::kEmpty) != (pass == 1)) continue;
                const ItemCode pc = ItemCode::Parse(code);
                for (size_t w = 0; w < wants.size(); ++w)
                    if (!taken[w] && Fits(pc, wants[w].menu)) {
                        taken[w] = true;
                        plateTarget[static_cast<size_t>(i)] = static_cast<int>(w);
                        break;
                    }
            }
        // 1. A finished plate goes to its customer; one nobody waits for goes into the bin.
        for (int i = 0; i < 3; ++i) {
            const std::string code = plates[static_cast<size_t>(i)]->selfText;
            const int w = plateTarget[static_cast<size_t>(i)];
            if (w >= 0 && code == OmletDef().menus[static_cast<size_t>(wants[static_cast<size_t>(w)].menu)].code) {
                p.Drag(PlatePos(i), wants[static_cast<size_t>(w)].at);
                return true;
            }
            if (w < 0 && code != OmletDish::kEmpty) {
                ++binned;
                p.Drag(PlatePos(i), kBinPos);
                return true;
            }
        }
        // Eggs the plates still need, by egg kind.
        std::map<int, int> eggNeeded;
        for (int i = 0; i < 3; ++i) {
            const int w = plateTarget[static_cast<size_t>(i)];
            if (w < 0 || ItemCode::Parse(plates[static_cast<size_t>(i)]->selfText).Field(2) != "-") continue;
            ++eggNeeded[KindOfEgg(Menu(wants[static_cast<size_t>(w)].menu).Field(2))];
        }
        // 2. The pans: a done egg onto the plate that wants it (rice first), a spoilt one into the bin.
        std::map<int, int> eggMaking;
        for (int k = 0; k < kPans; ++k) {
            OmletPan* pan = stall->omletPan[static_cast<size_t>(k)];
            const ItemCode pc = ItemCode::Parse(pan->selfListener->selfText);
            const auto st = pc.State();
            if (st == VesselState::Burnt || st == VesselState::Fail) {
                ++binned;
                p.Drag(PanPos(k), kBinPos);
                return true;
            }
            if (st != VesselState::Raw && st != VesselState::Done) continue;
            const int kind = KindOfEgg(pc.Field(0));
            if (st == VesselState::Done) {
                if (kind < 0 || eggNeeded[kind] == 0) {
                    ++binned;
                    p.Drag(PanPos(k), kBinPos);
                    return true;
                }
                for (int i = 0; i < 3; ++i) {
                    const int w = plateTarget[static_cast<size_t>(i)];
                    if (w < 0) continue;
                    const int m = wants[static_cast<size_t>(w)].menu;
                    const ItemCode plate = ItemCode::Parse(plates[static_cast<size_t>(i)]->selfText);
                    if (Menu(m).Field(2) != pc.Field(0) || plate.Field(2) != "-") continue;
                    if (Menu(m).Field(1) == "Rice" && plate.Field(1) != "Rice") {
                        p.Drag(SidePos(0), PlatePos(i));
                        return true;
                    }
                    p.Drag(PanPos(k), PlatePos(i));
                    return true;
                }
            }
            ++eggMaking[kind];
        }
        // 3. The sides: pastes for the plates that will want them.
        for (int i = 0; i < 3; ++i) {
            const int w = plateTarget[static_cast<size_t>(i)];
            if (w < 0) continue;
            const ItemCode want = Menu(wants[static_cast<size_t>(w)].menu);
            const ItemCode plate = ItemCode::Parse(plates[static_cast<size_t>(i)]->selfText);
            if (want.Field(3) != "-" && plate.Field(3) == "-") {
                p.Drag(SidePos(want.Field(3) == "Sauce" ? 3 : 4), PlatePos(i));
                return true;
            }
        }
        // 4. The decided bowl goes into a pan with the right base; a failed one into the bin.
        const std::string code = bowl->bowl->selfText;
        // The egg alone is a fried egg at once; it is ready only when a fried egg is wanted.
        const bool decided = code != "Bowl" && (code == "FriedEgg" ? target <= 0 : bowl->tapCount() >= 5);
        if (decided) {
            if (bowl->isAnim) return false;
            const int kind = KindOfEgg(code);
            if (kind < 0) {
                ++binned;
                target = -1;
                p.Drag(kBowlPos, kBinPos);
                return true;
            }
            for (int k = 0; k < kPans; ++k) {
                OmletPan* pan = stall->omletPan[static_cast<size_t>(k)];
                if (pan->state == VesselState::Set && !pan->isAnim && pan->cookingItem == BaseFor(kind)) {
                    target = -1;
                    p.Drag(kBowlPos, PanPos(k));
                    return true;
                }
            }
            for (int k = 0; k < kPans; ++k) {
                OmletPan* pan = stall->omletPan[static_cast<size_t>(k)];
                if (pan->state == VesselState::Empty) {
                    p.Drag(SidePos(BaseFor(kind) == "Oil" ? 1 : 2), PanPos(k));
                    return true;
                }
            }
            return false;
        }
        // 5. The egg kind the bowl is filled for: its recipe, then five beats.
        if (target < 0) {
            for (const auto& [kind, n] : eggNeeded)
                if (n > eggMaking[kind]) {
                    target = kind;
                    break;
                }
            if (target < 0) return false;
        }
        // A pan laid with the base while the bowl is being filled.
        bool baseReady = false;
        for (int k = 0; k < kPans && !baseReady; ++k) {
            OmletPan* pan = stall->omletPan[static_cast<size_t>(k)];
            baseReady = pan->state == VesselState::Set && pan->cookingItem == BaseFor(target);
        }
        if (!baseReady)
            for (int k = 0; k < kPans; ++k)
                if (stall->omletPan[static_cast<size_t>(k)]->state == VesselState::Empty) {
                    p.Drag(SidePos(BaseFor(target) == "Oil" ? 1 : 2), PanPos(k));
                    return true;
                }
        for (int i : Recipe(target))
            if (!bowl->bowlAdd[static_cast<size_t>(i)]) {
                p.Tap(IngredientPos(i));
                return true;
            }
        if (target == 0) return false;  // a fried egg is ready at once
        p.Tap(kBowlPos);
        return true;
    }
};

}  // namespace om

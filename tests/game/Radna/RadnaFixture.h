#pragma once
// The rad na scenes opened at a stage, with the long-lived objects, and the stall's hands for the
// scripted player: it reads the dish off each awaited order picture, taps its recipe into the
// bowl, takes the bowl to a plate or the pan, the done pan to a plate, and the plate to the
// customer, one press or drag at a time.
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
#include "game/Radna/GameRadnaMain.h"
#include "game/Radna/RadnaBowl.h"
#include "game/Radna/RadnaDish.h"
#include "game/Radna/RadnaPan.h"
#include "scenes/parts/RadnaStall.h"
#include "tests/game/StallKit/StallKit.h"
#include "tests/game/TestGlobals.h"

void RegisterScene_GameRadna();

namespace rn {

using namespace radnascene;
using eng::Vec2;
using testglobals::ActiveScene;

struct RadnaTest : stallkit::StallTest {
    void SetUp() override {
        StallTest::SetUp();
        RegisterScene_GameRadna();
    }
    void Open(int stage, bool lesson = false, const std::string& lang = "TH") {
        // A stage ended before holds the pause, which a scene change through GameSystem clears.
        GlobalSettings::isPause = false;
        StallTest::Open(RadnaDef(), stage, lesson, lang);
        ASSERT_TRUE(GameRadnaMain::main);
        ctrl = GameRadnaMain::main.get();
    }
    // The set-up and the opening: play has begun (also when a test opens the scene again).
    void OpenPlaying(int stage) {
        Open(stage);
        UntilPlaying();
    }
    // After Open: the set-up and the opening, until play has begun.
    void UntilPlaying() {
        const float from = eng::Time::time();
        ASSERT_TRUE(d.RunUntil([&] { return gc->blocker && !gc->blocker->activeSelf() && eng::Time::time() > from + 1; }, 8));
        d.TakeSounds();
    }
    InteractListener* Plate(int i) const {
        return ctrl->radnaDish->dishGroup->GetChild(i)->gameObject()->GetComponent<InteractListener>();
    }
    RadnaBowl* Bowl() const { return ctrl->radnaBowl; }
    RadnaPan* Pan() const { return ctrl->radnaPan; }
    std::string BowlCode() const { return Bowl()->bowl->selfText; }
    std::string PanCode() const { return Pan()->selfListener->selfText; }
    void Add(int ingredient) { d.TapAt(IngredientPos(ingredient)); }
    // Taps each ingredient in turn and lets the animations end.
    void AddAll(const std::vector<int>& ingredients) {
        for (int i : ingredients) Add(i);
        d.Seconds(0.3f);
    }

    GameRadnaMain* ctrl = nullptr;
};

// The stall's hands.
class RadnaHands : public player::StallHands {
public:
    static constexpr const char* kOrderPicture = "Radna/requestMenu/";
    int binned = 0;
    int target = -1;  // the menu the bowl is being filled for

    static int MenuOfPicture(const std::string& path) {
        const std::string head = kOrderPicture;
        if (path.rfind(head, 0) != 0) return -1;
        return std::stoi(path.substr(head.size()));
    }
    // The bowl's or pan's dish name for menu m ("BigPorkSeiw").
    static std::string Name(int m) { return ItemCode::Parse(RadnaDef().menus[static_cast<size_t>(m)].code).Field(1); }
    static bool InPan(int m) { return ItemCode::Parse(RadnaDef().menus[static_cast<size_t>(m)].code).State().has_value(); }
    static int MenuOfName(const std::string& name) {
        for (int m = 0; m < static_cast<int>(RadnaDef().menus.size()); ++m)
            if (Name(m) == name) return m;
        return -1;
    }
    // The recipe, the closing broth or sauce last.
    static std::vector<int> Recipe(int m) {
        std::vector<int> r = RadnaDef().menus[static_cast<size_t>(m)].ingredients;
        std::stable_partition(r.begin(), r.end(), [](int i) { return i != 9 && i != 10; });
        return r;
    }

    bool Act(player::ScriptedPlayer& p, const std::vector<player::PlaceView>& places) override {
        GameRadnaMain* stall = GameRadnaMain::main.get();
        if (!stall || !p.CarriesNothing()) return false;
        RadnaBowl* bowl = stall->radnaBowl;
        RadnaPan* pan = stall->radnaPan;
        const auto urgent = player::ScriptedPlayer::ByUrgency(places);

        std::map<int, int> wanted;
        for (const auto* v : urgent)
            for (const auto& pic : v->awaited) ++wanted[MenuOfPicture(pic)];

        std::vector<InteractListener*> plates;
        for (int i = 0; i < 3; ++i)
            plates.push_back(stall->radnaDish->dishGroup->GetChild(i)->gameObject()->GetComponent<InteractListener>());
        auto plateMenu = [](InteractListener* l) {
            const std::string& c = l->selfText;
            for (int m = 0; m < static_cast<int>(RadnaDef().menus.size()); ++m)
                if (RadnaDef().menus[static_cast<size_t>(m)].code == c) return m;
            return -1;
        };
        int freePlate = -1;
        for (int i = 0; i < 3; ++i)
            if (plates[static_cast<size_t>(i)]->selfText == "Dish" && freePlate < 0) freePlate = i;

        // 1. A plated dish goes to the least patient customer who waits for it, or into the bin.
        std::map<int, int> made;
        for (int i = 0; i < 3; ++i) {
            const int m = plateMenu(plates[static_cast<size_t>(i)]);
            if (m < 0) continue;
            for (const auto* v : urgent)
                for (const auto& pic : v->awaited)
                    if (MenuOfPicture(pic) == m) {
                        p.Drag(PlatePos(i), v->pos);
                        return true;
                    }
            ++binned;
            p.Drag(PlatePos(i), kBinPos);
            return true;
        }
        // 2. The pan: a done dish onto a free plate, a burnt one into the bin.
        const ItemCode panCode = ItemCode::Parse(pan->selfListener->selfText);
        if (panCode.State() == VesselState::Done && freePlate >= 0) {
            p.Drag(kPanPos, PlatePos(freePlate));
            return true;
        }
        if (panCode.State() == VesselState::Burnt) {
            ++binned;
            p.Drag(kPanPos, kBinPos);
            return true;
        }
        if (panCode.State() == VesselState::Raw || panCode.State() == VesselState::Done) ++made[MenuOfName(panCode.Field(0))];

        // 3. The closed bowl: onto a free plate, onto the empty pan, or a failure into the bin.
        const std::string code = bowl->bowl->selfText;
        if (bowl->isDone) {
            if (bowl->isAnim) return false;
            target = -1;
            if (code == "Fail") {
                ++binned;
                p.Drag(kBowlPos, kBinPos);
                return true;
            }
            if (code.find("_Raw") != std::string::npos) {
                if (pan->state != VesselState::Empty) return false;
                p.Drag(kBowlPos, kPanPos);
                return true;
            }
            if (freePlate < 0) return false;
            p.Drag(kBowlPos, PlatePos(freePlate));
            return true;
        }
        // 4. The recipe in the bowl goes on.
        if (target >= 0) {
            for (int i : Recipe(target))
                if (!bowl->bowlAdd[static_cast<size_t>(i)]) {
                    p.Tap(IngredientPos(i));
                    return true;
                }
        }
        // 5. A new dish: the most urgent one not being made yet; a stir-fry only while the pan is free.
        for (const auto* v : urgent)
            for (const auto& pic : v->awaited) {
                const int m = MenuOfPicture(pic);
                if (m < 0) continue;
                if (made[m] > 0) {
                    --made[m];
                    continue;
                }
                if (InPan(m) && pan->state != VesselState::Empty) continue;
                target = m;
                p.Tap(IngredientPos(Recipe(m).front()));
                return true;
            }
        return false;
    }
};

}  // namespace rn

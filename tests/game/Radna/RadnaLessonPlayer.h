#pragma once
// The scripted player for the rad na lessons: it steps through the dialogue, taps the guide it is
// asked to tap, taps the ingredient button that is on, takes the closed bowl to plate 0 or to the
// pan once the pan is on, the done pan to plate 0, serves plate 0 and collects the money.
#include <functional>
#include <string>
#include <vector>

#include "RadnaFixture.h"
#include "engine/core/ui.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Radna/Tutorial/RadnaTutorial.h"
#include "game/Tutorial/ConversationBox.h"
#include "tests/game/Player/LessonPlayer.h"

namespace rn {

class RadnaLessonPlayer : public player::LessonPlayer {
public:
    explicit RadnaLessonPlayer(eng::TestDriver& driver) : LessonPlayer(driver, "GameRadna_Tutorial") {}

    static RadnaTutorial* Lesson() {
        GameRadnaMain* stall = GameRadnaMain::main.get();
        return stall ? stall->tutorial : nullptr;
    }

protected:
    LessonFramework* Current() const override { return Lesson(); }

    bool Hands(LessonFramework&) override {
        GameRadnaMain* stall = GameRadnaMain::main.get();
        if (!stall) return false;
        RadnaBowl* bowl = stall->radnaBowl;
        for (int k = 0; k < static_cast<int>(bowl->shelf.listeners.size()); ++k) {
            InteractListener* l = bowl->shelf.listeners[static_cast<size_t>(k)];
            if (l && l->GetComponent<eng::Collider2D>()->enabled() && !bowl->bowlAdd[static_cast<size_t>(k)]) {
                p.Tap(IngredientPos(k));
                return true;
            }
        }
        const auto view = p.Look();
        if (view.size() > 2 && view[2].money) {
            p.Tap(view[2].moneyAt);
            return true;
        }
        InteractListener* plate0 = stall->radnaDish->dishGroup->GetChild(0)->gameObject()->GetComponent<InteractListener>();
        if (plate0->selfText != "Dish" && view.size() > 2 && !view[2].awaited.empty()) {
            p.Drag(PlatePos(0), view[2].pos);
            return true;
        }
        RadnaPan* pan = stall->radnaPan;
        const bool panOn = pan->selfListener->GetComponent<eng::Collider2D>()->enabled();
        if (bowl->isDone && !bowl->isAnim) {
            const bool raw = bowl->bowl->selfText.ends_with("_Raw");
            if (raw && panOn && pan->state == VesselState::Empty) {
                p.Drag(kBowlPos, kPanPos);
                return true;
            }
            if (!raw && plate0->selfText == "Dish") {
                p.Drag(kBowlPos, PlatePos(0));
                return true;
            }
        }
        if (pan->state == VesselState::Done && plate0->selfText == "Dish") {
            p.Drag(kPanPos, PlatePos(0));
            return true;
        }
        return false;
    }
};

}  // namespace rn

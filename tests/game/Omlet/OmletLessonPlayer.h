#pragma once
// The scripted player for the omelette lessons: it steps through the dialogue, taps the guide it
// is asked to tap, and does what the lesson has unlocked: drags the side item that is on to plate
// 0 or to the first pan, taps the ingredient button that is on, beats the bowl while it may be
// beaten, takes the ready bowl to the laid pan and the done pan to plate 0, serves plate 0 once
// it may be lifted and collects the money.
#include <string>

#include "OmletFixture.h"
#include "game/Omlet/Tutorial/OmletTutorial.h"
#include "tests/game/Player/LessonPlayer.h"

namespace om {

class OmletLessonPlayer : public player::LessonPlayer {
public:
    explicit OmletLessonPlayer(eng::TestDriver& driver) : LessonPlayer(driver, "GameOmlet_Tutorial") {}

    static OmletTutorial* Lesson() {
        GameOmletMain* stall = GameOmletMain::main.get();
        return stall ? stall->tutorial : nullptr;
    }
    static bool On(const eng::Component* c) {
        auto* col = c ? c->GetComponent<eng::Collider2D>() : nullptr;
        return col && col->enabled();
    }

protected:
    LessonFramework* Current() const override { return Lesson(); }

    bool Hands(LessonFramework&) override {
        GameOmletMain* stall = GameOmletMain::main.get();
        OmletTutorial* lesson = Lesson();
        if (!stall || !lesson || !lesson->omletBowl || !lesson->omletPan || !lesson->dish || !p.CarriesNothing()) return false;
        OmletBowl* bowl = lesson->omletBowl;
        OmletPan* pan = lesson->omletPan;
        InteractListener* plate = lesson->dish;
        // An unlocked side item: the rice and the pastes go on the plate, a frying base in the pan.
        eng::Transform* sources = stall->omletPickable->pickableGroup;
        for (int k = 0; k < sources->childCount(); ++k) {
            InteractListener* source = sources->GetChild(k)->gameObject()->GetComponent<InteractListener>();
            if (!source->gameObject()->activeInHierarchy() || !On(source)) continue;
            const bool setter = source->selfText.rfind("Setter|", 0) == 0;
            if (setter && pan->state != VesselState::Empty) continue;
            p.Drag(SidePos(k), setter ? PanPos(0) : PlatePos(0));
            return true;
        }
        for (int k = 0; k < static_cast<int>(bowl->shelf.listeners.size()); ++k) {
            InteractListener* l = bowl->shelf.listeners[static_cast<size_t>(k)];
            if (On(l) && !bowl->bowlAdd[static_cast<size_t>(k)]) {
                p.Tap(IngredientPos(k));
                return true;
            }
        }
        if (!bowl->isNoTap && On(bowl->bowl)) {
            p.Tap(kBowlPos);
            return true;
        }
        const auto view = p.Look();
        if (view.size() > 2 && view[2].money) {
            p.Tap(view[2].moneyAt);
            return true;
        }
        if (!lesson->dishControl->isBlockDrag && plate->selfText != OmletDish::kEmpty && view.size() > 2 &&
            !view[2].awaited.empty()) {
            p.Drag(PlatePos(0), view[2].pos);
            return true;
        }
        if (bowl->bowl->selfText != "Bowl" && On(bowl->bowl) && !bowl->isAnim && pan->state == VesselState::Set &&
            !pan->isAnim) {
            p.Drag(kBowlPos, PanPos(0));
            return true;
        }
        if (pan->state == VesselState::Done && On(pan->selfListener)) {
            p.Drag(PanPos(0), PlatePos(0));
            return true;
        }
        return false;
    }
};

}  // namespace om

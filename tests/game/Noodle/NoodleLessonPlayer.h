#pragma once
// The scripted player for the noodle lessons: it steps through the dialogue, taps the guide it
// is asked to tap, taps or drags the ingredient that is on, taps the pot while it is on, plates
// the closed bowl on plate 0, serves plate 0 and collects the money.
#include <functional>
#include <string>
#include <vector>

#include "../Player/ConversationPlayer.h"
#include "NoodleFixture.h"
#include "engine/core/ui.h"
#include "game/Noodle/Tutorial/NoodleTutorial.h"
#include "game/Tutorial/ConversationBox.h"
#include "tests/game/Player/LessonPlayer.h"

namespace nd {

class LessonPlayer : public player::LessonPlayer {
public:
    explicit LessonPlayer(eng::TestDriver& driver) : player::LessonPlayer(driver, "GameNoodle_Tutorial"), lineReader(driver) {
        reader = &lineReader;
    }
    player::ConversationPlayer lineReader;

    static NoodleTutorial* Lesson() {
        GameNoodleMain* stall = GameNoodleMain::main.get();
        return stall ? stall->tutorial : nullptr;
    }
    static bool On(InteractListener* l) {
        auto* col = l ? l->GetComponent<eng::Collider2D>() : nullptr;
        return col && col->enabled();
    }

protected:
    LessonFramework* Current() const override { return Lesson(); }

    bool Hands(LessonFramework&) override {
        NoodleTutorial* lesson = Lesson();
        if (!lesson || !GameNoodleMain::main || !lesson->ingre) return false;
        NoodleIngre* st = lesson->ingre;
        for (int i = 0; i < NoodleIngre::kIngredients; ++i) {
            if (!On(st->Ingredient(i))) continue;
            if (i < NoodleIngre::kPotSlots) p.Tap(IngredientPos(i));
            else p.Drag(IngredientPos(i), kBowlPos);
            return true;
        }
        if (On(st->pot) && !st->isTransfer && st->bowl->selfText == "Bowl") {
            p.Tap(kPotPos);
            return true;
        }
        const auto view = p.Look();
        if (view.size() > 2 && view[2].money) {
            p.Tap(view[2].moneyAt);
            return true;
        }
        const std::string bowl = st->bowl->selfText;
        if (bowl != "Bowl" && bowl != "Prepare" && lesson->dish->selfText == "Dish" && On(st->bowl)) {
            p.Drag(kBowlPos, PlatePos(0));
            return true;
        }
        if (lesson->dish->selfText != "Dish" && view.size() > 2 && !view[2].awaited.empty()) {
            p.Drag(PlatePos(0), view[2].pos);
            return true;
        }
        return false;
    }
};

}  // namespace nd

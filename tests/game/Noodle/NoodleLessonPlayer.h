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

namespace nd {

class LessonPlayer {
public:
    explicit LessonPlayer(eng::TestDriver& driver) : d(driver), p(driver), reader(driver) {}
    eng::TestDriver& d;
    player::ScriptedPlayer p;
    player::ConversationPlayer reader;
    int lines = 0;  // lines said, counted once per say step
    std::vector<std::string> said;

    static NoodleTutorial* Lesson() {
        GameNoodleMain* stall = GameNoodleMain::main.get();
        return stall ? stall->tutorial : nullptr;
    }
    static bool On(InteractListener* l) {
        auto* col = l ? l->GetComponent<eng::Collider2D>() : nullptr;
        return col && col->enabled();
    }

    void Act() {
        NoodleTutorial* lesson = Lesson();
        GameNoodleMain* stall = GameNoodleMain::main.get();
        if (!lesson || !stall || !lesson->ingre) {
            d.Frame();
            return;
        }
        if (lesson->conver != said) {
            said = lesson->conver;
            for (const auto& l : said) lines += l == "[WAIT]" ? 0 : 1;
        }
        ConversationBox* box = lesson->converBox;
        if (lesson->blocker && lesson->blocker->activeSelf()) {
            if (!reader.TapPast(box)) d.Frame();
            return;
        }
        if (lesson->isWaiting && lesson->targetGuide) {
            const eng::Vec3 g = lesson->targetGuide->transform().position();
            p.Tap({g.x, g.y});
            return;
        }
        NoodleIngre* st = lesson->ingre;
        for (int i = 0; i < NoodleIngre::kIngredients; ++i) {
            if (!On(st->Ingredient(i))) continue;
            if (i < NoodleIngre::kPotSlots) p.Tap(IngredientPos(i));
            else p.Drag(IngredientPos(i), kBowlPos);
            return;
        }
        if (On(st->pot) && !st->isTransfer && st->bowl->selfText == "Bowl") {
            p.Tap(kPotPos);
            return;
        }
        const auto view = p.Look();
        if (view.size() > 2 && view[2].money) {
            p.Tap(view[2].moneyAt);
            return;
        }
        const std::string bowl = st->bowl->selfText;
        if (bowl != "Bowl" && bowl != "Prepare" && lesson->dish->selfText == "Dish" && On(st->bowl)) {
            p.Drag(kBowlPos, PlatePos(0));
            return;
        }
        if (lesson->dish->selfText != "Dish" && view.size() > 2 && !view[2].awaited.empty()) {
            p.Drag(PlatePos(0), view[2].pos);
            return;
        }
        d.Frame();
    }

    // Plays until the lesson scene has been left or stop holds.
    bool Play(float maxSeconds, const std::function<bool()>& stop = {}) {
        const float until = eng::Time::time() + maxSeconds;
        while (eng::Time::time() < until) {
            if (ActiveScene() != "GameNoodle_Tutorial") return true;
            if (stop && stop()) return true;
            Act();
        }
        return false;
    }
};

}  // namespace nd

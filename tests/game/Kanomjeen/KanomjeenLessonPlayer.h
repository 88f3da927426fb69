#pragma once
#include <algorithm>
// The scripted player for the khanom chin lesson: it steps through the dialogue, taps the guides
// it is asked to tap, presses the shelf item that is on, serves plate 0, collects the money and
// goes through the pause panel and the recipe book as the lines ask.
#include <functional>
#include <string>

#include "KanomjeenFixture.h"
#include "engine/core/ui.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Kanomjeen/Tutorial/KanomjeenTutorial.h"
#include "game/Tutorial/ConversationBox.h"
#include "tests/game/Player/LessonPlayer.h"

namespace kj {

inline const std::string kPauseBtn = "StallHud/Display/PauseBtn";
inline const std::string kPausePanel = "StallHud/PausePanel";
inline const std::string kRecipeBtn = "StallHud/PausePanel/RecipeBook/RecipeBtn";
inline const std::string kRecipeClose = "StallHud/PausePanel/RecipeBook/RecipePanel/Page/CloseBtn";
inline const std::string kResume = "StallHud/PausePanel/Window/ResumeBtn";

class LessonPlayer : public player::LessonPlayer {
public:
    explicit LessonPlayer(eng::TestDriver& driver) : player::LessonPlayer(driver, KanomjeenDef().LessonScene()) {}

    static KanomjeenTutorial* Lesson() {
        GameKanomjeenMain* stall = GameKanomjeenMain::main.get();
        return stall ? stall->tutorial : nullptr;
    }
    bool Interactable(const std::string& path) const {
        eng::GameObject* go = d.Find(path);
        auto* b = go ? go->GetComponent<eng::Button>() : nullptr;
        return b && b->interactable && go->activeInHierarchy();
    }

protected:
    LessonFramework* Current() const override { return GameKanomjeenMain::main ? Lesson() : nullptr; }

    bool Hands(LessonFramework& l) override {
        auto* lesson = static_cast<KanomjeenTutorial*>(&l);
        GameKanomjeenMain* stall = GameKanomjeenMain::main.get();
        // The shelf item the lesson has switched on.
        KanomjeenPicker* picker = stall->kanomjeenPicker;
        // Before the set-up has filled the shelf there is nothing to press.
        const int shelf = static_cast<int>(std::min<size_t>(picker->allItem.size(), 11));
        for (int k = 0; k < shelf; ++k)
            if (picker->allItem[static_cast<size_t>(k)]->GetComponent<eng::Collider2D>()->enabled()) {
                p.Tap(ShelfPos(k));
                return true;
            }
        const auto view = p.Look();
        if (view.size() > 2 && view[2].money) {
            p.Tap(view[2].moneyAt);
            return true;
        }
        InteractListener* plate0 = stall->kanomjeenDish->dishGroup->GetChild(0)->gameObject()->GetComponent<InteractListener>();
        if (plate0->selfText == KanomjeenDef().menus[0].code && view.size() > 2 && !view[2].awaited.empty()) {
            p.Drag(PlatePos(0), view[2].pos);
            return true;
        }
        if (lesson->selfCanvas && !lesson->selfCanvas->blocksRaycasts) {
            const bool paused = d.Active(kPausePanel);
            auto* hud = lesson->RefAs<eng::CanvasGroup>(KanomjeenRef::Hud);
            auto* book = lesson->RefAs<eng::CanvasGroup>(KanomjeenRef::Book);
            if (!paused && hud && hud->interactable && hud->alpha == 1) {
                TapUi(kPauseBtn);
                return true;
            }
            if (paused && book && !book->interactable && !Interactable(kResume)) {
                TapUi(kRecipeBtn);
                return true;
            }
            if (paused && book && book->interactable && Interactable(kRecipeClose)) {
                TapUi(kRecipeClose);
                return true;
            }
            if (paused && book && !book->interactable && Interactable(kResume)) {
                TapUi(kResume);
                return true;
            }
        }
        return false;
    }
};

}  // namespace kj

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

namespace kj {

inline const std::string kStepBtn = "LessonCanvas/ConverBox/Step";
inline const std::string kPauseBtn = "StallHud/Display/PauseBtn";
inline const std::string kPausePanel = "StallHud/PausePanel";
inline const std::string kRecipeBtn = "StallHud/PausePanel/RecipeBook/RecipeBtn";
inline const std::string kRecipeClose = "StallHud/PausePanel/RecipeBook/RecipePanel/Page/CloseBtn";
inline const std::string kResume = "StallHud/PausePanel/Window/ResumeBtn";

class LessonPlayer {
public:
    explicit LessonPlayer(eng::TestDriver& driver) : d(driver), p(driver) {}
    eng::TestDriver& d;
    player::ScriptedPlayer p;
    int lines = 0;  // lines said, counted once per say step
    std::vector<std::string> said;

    static KanomjeenTutorial* Lesson() {
        GameKanomjeenMain* stall = GameKanomjeenMain::main.get();
        return stall ? stall->tutorial : nullptr;
    }
    bool Interactable(const std::string& path) const {
        eng::GameObject* go = d.Find(path);
        auto* b = go ? go->GetComponent<eng::Button>() : nullptr;
        return b && b->interactable && go->activeInHierarchy();
    }

    // One action, or a frame when there is nothing to do.
    void Act() {
        KanomjeenTutorial* lesson = Lesson();
        GameKanomjeenMain* stall = GameKanomjeenMain::main.get();
        if (!lesson || !stall) {
            d.Frame();
            return;
        }
        if (lesson->conver != said) {
            said = lesson->conver;
            for (const auto& l : said) lines += l == "[WAIT]" ? 0 : 1;
        }
        ConversationBox* box = lesson->converBox;
        const bool talking = lesson->blocker && lesson->blocker->activeSelf();
        if (talking) {
            // A line is typed out, then tapped past.
            if (!box->isPlaying && !box->isReady && box->stepBtn->interactable) {
                d.TapOn(kStepBtn);
            } else {
                d.Frame();
            }
            return;
        }
        if (lesson->isWaiting && lesson->targetGuide) {
            const eng::Vec3 g = lesson->targetGuide->transform().position();
            p.Tap({g.x, g.y});
            return;
        }
        // The shelf item the lesson has switched on.
        KanomjeenPicker* picker = stall->kanomjeenPicker;
        // Before the set-up has filled the shelf there is nothing to press.
        const int shelf = static_cast<int>(std::min<size_t>(picker->allItem.size(), 11));
        for (int k = 0; k < shelf; ++k)
            if (picker->allItem[static_cast<size_t>(k)]->GetComponent<eng::Collider2D>()->enabled()) {
                p.Tap(ShelfPos(k));
                return;
            }
        const auto view = p.Look();
        if (view.size() > 2 && view[2].money) {
            p.Tap(view[2].pos);
            return;
        }
        InteractListener* plate0 = stall->kanomjeenDish->dishGroup->GetChild(0)->gameObject()->GetComponent<InteractListener>();
        if (plate0->selfText == KanomjeenDef().menus[0].code && view.size() > 2 && !view[2].awaited.empty()) {
            p.Drag(PlatePos(0), view[2].pos);
            return;
        }
        if (lesson->selfCanvas && !lesson->selfCanvas->blocksRaycasts) {
            const bool paused = d.Active(kPausePanel);
            auto* hud = lesson->RefAs<eng::CanvasGroup>(KanomjeenRef::Hud);
            auto* book = lesson->RefAs<eng::CanvasGroup>(KanomjeenRef::Book);
            if (!paused && hud && hud->interactable && hud->alpha == 1) {
                d.TapOn(kPauseBtn);
                return;
            }
            if (paused && book && !book->interactable && !Interactable(kResume)) {
                d.TapOn(kRecipeBtn);
                return;
            }
            if (paused && book && book->interactable && Interactable(kRecipeClose)) {
                d.TapOn(kRecipeClose);
                return;
            }
            if (paused && book && !book->interactable && Interactable(kResume)) {
                d.TapOn(kResume);
                return;
            }
        }
        d.Frame();
    }

    // Plays until the lesson scene has been left or stop holds.
    bool Play(float maxSeconds, const std::function<bool()>& stop = {}) {
        const float until = eng::Time::time() + maxSeconds;
        while (eng::Time::time() < until) {
            if (ActiveScene() != "GameKanomjeen_Tutorial") return true;
            if (stop && stop()) return true;
            Act();
        }
        return false;
    }
};

}  // namespace kj

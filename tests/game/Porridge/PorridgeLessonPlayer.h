#pragma once
// The scripted player for the congee lessons: it steps through the dialogue, taps the guides it
// is asked to tap, drags the tray item that is on into cup 0, serves cup 0 and collects the money.
#include <functional>
#include <string>

#include "PorridgeFixture.h"
#include "engine/core/ui.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Porridge/Tutorial/PorridgeTutorial.h"
#include "game/Tutorial/ConversationBox.h"

namespace pc {

inline const std::string kStepBtn = "LessonCanvas/ConverBox/Step";

class LessonPlayer {
public:
    explicit LessonPlayer(eng::TestDriver& driver) : d(driver), p(driver) {}
    eng::TestDriver& d;
    player::ScriptedPlayer p;
    int lines = 0;  // lines said, counted once per say step
    std::vector<std::string> said;

    static PorridgeTutorial* Lesson() {
        GamePorridgeMain* stall = GamePorridgeMain::main.get();
        return stall ? stall->tutorial : nullptr;
    }

    // One action, or a frame when there is nothing to do.
    void Act() {
        PorridgeTutorial* lesson = Lesson();
        GamePorridgeMain* stall = GamePorridgeMain::main.get();
        if (!lesson || !stall) {
            d.Frame();
            return;
        }
        if (lesson->conver != said) {
            said = lesson->conver;
            for (const auto& l : said) lines += l == "[WAIT]" ? 0 : 1;
        }
        ConversationBox* box = lesson->converBox;
        if (lesson->blocker && lesson->blocker->activeSelf()) {
            // A line is typed out, then tapped past.
            if (!box->isPlaying && !box->isReady && box->stepBtn->interactable) d.TapOn(kStepBtn);
            else d.Frame();
            return;
        }
        if (lesson->isWaiting && lesson->targetGuide) {
            const eng::Vec3 g = lesson->targetGuide->transform().position();
            p.Tap({g.x, g.y});
            return;
        }
        // The tray item the lesson has switched on goes into cup 0.
        PorridgePicker* picker = stall->picker;
        for (size_t n = 0; n < picker->allItem.size(); ++n)
            if (picker->allItem[n]->GetComponent<eng::Collider2D>()->enabled()) {
                p.Drag(TrayPos(static_cast<int>(n)), CupPos(0));
                return;
            }
        const auto view = p.Look();
        if (view.size() > 2 && view[2].money) {
            p.Tap(view[2].pos);
            return;
        }
        const int m = PorridgeHands::MenuOfCode(stall->porridgeCup[0]->cup->selfText);
        if (m >= 0 && view.size() > 2)
            for (const auto& pic : view[2].awaited)
                if (PorridgeHands::MenuOfPicture(pic) == m) {
                    p.Drag(CupPos(0), view[2].pos);
                    return;
                }
        d.Frame();
    }

    // Plays until the lesson scene has been left or stop holds.
    bool Play(float maxSeconds, const std::function<bool()>& stop = {}) {
        const float until = eng::Time::time() + maxSeconds;
        while (eng::Time::time() < until) {
            if (ActiveScene() != "GamePorridge_Tutorial") return true;
            if (stop && stop()) return true;
            Act();
        }
        return false;
    }
};

}  // namespace pc

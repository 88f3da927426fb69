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

namespace rn {

inline const std::string kStepBtn = "LessonCanvas/ConverBox/Step";

class RadnaLessonPlayer {
public:
    explicit RadnaLessonPlayer(eng::TestDriver& driver) : d(driver), p(driver) {}
    eng::TestDriver& d;
    player::ScriptedPlayer p;
    int lines = 0;  // lines said, counted once per say step
    std::vector<std::string> said;
    std::vector<std::vector<std::string>> conversations;

    static RadnaTutorial* Lesson() {
        GameRadnaMain* stall = GameRadnaMain::main.get();
        return stall ? stall->tutorial : nullptr;
    }

    void Act() {
        RadnaTutorial* lesson = Lesson();
        GameRadnaMain* stall = GameRadnaMain::main.get();
        if (!lesson || !stall) {
            d.Frame();
            return;
        }
        if (lesson->conver != said) {
            said = lesson->conver;
            conversations.push_back(said);
            for (const auto& l : said) lines += l == "[WAIT]" ? 0 : 1;
        }
        ConversationBox* box = lesson->converBox;
        if (lesson->blocker && lesson->blocker->activeSelf()) {
            if (!box->isPlaying && !box->isReady && box->stepBtn->interactable) d.TapOn(kStepBtn);
            else d.Frame();
            return;
        }
        if (lesson->isWaiting && lesson->targetGuide) {
            const eng::Vec3 g = lesson->targetGuide->transform().position();
            p.Tap({g.x, g.y});
            return;
        }
        RadnaBowl* bowl = stall->radnaBowl;
        for (int k = 0; k < static_cast<int>(bowl->shelf.listeners.size()); ++k) {
            InteractListener* l = bowl->shelf.listeners[static_cast<size_t>(k)];
            if (l && l->GetComponent<eng::Collider2D>()->enabled() && !bowl->bowlAdd[static_cast<size_t>(k)]) {
                p.Tap(IngredientPos(k));
                return;
            }
        }
        const auto view = p.Look();
        if (view.size() > 2 && view[2].money) {
            p.Tap(view[2].moneyAt);
            return;
        }
        InteractListener* plate0 = stall->radnaDish->dishGroup->GetChild(0)->gameObject()->GetComponent<InteractListener>();
        if (plate0->selfText != "Dish" && view.size() > 2 && !view[2].awaited.empty()) {
            p.Drag(PlatePos(0), view[2].pos);
            return;
        }
        RadnaPan* pan = stall->radnaPan;
        const bool panOn = pan->selfListener->GetComponent<eng::Collider2D>()->enabled();
        if (bowl->isDone && !bowl->isAnim) {
            const bool raw = bowl->bowl->selfText.ends_with("_Raw");
            if (raw && panOn && pan->state == VesselState::Empty) {
                p.Drag(kBowlPos, kPanPos);
                return;
            }
            if (!raw && plate0->selfText == "Dish") {
                p.Drag(kBowlPos, PlatePos(0));
                return;
            }
        }
        if (pan->state == VesselState::Done && plate0->selfText == "Dish") {
            p.Drag(kPanPos, PlatePos(0));
            return;
        }
        d.Frame();
    }

    bool Play(float maxSeconds, const std::function<bool()>& stop = {}) {
        const float until = eng::Time::time() + maxSeconds;
        while (eng::Time::time() < until) {
            if (ActiveScene() != "GameRadna_Tutorial") return true;
            if (stop && stop()) return true;
            Act();
        }
        return false;
    }
};

}  // namespace rn

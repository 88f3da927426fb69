#pragma once
// The scripted player for the congee lessons: besides the dialogue and the guides, it drags the
// tray item that is on into cup 0, serves cup 0 and collects the money.
#include "PorridgeFixture.h"
#include "game/Porridge/Tutorial/PorridgeTutorial.h"
#include "tests/game/Player/LessonPlayer.h"

namespace pc {

class LessonPlayer : public player::LessonPlayer {
public:
    explicit LessonPlayer(eng::TestDriver& driver) : player::LessonPlayer(driver, PorridgeDef().LessonScene()) {}

    static PorridgeTutorial* Lesson() {
        GamePorridgeMain* stall = GamePorridgeMain::main.get();
        return stall ? stall->tutorial : nullptr;
    }

protected:
    LessonFramework* Current() const override { return GamePorridgeMain::main ? Lesson() : nullptr; }

    bool Hands(LessonFramework&) override {
        GamePorridgeMain* stall = GamePorridgeMain::main.get();
        // The tray item the lesson has switched on goes into cup 0.
        PorridgePicker* picker = stall->picker;
        for (size_t n = 0; n < picker->allItem.size(); ++n)
            if (picker->allItem[n]->GetComponent<eng::Collider2D>()->enabled()) {
                p.Drag(TrayPos(static_cast<int>(n)), CupPos(0));
                return true;
            }
        const auto view = p.Look();
        if (view.size() > 2 && view[2].money) {
            p.Tap(view[2].moneyAt);
            return true;
        }
        const int m = PorridgeHands::MenuOfCode(stall->porridgeCup[0]->cup->selfText);
        if (m >= 0 && view.size() > 2)
            for (const auto& pic : view[2].awaited)
                if (PorridgeHands::MenuOfPicture(pic) == m) {
                    p.Drag(CupPos(0), view[2].pos);
                    return true;
                }
        return false;
    }
};

}  // namespace pc

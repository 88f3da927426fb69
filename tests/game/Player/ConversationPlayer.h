#pragma once
// A reader for the conversation boxes of the tutorials: it waits until a line is typed out and
// taps the box's step button on the screen to go on, like a person reading at their own pace.
#include <string>
#include <vector>

#include "engine/core/ui.h"
#include "engine/headless/driver.h"
#include "game/Tutorial/ConversationBox.h"
#include "tests/game/Player/ScreenCheck.h"

namespace player {

class ConversationPlayer {
public:
    explicit ConversationPlayer(eng::TestDriver& driver) : d(driver) {}

    eng::TestDriver& d;
    std::vector<std::string> read;  // every line tapped past, as shown
    bool checkLayout = true;        // each line's screen is checked before the tap

    // A whole line is on the screen and the box waits for the tap to go on.
    static bool LineWaiting(const ConversationBox* box) {
        return box && box->converGroup && box->converGroup->interactable && box->converGroup->alpha > 0 &&
               box->stepBtn && box->stepBtn->interactable && box->stepBtn->gameObject()->activeInHierarchy() &&
               !box->isPlaying && !box->isReady;
    }

    // Taps past the waiting line; false when there is none.
    bool TapPast(ConversationBox* box) {
        if (!LineWaiting(box)) return false;
        read.push_back(box->curText);
        const std::string where = "line \"" + box->curText + "\"";
        std::string why;
        EXPECT_TRUE(eng::VisibleOnScreen(*box->stepBtn->gameObject(), &why)) << where << ": " << why;
        if (checkLayout) ExpectReadable(where);
        d.PressScreen(eng::RectOf(box->stepBtn->gameObject())->screenRect().Center());
        d.Frame();
        d.Release();
        d.Frame();
        return true;
    }
};

}  // namespace player

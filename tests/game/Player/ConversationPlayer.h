#pragma once
// A reader for the conversation boxes of the tutorials: it waits until a line is typed out and
// taps the screen beside the box to go on, like a person reading at their own pace.
#include <string>
#include <vector>

#include "engine/core/render.h"
#include "engine/core/ui.h"
#include "engine/headless/driver.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Tutorial/LessonCue.h"
#include "tests/game/Player/ScreenCheck.h"

namespace player {

// A screen point clear of the box, in the half of the screen the box leaves free.
inline eng::Vec2 BesideTheBox(const ConversationBox* box) {
    const eng::Rect r = eng::RectOf(box->gameObject())->screenRect();
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    return {w * 0.5f, r.Center().y > h * 0.5f ? h * 0.2f : h * 0.8f};
}

// Before a person's tap at a screen point while a tutorial waits: the point is on the screen, the
// tutorial's cue stands on it and its hand is whole on the screen.
inline void ExpectCueAt(ConversationBox* box, eng::Vec2 screen, const std::string& where) {
    const LessonCue* cue = LessonCue::Of(box);
    ASSERT_TRUE(cue && cue->Showing()) << where << ": nothing shows where to tap";
    EXPECT_TRUE(screen.x >= 0 && screen.y >= 0 && screen.x <= eng::Screen::width() && screen.y <= eng::Screen::height())
        << where << ": what is awaited lies off the screen at " << screen.x << "," << screen.y;
    const eng::Rect r = cue->TargetRect();
    EXPECT_TRUE(screen.x >= r.x && screen.x <= r.x + r.w && screen.y >= r.y && screen.y <= r.y + r.h)
        << where << ": the cue stands elsewhere";
    const eng::Rect h = cue->HandRect();
    EXPECT_TRUE(h.x >= 0 && h.y >= 0 && h.x + h.w <= eng::Screen::width() && h.y + h.h <= eng::Screen::height())
        << where << ": the hand is off the screen at " << h.x << "," << h.y << " " << h.w << "x" << h.h;
}
// While a line waits for the tap that goes on, no hand points elsewhere: a tap there would only
// step the line on.
inline void ExpectNoHandWhileALineWaits(ConversationBox* box, const std::string& where) {
    const LessonCue* cue = LessonCue::Of(box);
    EXPECT_FALSE(cue && cue->Showing()) << where << ": a hand shows while the line waits for a tap";
}
inline void ExpectCueOn(ConversationBox* box, eng::GameObject* ui, const std::string& where) {
    ASSERT_TRUE(ui) << where;
    ExpectCueAt(box, eng::RectOf(ui)->screenRect().Center(), where);
}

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
        d.PressScreen(BesideTheBox(box));
        d.Frame();
        d.Release();
        d.Frame();
        return true;
    }
};

}  // namespace player

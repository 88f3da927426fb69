/*
 * Runs a countdown frame by frame and checks its label, colours, callbacks and clock badge. A
 * frame is 1/64 s, which a float holds exactly, so 64 frames make one second with no rounding and
 * times can be compared with EXPECT_EQ. Tests normally call Begin to set the format and run the
 * first frame, give a time with SetTimeTo, then clear stop to start counting. Except in the
 * millisecond format, time moves in steps of one whole second, and much of what is checked is
 * whether a change happens at once or waits for the next step.
 */
#include "game/Utility/TimehandlerUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Main/GlobalSettings.h"
#include "game/Utility/ClockHandler.h"

namespace {

using Format = TimehandlerUI::TimeFormat;

// The label's own colour differs from the yellow and the red, so a return to normal can be told
// from either.
const eng::Color kNormal{0.2f, 0.4f, 0.6f, 1};
const eng::Color kYellow{1, 235.f / 255.f, 4.f / 255.f, 1};
const eng::Color kRed{1, 0, 0, 1};

// The timer is put on the label's own object and its timetxt is left unset, so it has to find the
// label itself. The pause flag is global and is reset on both sides of a test.
class TimehandlerUITest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalSettings::isPause = false;
        canvas = eng::NewUiObject("Canvas");
        canvas->AddComponent<eng::Canvas>();
        label = eng::NewUiObject("Timer", &canvas->transform())->AddComponent<eng::Text>();
        label->color = kNormal;
        label->text = "label";
        timer = label->gameObject()->AddComponent<TimehandlerUI>();
    }
    void TearDown() override { GlobalSettings::isPause = false; }

    // Runs the timer's first frame with the given format.
    void Begin(Format f) {
        // The format is set before the first frame, so that the timer starts up with it.
        timer->timeFormat = f;
        driver.Frame();
    }

    eng::TestDriver driver;
    eng::GameObject* canvas = nullptr;
    eng::Text* label = nullptr;
    TimehandlerUI* timer = nullptr;
};

TEST_F(TimehandlerUITest, ConstructedHeldWithDefaults) {
    EXPECT_TRUE(timer->stop);
    EXPECT_EQ(timer->timeMultiply, 1.f);
    EXPECT_EQ(timer->notificationColor, kYellow);
    EXPECT_EQ(timer->warnColor, kRed);
    // Zero matches none of the formats, so a timer left at its defaults never writes over the
    // label's text.
    EXPECT_EQ(static_cast<int>(timer->timeFormat), 0);
    driver.Frames(3);
    EXPECT_EQ(timer->timetxt, label);  // the label on its own object
    EXPECT_EQ(label->text, "label");
}

TEST_F(TimehandlerUITest, MinutesSecondsCountWholeSeconds) {
    Begin(Format::M_S);
    timer->SetTimeTo(90);
    timer->stop = false;
    EXPECT_EQ(label->text, "01:30");
    // 63 frames are 1/64 s short of a step, so nothing may change yet; the next frame completes
    // it.
    driver.Frames(63);
    EXPECT_EQ(label->text, "01:30");
    driver.Frame();
    EXPECT_EQ(label->text, "01:29");
    EXPECT_EQ(timer->curtime, 89.f);
    // A long frame moves it by one second only.
    driver.frameTime = 1.3f;
    driver.Frame();
    driver.frameTime = 1.f / 64.f;
    EXPECT_EQ(label->text, "01:28");
    // The 0.3 s beyond the step isn't carried over. If it were, the next step would come after
    // about 45 frames and not after the full 64.
    driver.Frames(63);
    EXPECT_EQ(label->text, "01:28");
    driver.Frame();
    EXPECT_EQ(label->text, "01:27");
}

TEST_F(TimehandlerUITest, FormatsTable) {
    // Parts are cut off, not rounded: 59.75 shows 00:59. The largest part isn't wrapped, so 6000 s
    // is 100:00. In D_H_M, 90061 s is 86400 + 3600 + 60 + 1, a day, an hour and a minute, and the
    // last second isn't shown; 3599 s gives 59 minutes, not 59 seconds.
    const struct {
        Format format;
        float t;
        const char* text;
    } cases[] = {
        {Format::S, 95, "95"},
        {Format::S, 2.5f, "2.5"},
        {Format::S, 0, "0"},
        {Format::M_S, 95, "01:35"},
        {Format::M_S, 0, "00:00"},
        {Format::M_S, 6000, "100:00"},
        {Format::M_S, 59.75f, "00:59"},
        {Format::M_S_ms, 65.25f, "01 : 05 : 250"},
        {Format::M_S_ms, 0.5f, "00 : 00 : 500"},
        {Format::M_S_ms, 3, "00 : 03 : 000"},
        {Format::H_M_S, 3725, "1:02:05"},
        {Format::H_M_S, 59, "0:00:59"},
        {Format::H_M_S, 36000, "10:00:00"},
        {Format::D_H_M, 90061, "1:01:01"},
        {Format::D_H_M, 3599, "0:00:59"},
        {static_cast<Format>(0), 95, "label"},
        {static_cast<Format>(9), 95, "label"},
    };
    Begin(Format::S);
    for (const auto& c : cases) {
        // Put back for every row, because the last two formats must leave the text as it is.
        label->text = "label";
        timer->timeFormat = c.format;
        timer->curtime = c.t;
        // Adding 0 rewrites the label from curtime without changing the time, so a row needs no
        // frames.
        timer->SetTime(0);
        EXPECT_EQ(label->text, c.text) << static_cast<int>(c.format) << " " << c.t;
    }
}

// This format takes off the frame time in every frame instead of waiting for a whole second: 16
// frames are 0.25 s, and 2 becomes 1.75.
TEST_F(TimehandlerUITest, MillisecondFormatRunsContinuously) {
    Begin(Format::M_S_ms);
    timer->SetTimeTo(2);
    timer->stop = false;
    driver.Frames(16);
    EXPECT_EQ(timer->curtime, 1.75f);
    EXPECT_EQ(label->text, "00 : 01 : 750");
}

// Each zero is written with a space after it and other digits without one. 01:30 therefore gets a
// space after its first digit and another at the very end.
TEST_F(TimehandlerUITest, ThaiDigitsKeepColonAndSpaceAfterZero) {
    timer->isThaiNumber = true;
    Begin(Format::M_S);
    timer->SetTimeTo(90);
    EXPECT_EQ(label->text, "๐ ๑:๓๐ ");
    timer->timeFormat = Format::M_S_ms;
    timer->curtime = 65.25f;
    timer->SetTime(0);
    EXPECT_EQ(label->text, "๐ ๑ : ๐ ๕ : ๒๕๐ ");
    // Only digits change; a sign or a point is kept rather than misread.
    timer->timeFormat = Format::S;
    // Written straight to the field, since SetTimeTo would raise a negative time to 0.
    timer->curtime = -2.5f;
    timer->SetTime(0);
    EXPECT_EQ(label->text, "-๒.๕");
}

TEST_F(TimehandlerUITest, MultiplierAndPause) {
    Begin(Format::S);
    int timeouts = 0;
    timer->SetTimeOutCallback([&] { ++timeouts; });
    timer->SetTimeTo(3);
    // At double speed a step takes 0.5 s, or 32 frames. After 95 frames two steps are done and 1
    // is left; frame 96 brings the third.
    timer->SetTimeMultiply(2);
    timer->stop = false;
    driver.Frames(95);
    EXPECT_EQ(timer->curtime, 1.f);
    EXPECT_EQ(timeouts, 0);
    driver.Frame();  // 1.5 s
    EXPECT_EQ(timer->curtime, 0.f);
    EXPECT_EQ(timeouts, 1);
    EXPECT_TRUE(timer->stop);
    driver.Seconds(2);
    EXPECT_EQ(timeouts, 1);  // stays at 0 until given new time

    timer->SetTimeTo(3);
    timer->SetTimeMultiply(1);
    timer->stop = false;
    // Pausing holds the time without setting stop, so the countdown goes on by itself when the
    // pause ends.
    GlobalSettings::isPause = true;
    driver.Seconds(5);
    EXPECT_EQ(timer->curtime, 3.f);
    EXPECT_FALSE(timer->stop);
    GlobalSettings::isPause = false;
    driver.Seconds(1);
    EXPECT_EQ(timer->curtime, 2.f);
    // Holding and restarting keeps the remaining time.
    timer->stop = true;
    driver.Seconds(3);
    EXPECT_EQ(timer->curtime, 2.f);
}

// When time runs out, stop is set and curtime is 0 before the timeout callback runs, but the label
// still shows the old 00:01. Only then is the label written and the tick callback called. Code in
// the timeout callback can't rely on the label's text.
TEST_F(TimehandlerUITest, RunningOutOrder) {
    Begin(Format::M_S);
    std::vector<std::string> events;
    timer->SetTimeTo(1);
    // Both callbacks are set after SetTimeTo, which ticks at once; set earlier, the tick callback
    // would add an event of its own to the list.
    timer->SetTimeOutCallback([&] {
        events.push_back("timeout stop=" + std::to_string(timer->stop) + " t=" + std::to_string(timer->curtime) +
                         " " + label->text);
    });
    timer->SetTimeTicksCallback([&](float t) { events.push_back("tick " + std::to_string(t) + " " + label->text); });
    timer->stop = false;
    driver.Seconds(1);
    EXPECT_EQ(events, (std::vector<std::string>{"timeout stop=1 t=0.000000 00:01", "tick 0.000000 00:00"}));
}

// A negative time is raised to 0 in curtime while defaultTime keeps the -5. The timeout doesn't
// come from SetTimeTo: the timer must be started and one full step must pass first.
TEST_F(TimehandlerUITest, NegativeTimeToWaitsForTheNextStep) {
    Begin(Format::S);
    std::vector<float> ticks;
    int timeouts = 0;
    timer->SetTimeTicksCallback([&](float t) { ticks.push_back(t); });
    timer->SetTimeOutCallback([&] { ++timeouts; });
    timer->SetTimeTo(-5);
    EXPECT_EQ(timer->curtime, 0.f);
    EXPECT_EQ(timer->defaultTime, -5);
    EXPECT_EQ(ticks, std::vector<float>{0.f});
    EXPECT_EQ(timeouts, 0);
    EXPECT_TRUE(timer->stop);  // SetTimeTo neither starts nor holds it
    timer->stop = false;
    driver.Frames(63);
    EXPECT_EQ(timeouts, 0);
    driver.Frame();
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(timer->curtime, 0.f);
    EXPECT_TRUE(timer->stop);
}

TEST_F(TimehandlerUITest, AddedTimeShowsInNotificationColourUntilNextStep) {
    timer->warnTime = 10;
    Begin(Format::M_S);
    timer->SetTimeTo(60);
    timer->stop = false;
    driver.Frames(10);
    // Added 10 frames into a step: 60 + 15 shows as 01:15 at once. The step under way isn't
    // restarted, so 53 more frames make 63 and the one after them takes the time to 74 and the
    // colour back to normal.
    timer->SetTime(15);
    EXPECT_EQ(label->text, "01:15");
    EXPECT_EQ(label->color, kYellow);
    driver.Frames(53);
    EXPECT_EQ(label->color, kYellow);
    driver.Frame();
    EXPECT_EQ(label->text, "01:14");
    EXPECT_EQ(label->color, kNormal);
    // A clear notification colour leaves the colour alone; a negative value takes time away.
    timer->notificationColor = {1, 1, 1, 0};
    // The time is 74 here, and 74 - 4 gives 01:10.
    timer->SetTime(-4);
    EXPECT_EQ(label->text, "01:10");
    EXPECT_EQ(label->color, kNormal);
}

// The warning includes warnTime itself: with a limit of 10, 11 is still normal and 10 is red.
TEST_F(TimehandlerUITest, WarningColourFromTheStepThatReachesWarnTime) {
    timer->warnTime = 10;
    Begin(Format::S);
    timer->SetTimeTo(12);
    timer->stop = false;
    driver.Seconds(1);
    EXPECT_EQ(label->text, "11");
    EXPECT_EQ(label->color, kNormal);
    driver.Seconds(1);
    EXPECT_EQ(label->text, "10");
    EXPECT_EQ(label->color, kRed);
    timer->SetTimeTo(30);  // new time: the colour follows at the next step
    EXPECT_EQ(label->color, kRed);
    driver.Seconds(1);
    EXPECT_EQ(label->color, kNormal);
}

// The tick callback is the last thing done when time runs out, so a restart made in it must not be
// undone: neither the label nor stop may be written after it returns.
TEST_F(TimehandlerUITest, TickCallbackMayRestartTheTimer) {
    Begin(Format::M_S);
    std::vector<float> ticks;
    int timeouts = 0;
    timer->SetTimeOutCallback([&] { ++timeouts; });
    // A vessel: when cooking ends, the same timer counts the burning time.
    timer->SetTimeTicksCallback([&](float t) {
        ticks.push_back(t);
        // The timeout comes before the tick, so the count is already 1 when the tick with 0
        // arrives. Requiring exactly 1 restarts the timer after the first run only.
        if (t == 0 && timeouts == 1) {
            timer->SetTimeTo(5);
            timer->stop = false;
        }
    });
    timer->SetTimeTo(1);
    timer->stop = false;
    driver.Seconds(1);
    EXPECT_EQ(timeouts, 1);
    // 1 comes from SetTimeTo(1), 0 from running out, and 5 from the SetTimeTo inside the callback,
    // which calls the callback again before the outer call has returned. That inner call has t =
    // 5, so it goes no deeper.
    EXPECT_EQ(ticks, (std::vector<float>{1, 0, 5}));
    EXPECT_EQ(label->text, "00:05");
    EXPECT_EQ(timer->defaultTime, 5);
    EXPECT_FALSE(timer->stop);
    driver.Seconds(1);
    EXPECT_EQ(label->text, "00:04");
}

TEST_F(TimehandlerUITest, TimeOutCallbackMayRestartAndCallbacksMayReplaceThemselves) {
    Begin(Format::S);
    int timeouts = 0, newTicks = 0;
    timer->SetTimeOutCallback([&] {
        ++timeouts;
        // Empties the callback that is running. The lines after it still use the lambda's
        // captures, so the timer has to keep the running function alive until it returns, for
        // instance by calling a copy.
        timer->SetTimeOutCallback({});
        timer->SetTimeTo(3);
        timer->stop = false;
    });
    // SetTimeTo(1) below makes the first tick, which swaps this callback for the counting one.
    // Later ticks are counted.
    timer->SetTimeTicksCallback([&](float) { timer->SetTimeTicksCallback([&](float) { ++newTicks; }); });
    timer->SetTimeTo(1);
    timer->stop = false;
    driver.Seconds(1);
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(label->text, "3");
    EXPECT_FALSE(timer->stop);
    driver.Seconds(3);
    // The second run ends with an empty timeout callback. Calling an empty std::function throws,
    // so the timer has to check it first.
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(timer->curtime, 0.f);
    // The steps to 2, 1 and 0 already make three ticks.
    EXPECT_GE(newTicks, 3);
}

// SetDefault goes back to the time last given to SetTimeTo, 20 here, and not to the 17 that were
// left. It also holds the timer, so the caller has to start it again.
TEST_F(TimehandlerUITest, SetDefaultHoldsAndRefills) {
    Begin(Format::S);
    timer->SetTimeTo(20);
    timer->stop = false;
    driver.Seconds(3);
    EXPECT_EQ(label->text, "17");
    timer->SetDefault();
    EXPECT_TRUE(timer->stop);
    EXPECT_EQ(timer->curtime, 20.f);
    EXPECT_EQ(label->text, "20");
    driver.Seconds(2);
    EXPECT_EQ(label->text, "20");
}

// Adds a clock badge with two styles to the timer. The base SetUp must run first, since the badge
// hangs on its canvas and is linked to its timer; TearDown goes in the reverse order.
class ClockTest : public TimehandlerUITest {
protected:
    void SetUp() override {
        TimehandlerUITest::SetUp();
        eng::Resources::AddSprite("Clock/icon0");
        eng::Resources::AddSprite("Clock/icon1");
        eng::Resources::AddSprite("Clock/fill0");
        eng::Resources::AddSprite("Clock/fill1");
        badge = eng::NewUiObject("Clock", &canvas->transform());
        clock = badge->AddComponent<ClockHandler>();
        clock->selfImg = eng::NewUiObject("Icon", &badge->transform())->AddComponent<eng::Image>();
        clock->selfFill = eng::NewUiObject("Fill", &badge->transform())->AddComponent<eng::Image>();
        clock->iconStyle = {eng::Resources::LoadSprite("Clock/icon0"), eng::Resources::LoadSprite("Clock/icon1")};
        clock->fillStyle = {eng::Resources::LoadSprite("Clock/fill0"), eng::Resources::LoadSprite("Clock/fill1")};
        timer->selfClock = clock;
    }
    void TearDown() override {
        eng::Resources::Clear();
        TimehandlerUITest::TearDown();
    }
    eng::GameObject* badge = nullptr;
    ClockHandler* clock = nullptr;
};

// The fill is the share of the given time that is left: 3 of 4 seconds is 0.75 and 1 of 4 is 0.25.
// The badge is hidden by the timer's first frame, so a time has to be set after Begin for it to
// show.
TEST_F(ClockTest, BadgeHiddenAtFirstFrameShownByNewTimeAndFilled) {
    Begin(Format::S);
    EXPECT_FALSE(badge->activeSelf());
    timer->SetTimeTo(4);
    EXPECT_TRUE(badge->activeSelf());
    timer->stop = false;
    driver.Seconds(1);
    EXPECT_EQ(clock->selfFill->fillAmount(), 0.75f);
    driver.Seconds(2);
    EXPECT_EQ(clock->selfFill->fillAmount(), 0.25f);
    driver.Seconds(1);  // running out leaves the fill alone
    EXPECT_EQ(clock->selfFill->fillAmount(), 0.25f);
}

TEST_F(ClockTest, StylesSwitchPicturesAndMinusOneHides) {
    Begin(Format::S);
    clock->SetSyle(0);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(clock->selfImg->sprite->path, "Clock/icon0");
    EXPECT_EQ(clock->selfFill->sprite->path, "Clock/fill0");
    clock->SetSyle(1);
    EXPECT_EQ(clock->selfImg->sprite->path, "Clock/icon1");
    EXPECT_EQ(clock->selfFill->sprite->path, "Clock/fill1");
    clock->SetFill(0.4f);
    EXPECT_EQ(clock->selfFill->fillAmount(), 0.4f);
    // Hiding switches off only the badge object; the pictures stay set, as the check after style 5
    // shows.
    clock->SetSyle(-1);
    EXPECT_FALSE(badge->activeSelf());
    clock->SetSyle(5);  // no such pictures: shown, pictures kept
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(clock->selfImg->sprite->path, "Clock/icon1");
}

}  // namespace

/*
 * Update lowers curtime, every frame for M_S_ms and in whole-second steps for the other formats,
 * then calls UpdateTimer. That picks the label colour, handles running out or sets the clock's
 * fill, and ends in Redraw, which writes the text and runs the tick callback. SetTimeTo and
 * SetTime change the time and redraw directly. None of these methods clears `stop`, so a countdown
 * runs only once its owner has cleared it.
 */
#include "game/Utility/TimehandlerUI.h"

#include <cmath>

#include "engine/core/ui_graphic.h"
#include "engine/core/world.h"
#include "game/Main/GlobalSettings.h"
#include "game/Utility/ClockHandler.h"
#include "game/Utility/NumberFormat.h"

void TimehandlerUI::Start() {
    if (!timetxt) timetxt = GetComponent<eng::Text>();
    // Read before any tint is applied, so UpdateTimer can return to it after the warning or
    // added-time colour.
    if (timetxt) normalColor = timetxt->color;
    curtime = static_cast<float>(defaultTime);
    if (selfClock) selfClock->gameObject()->SetActive(false);
}

void TimehandlerUI::Update() {
    if (stop || GlobalSettings::isPause) return;
    // A timeMultiply of 2 makes the countdown run twice as fast, one whole-second step every half
    // second.
    timeDelta = eng::Time::deltaTime() * timeMultiply;
    if (timeFormat == TimeFormat::M_S_ms) {
        curtime -= timeDelta;
        UpdateTimer();
        return;
    }
    second -= timeDelta;
    if (second > 0) return;
    // Whole-second steps: what the frame ran past zero is dropped.
    second = 1;
    curtime -= 1;
    UpdateTimer();
}

void TimehandlerUI::UpdateTimer() {
    // While time is frozen the label, the clock and the callbacks are left alone, even if curtime
    // has just been changed by SetDefault.
    if (eng::Time::timeScale() == 0) return;
    if (eng::Text* label = Label())
        label->color = curtime <= static_cast<float>(warnTime) ? warnColor : normalColor;
    if (curtime <= 0) {
        // Stopped and set to 0 before the callback runs, so the callback may load a new time and
        // clear `stop`; the Redraw below then shows that new time.
        stop = true;
        curtime = 0;
        // A copy, so the callback may replace itself.
        if (TimerCallback cb = timeOutCallback) cb();
    } else if (selfClock) {
        // The share of time left: 30 of 120 seconds gives 0.25.
        selfClock->SetFill(curtime / static_cast<float>(defaultTime));
    }
    Redraw();
}

void TimehandlerUI::SetTimeTo(int value) {
    defaultTime = value;
    curtime = value < 0 ? 0.f : static_cast<float>(value);
    Redraw();
    // Starts a full second, so what was left of an earlier one cannot shorten the first step.
    second = 1;
    if (selfClock) selfClock->gameObject()->SetActive(true);
}

void TimehandlerUI::SetTime(int value) {
    // Adds to the time left, and a negative value takes away. defaultTime, and with it the clock's
    // full mark, stays as it was.
    curtime += static_cast<float>(value);
    // The tint lasts until the next UpdateTimer sets the normal or warning colour again.
    if (notificationColor.a != 0)
        if (eng::Text* label = Label()) label->color = notificationColor;
    Redraw();
}

void TimehandlerUI::SetTimeOutCallback(TimerCallback callback) { timeOutCallback = std::move(callback); }
void TimehandlerUI::SetTimeTicksCallback(TimeTicksCallback callback) { timeTicksCallback = std::move(callback); }

// Goes back to the full time and holds there. With a defaultTime of 0 or less, UpdateTimer treats
// this as running out and calls the timeout callback.
void TimehandlerUI::SetDefault() {
    stop = true;
    curtime = static_cast<float>(defaultTime);
    UpdateTimer();
}

void TimehandlerUI::SetTimeMultiply(float multiplier) { timeMultiply = multiplier; }

// Looked up on demand, since a time may be set before Start has found the label.
eng::Text* TimehandlerUI::Label() {
    if (!timetxt) timetxt = GetComponent<eng::Text>();
    return timetxt;
}

void TimehandlerUI::Redraw() {
    eng::Text* label = Label();
    const float t = curtime;
    std::string txt;
    bool set = true;
    switch (timeFormat) {
    case TimeFormat::S:
        txt = NumberFormat::Default(t);
        break;
    case TimeFormat::M_S:
        // 125 seconds gives "02:05".
        txt = NumberFormat::Padded(std::floor(t / 60.f), 2) + ":" +
              NumberFormat::Padded(std::fmod(std::floor(t), 60.f), 2);
        break;
    case TimeFormat::M_S_ms:
        // 65.25 seconds gives "01 : 05 : 250".
        txt = NumberFormat::Padded(std::floor(t / 60.f), 2) + " : " +
              NumberFormat::Padded(std::fmod(std::floor(t), 60.f), 2) + " : " +
              NumberFormat::Padded((t - std::floor(t)) * 1000.f, 3);
        break;
    case TimeFormat::H_M_S: {
        // 3725 seconds gives h = 1 and rest = 125, shown as "1:02:05".
        const float h = std::floor(t / 3600.f);
        const float rest = t - 3600.f * h;
        txt = NumberFormat::Padded(h, 1) + ":" + NumberFormat::Padded(std::floor(rest / 60.f), 2) + ":" +
              NumberFormat::Padded(std::floor(std::fmod(rest, 60.f)), 2);
        break;
    }
    case TimeFormat::D_H_M: {
        // 93780 seconds is one day, two hours and three minutes, shown as "1:02:03"; leftover
        // seconds are not shown.
        const float d = std::floor(t / 86400.f);
        const float h = std::floor((t - 86400.f * d) / 3600.f);
        txt = NumberFormat::Padded(d, 1) + ":" + NumberFormat::Padded(h, 2) + ":" +
              NumberFormat::Padded(std::floor((t - 86400.f * d - 3600.f * h) / 60.f), 2);
        break;
    }
    default:
        // The label keeps its text, but the Thai digit step below still runs on it. Digits already
        // converted are not in '0' to '9', so they pass through unchanged.
        set = false;
        break;
    }
    if (label) {
        if (set) label->text = txt;
        if (isThaiNumber) {
            // Digits become Thai digits; ":" and " " stay, and so does anything else.
            const std::string& from = label->text;
            std::string out;
            for (std::size_t i = 0; i < from.size();) {
                // DecodeUtf8 moves i past the character, so the bytes from at up to i are that
                // character and can be copied whole.
                const std::size_t at = i;
                const char32_t cp = eng::DecodeUtf8(from, i);
                if (cp >= U'0' && cp <= U'9') out += thaiNum[static_cast<std::size_t>(cp - U'0')];
                else out.append(from, at, i - at);
            }
            label->text = std::move(out);
        }
    }
    // Runs on every redraw, even without a label, so listeners also hear of times set by SetTimeTo
    // and SetTime. After a timeout it comes later than the timeout callback.
    if (TimeTicksCallback cb = timeTicksCallback) cb(curtime);
}

const eng::MethodTable* TimehandlerUI::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Method("SetTimeTo", &TimehandlerUI::SetTimeTo)
                                          .Method("SetTime", &TimehandlerUI::SetTime)
                                          .Method("SetDefault", &TimehandlerUI::SetDefault);
    return &t;
}

void TimehandlerUI::RemapCopy(const eng::CopyMap& m) {
    m(timetxt, selfClock);
}

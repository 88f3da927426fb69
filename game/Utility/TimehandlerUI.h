#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {
class Text;
}
class ClockHandler;

// A countdown shown on a text label: the play timer, a customer's patience, a vessel's cooking
// and burning time. Held while `stop` is set or the game is paused.
class TimehandlerUI : public eng::Cloneable<TimehandlerUI> {
public:
    // 0 (no value here) leaves the label's text alone.
    enum class TimeFormat { S = 1, M_S = 2, M_S_ms = 3, H_M_S = 4, D_H_M = 5 };
    using TimerCallback = std::function<void()>;
    using TimeTicksCallback = std::function<void(float timeRemain)>;

    int defaultTime = 0;
    int warnTime = 0;
    float curtime = 0;
    eng::Color notificationColor{1, 235.f / 255.f, 4.f / 255.f, 1};  // alpha 0: no tint on added time
    eng::Color warnColor{1, 0, 0, 1};
    bool stop = true;
    TimeFormat timeFormat{};
    bool isThaiNumber = false;

private:
    std::vector<std::string> thaiNum = {"๐ ", "๑", "๒", "๓", "๔", "๕", "๖", "๗", "๘", "๙"};

public:
    eng::Text* timetxt = nullptr;
    float timeMultiply = 1;
    ClockHandler* selfClock = nullptr;

    void SetTimeTo(int value);
    void SetTime(int value);
    void SetTimeOutCallback(TimerCallback callback);
    void SetTimeTicksCallback(TimeTicksCallback callback);
    void SetDefault();
    void SetTimeMultiply(float multiplier);

    void Start() override;
    void Update() override;
    const eng::MethodTable* Methods() const override;

private:
    void UpdateTimer();
    void Redraw();
    eng::Text* Label();

    eng::Color normalColor{1, 1, 1, 1};
    float second = 1;
    TimerCallback timeOutCallback;
    TimeTicksCallback timeTicksCallback;
    float timeDelta = 0;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

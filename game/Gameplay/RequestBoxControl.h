/*
 * Declares the order bubble's state: the parts it draws on, the slot lists and sizes that Awake
 * caches, and the timing and heart flags that the methods share.
 */
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/render.h"

class TimehandlerUI;

// A customer's order bubble: the dishes, the patience bar with its colour states, the money
// icon and the heart.
class RequestBoxControl : public eng::Cloneable<RequestBoxControl> {
public:
    eng::SpriteRenderer* boxBG = nullptr;
    eng::SpriteRenderer* boxBGFrame = nullptr;
    eng::SpriteRenderer* timerBar = nullptr;
    eng::SpriteRenderer* timerFill = nullptr;
    // Each of the four colour lists is indexed by colour state, 0 to 2 as patience runs down.
    std::vector<eng::Color> boxColor = std::vector<eng::Color>(3);
    std::vector<eng::Color> boxFrameColor = std::vector<eng::Color>(3);
    std::vector<eng::Color> barColor = std::vector<eng::Color>(3);
    std::vector<eng::Color> barFillColor = std::vector<eng::Color>(3);
    eng::Transform* requestGroup = nullptr;
    std::vector<eng::GameObject*> requestDish;
    // Parallel to requestDish: entry i is the renderer of slot i and may be null.
    std::vector<eng::SpriteRenderer*> requestMenu;
    int maxMenu = 3;
    eng::SpritePtr correctSprite;
    eng::SpritePtr wrongSprite;
    eng::GameObject* moneyGroup = nullptr;
    eng::GameObject* heartIcon = nullptr;
    TimehandlerUI* timer = nullptr;
    // Bar size at full time, measured in Awake.
    float fillWidth = 0;
    float fillHeight = 0;
    bool isHeartMode = true;
    // True from SetRequest until patience reaches the middle state or a wrong dish is sent.
    bool isPerfect = true;
    // Full patience in seconds: the divisor for the bar and the cap for added time.
    float waitTime = 0;
    bool isFreeze = false;
    // First index is the dish count minus one, second is the slot.
    std::vector<std::vector<eng::Vec3>> orderPosRef;

    void SetRequest(const std::vector<eng::SpritePtr>& reqSprite, int customerTime, float timeMultiply);
    void SetTimer(int customerTime, float timeMultiply);
    void OnTimeTicks(float timeRemain);
    void SetHighLight(const std::vector<bool>& hilightIndex);
    void SetSent(int index);
    void SetSentWrong(int index);
    void SetFinish();
    void SetActive(bool isActive);
    void FillTime(float percentage);
    void AddTimer(int addTime);
    void SetHeartMode(bool hasHeart);
    void SetFreeze();
    void SetColorState(int state);

    void Awake() override;

private:
    // Last state painted, kept so SetHeartMode can refresh the heart between ticks.
    int colorState = 0;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

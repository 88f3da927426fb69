/*
 * Drives an order bubble from its first layout to payment. Awake records the slots, their
 * positions and the full bar size, then hides the bubble, so it must run before SetRequest.
 * SetRequest places the dishes and starts a fresh timer through SetTimer. OnTimeTicks turns the
 * remaining time into bar height and a colour state, which SetColorState paints and combines with
 * isPerfect and isHeartMode to decide on the heart.
 */
#include "game/Gameplay/RequestBoxControl.h"

#include <algorithm>
#include <cmath>

#include "game/Utility/TimehandlerUI.h"

void RequestBoxControl::Awake() {
    if (timerFill) {
        // The size drawn now counts as a full bar; OnTimeTicks scales its height from this.
        const eng::Vec2 s = timerFill->DrawSize();
        fillWidth = s.x;
        fillHeight = s.y;
    }
    requestDish.clear();
    requestMenu.clear();
    std::vector<eng::Vec3> p;
    if (requestGroup) {
        maxMenu = requestGroup->childCount();
        for (int i = 0; i < maxMenu; ++i) {
            eng::GameObject* slot = requestGroup->GetChild(i)->gameObject();
            requestDish.push_back(slot);
            requestMenu.push_back(slot->GetComponent<eng::SpriteRenderer>());
            p.push_back(slot->transform().localPosition());
        }
    } else {
        maxMenu = 0;
    }
    // Three slots are expected; a short group still gets positions so no order can overrun them.
    while (p.size() < 3) p.push_back(p.empty() ? eng::Vec3{} : p.back());
    // Indexed by dish count minus one. One dish takes the middle slot, two take the outer slots
    // shifted by 0.25 in y, and three take their own places.
    orderPosRef = {
        {p[1]},
        {p[0] - eng::Vec3{0, 0.25f, 0}, p[2] + eng::Vec3{0, 0.25f, 0}},
        {p[0], p[1], p[2]},
    };
    isHeartMode = true;
    gameObject()->SetActive(false);
}

void RequestBoxControl::SetRequest(const std::vector<eng::SpritePtr>& reqSprite, int customerTime, float timeMultiply) {
    // Reset before SetTimer, whose first tick already decides whether the heart shows.
    isPerfect = true;
    const int n = static_cast<int>(reqSprite.size());
    // No dishes gives layout 0 with every slot hidden; five give layout 2 with only the first
    // three shown.
    const int layout = std::clamp(n, 1, 3) - 1;
    for (int i = 0; i < static_cast<int>(requestDish.size()); ++i) {
        eng::GameObject* slot = requestDish[static_cast<size_t>(i)];
        if (!slot) continue;
        const bool shown = i < n && i < 3;
        slot->SetActive(shown);
        if (!shown) continue;
        slot->transform().SetLocalPosition(orderPosRef[static_cast<size_t>(layout)][static_cast<size_t>(i)]);
        slot->transform().SetLocalScale({1, 1, 1});
        if (eng::SpriteRenderer* r = requestMenu[static_cast<size_t>(i)]) r->sprite = reqSprite[static_cast<size_t>(i)];
    }
    SetTimer(customerTime, timeMultiply);
    gameObject()->SetActive(true);
    if (requestGroup) requestGroup->gameObject()->SetActive(true);
    if (moneyGroup) moneyGroup->SetActive(false);
}

void RequestBoxControl::SetTimer(int customerTime, float timeMultiply) {
    waitTime = static_cast<float>(customerTime);
    if (!timer) return;
    timer->SetTimeTo(customerTime);
    // A positive value sets the timer's speed, exactly -1 turns on freezing, and anything else
    // leaves the speed as it was.
    if (timeMultiply > 0) timer->timeMultiply = timeMultiply;
    else if (timeMultiply == -1) SetFreeze();
    // Paints the bar at once for the full time. The timer is then held; SetActive(true) clears the
    // stop.
    OnTimeTicks(waitTime);
    timer->stop = true;
}

void RequestBoxControl::OnTimeTicks(float timeRemain) {
    float r = waitTime > 0 ? timeRemain / waitTime : 0.f;
    // waitTime 0 would refill forever: nothing to hold up.
    if (isFreeze && waitTime > 0 && r <= 0.6f) {
        AddTimer(1);
        r = 0.6f;
    }
    if (timerFill) timerFill->size = {fillWidth, r * fillHeight};
    int state;
    // With waitTime 20, 10 seconds left gives state 0, 8 gives state 1 and 5 gives state 2.
    // Reaching state 1 loses isPerfect, and refilling the time does not bring it back.
    if (r >= 0.5f) {
        state = 0;
    } else if (r > 0.3f) {
        state = 1;
        isPerfect = false;
    } else {
        state = 2;
    }
    SetColorState(state);
}

void RequestBoxControl::SetColorState(int state) {
    if (state < 0 || state > 2) return;
    colorState = state;
    const size_t s = static_cast<size_t>(state);
    auto paint = [s](eng::SpriteRenderer* r, const std::vector<eng::Color>& colors) {
        // A colour list that is too short leaves that part's colour unchanged.
        if (r && s < colors.size()) r->color = colors[s];
    };
    paint(boxBG, boxColor);
    paint(boxBGFrame, boxFrameColor);
    paint(timerBar, barColor);
    paint(timerFill, barFillColor);
    if (heartIcon) heartIcon->SetActive(state == 0 && isHeartMode && isPerfect);
}

void RequestBoxControl::SetHighLight(const std::vector<bool>& hilightIndex) {
    for (size_t i = 0; i < requestDish.size(); ++i) {
        if (!requestDish[i]) continue;
        // Slots beyond the end of the list return to normal size, so an empty list clears the
        // highlight.
        const float s = i < hilightIndex.size() && hilightIndex[i] ? 1.1f : 1.f;
        requestDish[i]->transform().SetLocalScale({s, s, 1});
    }
}

void RequestBoxControl::SetSent(int index) {
    if (index < 0 || static_cast<size_t>(index) >= requestMenu.size()) return;
    if (eng::SpriteRenderer* r = requestMenu[static_cast<size_t>(index)]) r->sprite = correctSprite;
}

void RequestBoxControl::SetSentWrong(int index) {
    // Lost before the index check, so even an index without a slot costs the heart.
    isPerfect = false;
    if (heartIcon) heartIcon->SetActive(false);
    if (index < 0 || static_cast<size_t>(index) >= requestMenu.size()) return;
    if (eng::SpriteRenderer* r = requestMenu[static_cast<size_t>(index)]) r->sprite = wrongSprite;
}

// SetRequest reverses this swap for the next order.
void RequestBoxControl::SetFinish() {
    if (requestGroup) requestGroup->gameObject()->SetActive(false);
    if (moneyGroup) moneyGroup->SetActive(true);
}

void RequestBoxControl::SetActive(bool isActive) {
    gameObject()->SetActive(isActive);
    // Hiding the bubble also holds the countdown, and showing it lets the countdown run.
    if (timer) timer->stop = !isActive;
}

void RequestBoxControl::FillTime(float percentage) {
    if (percentage <= 0) return;
    // Rounded up to whole seconds: 25 percent of a waitTime of 30 is 7.5, so 8 are added.
    AddTimer(static_cast<int>(std::ceil(waitTime / (100.f / percentage))));
}

void RequestBoxControl::AddTimer(int addTime) {
    if (!timer) return;
    // Drops the current fraction, then caps at waitTime. Adding 8 to 12.7 gives 20; adding 8 to
    // 25.2 with a waitTime of 30 gives 30.
    const float t = std::floor(timer->curtime) + static_cast<float>(addTime);
    if (t >= waitTime) timer->SetTimeTo(static_cast<int>(std::floor(waitTime)));
    else timer->SetTimeTo(static_cast<int>(t));
}

void RequestBoxControl::SetHeartMode(bool hasHeart) {
    isHeartMode = hasHeart;
    // Uses the last painted state, so the heart changes without waiting for a tick.
    if (heartIcon) heartIcon->SetActive(colorState == 0 && isHeartMode && isPerfect);
}

void RequestBoxControl::SetFreeze() { isFreeze = true; }

void RequestBoxControl::RemapCopy(const eng::CopyMap& m) {
    // The cached slot lists are remapped too, since they point at child objects; orderPosRef holds
    // plain positions and needs nothing.
    m(boxBG, boxBGFrame, timerBar, timerFill, requestGroup, requestDish, requestMenu, moneyGroup, heartIcon, timer);
}

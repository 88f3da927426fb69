#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"

namespace eng {
class ParticleSystem;
}
class InteractListener;
class TimehandlerUI;

// The sticky-rice steamer: a tap on the pot steams one basket; finished baskets wait on two
// places, and one carrier takes the first of them straight to a customer ("StickyRice").
// Nothing burns here.
class SomtumRice : public eng::Cloneable<SomtumRice> {
public:
    InteractListener* potListener = nullptr;       // scene
    InteractListener* contListener = nullptr;      // scene: the carrier; its selfSprite the basket
    std::vector<eng::SpriteRenderer*> contPic;     // scene: the two places
    std::vector<eng::SpritePtr> contDisable;       // scene: not used
    std::vector<eng::SpritePtr> contEnable;        // scene: each place's full basket
    eng::ParticleSystem* smoke = nullptr;          // scene
    TimehandlerUI* cookTimer = nullptr;            // scene
    int defaultTime = 5;
    int contCount = 2;
    int doneCount = 0;
    std::vector<bool> doneSlot;
    bool isCooking = false;
    int pickingIndex = -1;
    bool isAnimPot = false, isAnimRice = false;

    void ActivePot();
    void SetCookTime(float multiplier);
    void StartCooking(InteractListener* pot);
    void FinishCook();
    void PickRice(InteractListener* rice);
    void RefuseItem(InteractListener* item);
    void DepleteRice(InteractListener* item);
    eng::Routine AnimPot();
    eng::Routine AnimRice(eng::GameObject* pic);

private:
    void Clock(int style);
    void Smoke(bool on);
    void ShowCarried(bool on);
    eng::SpriteRenderer* Place(int i) const;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

#pragma once
#include <string>
#include <vector>

#include "game/Gameplay/WokTutorial.h"

class FriedRicePan;

// The fried rice lessons (stages 0 to 4), one customer each.
class FriedRiceTutorial : public eng::Cloneable<FriedRiceTutorial, WokTutorial> {
public:
    FriedRicePan* friedRicePan = nullptr;

    // Each lesson's guides, in the order its steps name them.
    static std::vector<GuideSpot> GuideSpots(int stage);
    static constexpr int kLessons = 5;  // anchors under the guide group, one per stage from 0

    const eng::MethodTable* Methods() const override;

protected:
    WokStallMain* Stall() const override;
    void OnStartTutorial(eng::Transform* playGroup) override;
    const LessonBook& Lessons() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

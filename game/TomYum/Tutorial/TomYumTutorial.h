#pragma once
#include <string>
#include <vector>

#include "game/Gameplay/WokTutorial.h"

class TomYumPot;

// The tom yum lessons (stages 0 to 4): two customers each in the first three, one in the last two; the pot is touchable from the start.
class TomYumTutorial : public eng::Cloneable<TomYumTutorial, WokTutorial> {
public:
    TomYumPot* tomYumPot = nullptr;
    // The pot's names for the wok's waits.
    eng::Routine WaitForPotUpdate(int ingre) { return WaitForPanUpdate(ingre); }
    eng::Routine WaitForPotCook(std::string foodName) { return WaitForPanCook(std::move(foodName)); }

    // Each lesson's guides, in the order its steps name them.
    static std::vector<GuideSpot> GuideSpots(int stage);
    static constexpr int kLessons = 5;  // anchors under the guide group, one per stage from 0

    const eng::MethodTable* Methods() const override;

protected:
    WokStallMain* Stall() const override;
    bool VesselOnAtStart() const override { return true; }
    void OnStartTutorial(eng::Transform* playGroup) override;
    const LessonBook& Lessons() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

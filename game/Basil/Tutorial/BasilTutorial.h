#pragma once
#include <string>
#include <vector>

#include "game/Gameplay/WokTutorial.h"

class BasilPan;
class OmletPickable;

// The pad krapao lesson (stage 0): rice from the side-item source onto the plate first.
class BasilTutorial : public eng::Cloneable<BasilTutorial, WokTutorial> {
public:
    BasilPan* basilPan = nullptr;
    OmletPickable* pickable = nullptr;  // the stall's side items; the lesson opens the rice by its reference

    // Each lesson's guides, in the order its steps name them.
    static std::vector<GuideSpot> GuideSpots(int stage);
    static constexpr int kLessons = 1;  // anchors under the guide group, one per stage from 0

    const eng::MethodTable* Methods() const override;

protected:
    WokStallMain* Stall() const override;
    void OnStartTutorial(eng::Transform* playGroup) override;
    const LessonBook& Lessons() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

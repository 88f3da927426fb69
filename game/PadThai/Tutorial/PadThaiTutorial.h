#pragma once
#include <string>
#include <vector>

#include "game/Gameplay/WokTutorial.h"

class PadThaiPan;

// The pad thai lessons (stages 0, 2 and 3; stage 1 has none, its anchor stays unused).
class PadThaiTutorial : public eng::Cloneable<PadThaiTutorial, WokTutorial> {
public:
    PadThaiPan* padThaiPan = nullptr;

    // Each lesson's guides, in the order its steps name them.
    static std::vector<GuideSpot> GuideSpots(int stage);
    static constexpr int kLessons = 4;  // anchors under the guide group, one per stage from 0

    const eng::MethodTable* Methods() const override;

protected:
    WokStallMain* Stall() const override;
    void OnStartTutorial(eng::Transform* playGroup) override;
    const LessonBook& Lessons() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

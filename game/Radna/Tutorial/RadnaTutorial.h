#pragma once
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/Tutorial/GuideSpot.h"
#include "game/Tutorial/LessonFramework.h"

class InteractListener;
class RadnaBowl;
class RadnaPan;

// The scene part places each lesson's guides in the order that RadnaTutorial::GuideSpots gives.
// The objects the lessons watch: the item getter of customer place 2 tells whether the lesson's
// customer stands there.
enum class RadnaRef { OrderGetter, Count };

// The rad na lessons (stages 0 to 3): one customer each, whose dish is made one switched-on
// ingredient at a time, closed in the bowl, cooked in the pan where it is a stir-fry, plated on
// plate 0, served and paid. The pan is frozen: a done dish waits for the player.
class RadnaTutorial : public eng::Cloneable<RadnaTutorial, LessonFramework> {
public:
    RadnaBowl* radnaBowl = nullptr;
    RadnaPan* radnaPan = nullptr;
    InteractListener* dish = nullptr;  // plate 0

    // Ends once ingredient ingre is in the bowl; meanwhile only its button is on.
    eng::Routine WaitForBowlUpdate(int ingre);

    static std::vector<GuideSpot> GuideSpots(int stage);
    static constexpr int kLessons = 4;

    const eng::MethodTable* Methods() const override;

protected:
    void OnStartTutorial(eng::Transform* playGroup) override;
    void OnLessonReady() override;
    const LessonBook& Lessons() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

#pragma once
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/Tutorial/GuideSpot.h"
#include "game/Tutorial/LessonFramework.h"

class InteractListener;
class OmletBowl;
class OmletDish;
class OmletPan;

// The scene part places each lesson's guides in the order that OmletTutorial::GuideSpots gives.
// The objects the lessons watch: the item getter of customer place 2 (on while the lesson's
// customer stands there), then the side items the lesson unlocks one at a time. Lesson 0 uses
// all five; lessons 1 to 3 and 5 the rice and the oil; lesson 4 only the preserved vegetables,
// as its entry 1.
enum class OmletRef { OrderGetter, Rice, Oil, Sauce, ShrimpPaste, Count };
inline constexpr int kOmletTangshaiRef = 1;

// The omelette lessons (stages 0 to 5): each dish is made on plate 0 and the first pan, one
// unlocked side item or ingredient at a time, beaten where it is a recipe, served to the lesson
// customer and paid. The first pan is frozen: a done egg waits for the player.
class OmletTutorial : public eng::Cloneable<OmletTutorial, LessonFramework> {
public:
    OmletBowl* omletBowl = nullptr;
    OmletPan* omletPan = nullptr;       // the first pan
    OmletDish* dishControl = nullptr;
    InteractListener* dish = nullptr;   // plate 0

    // Ends once ingredient ingre is in the bowl; meanwhile only its button is on and the bowl
    // can't be touched.
    eng::Routine WaitForBowlUpdate(int ingre);
    // Ends once the bowl reads foodName; meanwhile the bowl can be beaten. It stays touchable.
    eng::Routine WaitForBowlTap(std::string foodName);
    // Ends once the first pan reads foodName; the pan is touchable from here on.
    eng::Routine WaitForPancook(std::string foodName);
    // Ends once the lesson customer has had plate 0's dish, with the plate free to be lifted
    // meanwhile. A dish lost on the way (binned, in a scene that leaves the bin on) is made again
    // from lesson step `first` on, the serving step `last` said anew.
    eng::Routine WaitForServed(std::string code, size_t first, size_t last);

    static std::vector<GuideSpot> GuideSpots(int stage);
    static constexpr int kLessons = 6;

    const eng::MethodTable* Methods() const override;

protected:
    void OnStartTutorial(eng::Transform* playGroup) override;
    void OnLessonReady() override;
    const LessonBook& Lessons() const override;

private:
    void BlockPlate(bool isBlock);

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

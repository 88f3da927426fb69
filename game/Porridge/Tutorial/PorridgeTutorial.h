#pragma once
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/Tutorial/LessonFramework.h"

class PorridgeCup;
class PorridgePicker;

// Each lesson's guides and the objects the lessons watch, by name; the scene builds them in this
// order under the lesson's anchor.
enum class PorridgeGuide0 { Order, Congee, Pork, Egg, Ginger, Coriander, Serve, Money, Count };
enum class PorridgeGuide1 { Order, Soup, Pork, BloodPudding, Organs, GourdLeaves, ServeSoup, Rice, ServeRice, Count };
enum class PorridgeGuide2 { Order, Rice, Soup, Fish, Radish, Coriander, Serve, Count };
enum class PorridgeRef { OrderGetter, Count };

// The congee lessons (stages 0 to 2): a pork congee; the blood soup and then plain rice for one
// customer; a fish boiled rice. Every dish is made in cup 0, one tray item at a time.
//
// Cup 0 stays touchable from the first ingredient on. Should it be emptied before the customer
// has its dish (binned in a scene that leaves the bin on), the lesson goes back to the dish's
// first ingredient and walks the player through it again instead of waiting for a serve that
// can't come.
class PorridgeTutorial : public eng::Cloneable<PorridgeTutorial, LessonFramework> {
public:
    PorridgePicker* picker = nullptr;
    PorridgeCup* porrideCup = nullptr;  // cup 0

    // Ends when cup 0 holds tray item ingre; only that tray item is on meanwhile.
    eng::Routine WaitForCupUpdate(int ingre);
    // Ends when the customer has taken cup 0's dish (menu index menu).
    eng::Routine WaitForServe(int menu);

    const eng::MethodTable* Methods() const override;

protected:
    void OnStartTutorial(eng::Transform* playGroup) override;
    const LessonBook& Lessons() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

#pragma once
// The lesson class of the four wok stalls: the stall's vessel is frozen so that a done dish waits
// for the player, plate 0 is the lesson's plate, and the waits
// open one ingredient button at a time.
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/Tutorial/GuideSpot.h"
#include "game/Tutorial/LessonFramework.h"

class InteractListener;
class WokStallMain;
class WokVessel;

// The lessons' reference objects: the item getter of customer place 2, whose collider is on while
// its customer shows an order; and the first side-item source (pad krapao's rice).
enum class WokRef { OrderGetter, SideItem, Count };

class WokTutorial : public LessonFramework {
public:
    InteractListener* dish = nullptr;  // plate 0

    // Ends once ingredient ingre is in the vessel; meanwhile its button alone is on and the
    // vessel can't be touched.
    eng::Routine WaitForPanUpdate(int ingre);
    // Ends once the vessel's code is foodName; the vessel stays touchable, to be carried to a plate.
    eng::Routine WaitForPanCook(std::string foodName);

    WokVessel* LessonVessel() const { return vessel_; }
    // What the lessons carry things between, by name.
    enum class Place { Vessel, Plate, Customer, SideItem };
    eng::GameObject* PlaceObject(Place p) const;

protected:
    virtual WokStallMain* Stall() const = 0;
    // Whether the vessel can be touched from the start (tom yum's pot can).
    virtual bool VesselOnAtStart() const { return false; }

    void OnStartTutorial(eng::Transform* playGroup) override;
    void OnLessonReady() override;

    // Methods() of a stall's class: the framework's and the lessons by name.
    eng::MethodTable WokMethods(const LessonBook& book) const;

private:
    WokVessel* vessel_ = nullptr;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

// The same waits as lesson steps.
namespace lesson {
LessonOp PanUpdate(int ingre);
LessonOp PanCook(std::string foodName);
// Until plate 0 holds something (empty: false: carried from the vessel), or is empty again (true:
// served to the customer).
LessonOp UntilPlateEmpty(bool empty, std::string emptyCode = "Dish");
// Until plate 0 reads code (is: true), or anything else, while the cue shows the carry.
LessonOp UntilPlate(WokTutorial::Place from, WokTutorial::Place to, std::string code, bool is);
}  // namespace lesson

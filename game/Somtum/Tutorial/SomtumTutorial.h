#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/Tutorial/GuideSpot.h"
#include "game/Tutorial/LessonFramework.h"

class InteractListener;
class SomtumMortar;
class SomtumRice;
class SomtumStove;
class StoveSlot;


// What a lesson's reference object is; the scene part fills each lesson anchor's refObj in the
// order that SomtumTutorial::RefSpots gives.
struct SomtumRefSpot {
    enum class Kind { None, OrderGetter, TrayItem, Slot, Plate, Ingredient, Steamer };
    Kind kind = Kind::None;
    int index = 0;  // the customer place, tray item, slot, plate or ingredient button
};

// The reference objects of lesson 0.
enum class SomtumRef0 {
    Getter2, Wings, WingSlot, Plate, Getter0, Vegetable, ChilliGarlic, FishSauceLemon, DryShrimp, Unused, Steamer, Count
};
// Of lessons 1 to 3 (lesson 2 leaves entry 1 alone).
enum class SomtumRef2 { Getter0, Getter2, Plate, Count };
// Of lessons 4 to 7.
enum class SomtumRef1 { Getter0, Plate, Count };

// The som tum lessons (stages 0 to 7): lesson 0 goes through the grill, the mortar and the
// steamer; the others teach the stage's new salads, one or two customers each. Nothing is frozen
// at the start; the slot the lesson's wing lands on is, once it is there.
class SomtumTutorial : public eng::Cloneable<SomtumTutorial, LessonFramework> {
public:
    SomtumMortar* somtumMortar = nullptr;
    InteractListener* mortar = nullptr;  // the mortar's touch listener
    StoveSlot* stove0 = nullptr;         // the slot the lesson's wing lies on

    // Ends once every listed ingredient is in the mortar; meanwhile their buttons alone are on.
    eng::Routine WaitForIngre(std::vector<int> ingreList);
    bool CheckRequireIngre(const std::vector<int>& ingreList) const;
    // Ends once the mortar's code is foodName; meanwhile the mortar can be pounded.
    eng::Routine WaitForMortar(std::string foodName);
    // Presses tray item r through WaitForAction and makes the slot its item lands on stove0.
    eng::Routine WaitForGrill(int r);
    // Ends once plate r's dish has been taken by the customer at reference object getter; a dish
    // lost on the way is made again from step first (the framework's WaitForServe).
    eng::Routine WaitForPlateServe(int plate, std::string dish, int getter, size_t first, size_t last);

    // Reference object r's collider is kept off, frame after frame, until ReleaseRef: a customer
    // walking in switches its order target on, and it must not take the other customer's dish.
    void HoldRefOff(int r);
    void ReleaseRef(int r);

    static std::vector<GuideSpot> GuideSpots(int stage);
    static std::vector<SomtumRefSpot> RefSpots(int stage);
    static constexpr int kLessons = 8;

    const eng::MethodTable* Methods() const override;

protected:
    void OnStartTutorial(eng::Transform* playGroup) override;
    const LessonBook& Lessons() const override;

private:
    eng::Routine KeepHeldOff();
    void LoadGuide();
    std::set<int> held;
    bool holding = false;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

/*
 * Drives the wok lessons by switching colliders and then polling the vessel and plate 0 once per
 * frame. OnStartTutorial looks up both objects, OnLessonReady makes them touchable, and the two
 * waits steer the player through filling and cooking. The functions in the lesson namespace wrap
 * the waits and the carries as steps. A missing vessel or plate ends a wait instead of blocking
 * the lesson.
 */
#include "game/Gameplay/WokTutorial.h"

#include "engine/core/world.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/WokDish.h"
#include "game/Gameplay/WokStallMain.h"
#include "game/Gameplay/WokVessel.h"

void WokTutorial::OnStartTutorial(eng::Transform*) {
    WokStallMain* stall = Stall();
    vessel_ = stall ? stall->Vessel() : nullptr;
    if (vessel_) vessel_->SetFreeze();
    // Cleared first, so a start that finds no plate doesn't keep the one from an earlier start.
    dish = nullptr;
    WokDish* plates = stall ? stall->Plates() : nullptr;
    if (plates && plates->dishGroup && plates->dishGroup->childCount() > 0)
        dish = plates->dishGroup->GetChild(0)->gameObject()->GetComponent<InteractListener>();
}

void WokTutorial::OnLessonReady() {
    if (VesselOnAtStart() && vessel_ && vessel_->frypan) vessel_->frypan->SetCollider(true);
    if (dish) dish->SetCollider(true);
}

// The vessel's collider is still off when this returns; WaitForPanCook turns it on again.
eng::Routine WokTutorial::WaitForPanUpdate(int ingre) {
    WokVessel* v = vessel_;
    if (v) v->SetPickerActive(ingre, true);
    SetHideGuide();
    if (v && v->frypan) v->frypan->SetCollider(false);
    // An index outside panAdd ends the wait at once; a negative one becomes a huge size_t and
    // fails the same range test.
    const auto i = static_cast<size_t>(ingre);
    while (v && i < v->panAdd.size() && !v->panAdd[i]) co_await eng::EndOfFrame();
    if (v) v->SetPickerActive(ingre, false);
}

// foodName is taken by value because the coroutine reads it again frames later, when the caller's
// string may be gone.
eng::Routine WokTutorial::WaitForPanCook(std::string foodName) {
    WokVessel* v = vessel_;
    SetHideGuide();
    if (v && v->frypan) v->frypan->SetCollider(true);
    while (v && v->frypan && v->frypan->selfText != foodName) co_await eng::EndOfFrame();
}

eng::GameObject* WokTutorial::PlaceObject(Place p) const {
    switch (p) {
        case Place::Vessel:
            return vessel_ && vessel_->frypan ? vessel_->frypan->gameObject() : nullptr;
        case Place::Plate:
            return dish ? dish->gameObject() : nullptr;
        case Place::Customer:
            // The WokRef value is the position in refObj, so a shorter list gives nullptr rather
            // than a read past its end.
            return refObj.size() > static_cast<size_t>(WokRef::OrderGetter) ? refObj[static_cast<size_t>(WokRef::OrderGetter)].get() : nullptr;
        case Place::SideItem:
            return refObj.size() > static_cast<size_t>(WokRef::SideItem) ? refObj[static_cast<size_t>(WokRef::SideItem)].get() : nullptr;
    }
    return nullptr;
}

eng::MethodTable WokTutorial::WokMethods(const LessonBook& book) const {
    return LessonMethods(LessonFramework::Methods(), book);
}

namespace lesson {

LessonOp PanUpdate(int ingre) { return Run(&WokTutorial::WaitForPanUpdate, ingre); }

LessonOp PanCook(std::string foodName) { return Run(&WokTutorial::WaitForPanCook, std::move(foodName)); }

LessonOp UntilPlate(WokTutorial::Place from, WokTutorial::Place to, std::string code, bool is) {
    // Only the Place names are captured; the objects are looked up when the pickers run, after the
    // lesson has found its vessel and plate.
    return Carry(PickOn<WokTutorial>([from](WokTutorial& l) { return l.PlaceObject(from); }),
                 PickOn<WokTutorial>([to](WokTutorial& l) { return l.PlaceObject(to); }),
                 UntilOn<WokTutorial>([code, is](WokTutorial& l) { return !l.dish || (l.dish->selfText == code) == is; }));
}

LessonOp UntilPlateEmpty(bool empty, std::string emptyCode) {
    using P = WokTutorial::Place;
    // With the code "Dish" and is false, a plate reading "Dish|x" ends the wait, since the
    // comparison is false too.
    return empty ? UntilPlate(P::Plate, P::Customer, std::move(emptyCode), true)
                 : UntilPlate(P::Vessel, P::Plate, std::move(emptyCode), false);
}

}  // namespace lesson

void WokTutorial::RemapCopy(const eng::CopyMap& m) {
    LessonFramework::RemapCopy(m);
    m(dish, vessel_);
}

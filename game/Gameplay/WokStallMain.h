#pragma once
#include "engine/core/object.h"
#include "game/Gameplay/StallController.h"

class OmletPickable;
class WokDish;
class WokVessel;

// The shape of the four wok stalls' controllers: each stage opens the three plates, the
// side-item sources where the stall has them, and the stage's ingredients in the vessel. Each
// stall names its own plate set, vessel and lesson class.
class WokStallMain : public StallController {
public:
    virtual WokDish* Plates() const = 0;
    virtual WokVessel* Vessel() const = 0;
    virtual OmletPickable* SideItems() const { return nullptr; }

protected:
    using StallController::StallController;
    void OpenStage(const StallStage& line) override;
};

// One wok stall's controller: the stall adds its plate set and vessel under its own names.
template <class Self>
using WokStall = StallMain<Self, LessonFramework, WokStallMain>;

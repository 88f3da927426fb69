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

// One wok stall's controller: its own static main and its lesson class; the stall adds its plate
// set and vessel under its own names.
template <class Self>
class WokStall : public WokStallMain {
public:
    static inline eng::Ref<Self> main;

    LessonFramework* tutorial = nullptr;  // scene: the lesson class, in the lesson scene only

    void Awake() override {
        main = static_cast<Self*>(this);
        StallController::Awake();
    }
    void OnDestroy() override {
        if (main.get() == static_cast<Self*>(this)) main.Reset();
    }

protected:
    using WokStallMain::WokStallMain;
    LessonFramework* LessonClass() const override { return tutorial; }
};

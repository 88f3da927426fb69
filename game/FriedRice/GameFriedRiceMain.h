#pragma once
#include "engine/core/object.h"
#include "game/Gameplay/WokStallMain.h"

class FriedRiceDish;
class FriedRicePan;

// The fried rice stall (stall 6).
class GameFriedRiceMain : public WokStallMain {
public:
    static inline eng::Ref<GameFriedRiceMain> main;

    FriedRiceDish* friedRiceDish = nullptr;  // scene
    FriedRicePan* friedRicePan = nullptr;  // scene
    LessonFramework* tutorial = nullptr;  // scene: the lesson class, in the lesson scene only

    GameFriedRiceMain();

    void Awake() override;
    void OnDestroy() override;
    WokDish* Plates() const override;
    WokVessel* Vessel() const override;

protected:
    LessonFramework* LessonClass() const override { return tutorial; }
};

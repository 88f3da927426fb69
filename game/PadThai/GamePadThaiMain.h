#pragma once
#include "engine/core/object.h"
#include "game/Gameplay/WokStallMain.h"

class PadThaiDish;
class PadThaiPan;

// The pad thai stall (stall 5).
class GamePadThaiMain : public WokStallMain {
public:
    static inline eng::Ref<GamePadThaiMain> main;

    PadThaiDish* padThaiDish = nullptr;  // scene
    PadThaiPan* padThaiPan = nullptr;  // scene
    LessonFramework* tutorial = nullptr;  // scene: the lesson class, in the lesson scene only

    GamePadThaiMain();

    void Awake() override;
    void OnDestroy() override;
    WokDish* Plates() const override;
    WokVessel* Vessel() const override;

protected:
    LessonFramework* LessonClass() const override { return tutorial; }
};

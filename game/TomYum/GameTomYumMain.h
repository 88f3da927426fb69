#pragma once
#include "engine/core/object.h"
#include "game/Gameplay/WokStallMain.h"

class TomYumDish;
class TomYumPot;

// The tom yum stall (stall 4).
class GameTomYumMain : public WokStallMain {
public:
    static inline eng::Ref<GameTomYumMain> main;

    TomYumDish* tomYumDish = nullptr;  // scene
    TomYumPot* tomYumPot = nullptr;  // scene
    LessonFramework* tutorial = nullptr;  // scene: the lesson class, in the lesson scene only

    GameTomYumMain();

    void Awake() override;
    void OnDestroy() override;
    WokDish* Plates() const override;
    WokVessel* Vessel() const override;

protected:
    LessonFramework* LessonClass() const override { return tutorial; }
};

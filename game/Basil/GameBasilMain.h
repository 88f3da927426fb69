#pragma once
#include "engine/core/object.h"
#include "game/Gameplay/WokStallMain.h"

class BasilDish;
class BasilPan;
class OmletPickable;
// The pad krapao stall (stall 7).
class GameBasilMain : public WokStallMain {
public:
    static inline eng::Ref<GameBasilMain> main;

    BasilDish* basilDish = nullptr;  // scene
    BasilPan* basilPan = nullptr;  // scene
    OmletPickable* pickable = nullptr;  // scene: source 0 is the rice
    LessonFramework* tutorial = nullptr;  // scene: the lesson class, in the lesson scene only

    GameBasilMain();

    void Awake() override;
    void OnDestroy() override;
    WokDish* Plates() const override;
    WokVessel* Vessel() const override;
    OmletPickable* SideItems() const override;

protected:
    LessonFramework* LessonClass() const override { return tutorial; }
};

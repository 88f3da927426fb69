#pragma once
#include "game/Gameplay/WokStallMain.h"

class BasilDish;
class BasilPan;
class OmletPickable;

// The pad krapao stall (stall 7).
class GameBasilMain : public eng::Cloneable<GameBasilMain, WokStall<GameBasilMain>> {
public:
    BasilDish* basilDish = nullptr;  // scene
    BasilPan* basilPan = nullptr;  // scene
    OmletPickable* pickable = nullptr;  // scene: source 0 is the rice

    GameBasilMain();

    WokDish* Plates() const override;
    WokVessel* Vessel() const override;
    OmletPickable* SideItems() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

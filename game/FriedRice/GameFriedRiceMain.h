/*
 * Ties the shared wok stall to the fried rice plates and wok, which the scene supplies and two
 * overrides hand to the base.
 */
#pragma once
#include "game/Gameplay/WokStallMain.h"

class FriedRiceDish;
class FriedRicePan;

// The fried rice stall (stall 6).
class GameFriedRiceMain : public eng::Cloneable<GameFriedRiceMain, WokStall<GameFriedRiceMain>> {
public:
    FriedRiceDish* friedRiceDish = nullptr;  // scene
    FriedRicePan* friedRicePan = nullptr;  // scene

    GameFriedRiceMain();

    WokDish* Plates() const override;
    WokVessel* Vessel() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

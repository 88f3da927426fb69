/*
 * Gives the generic wok stall its tom yum parts: two overrides return the scene's plates and pot,
 * null until they are set.
 */
#pragma once
#include "game/Gameplay/WokStallMain.h"

class TomYumDish;
class TomYumPot;

// The tom yum stall (stall 4).
class GameTomYumMain : public eng::Cloneable<GameTomYumMain, WokStall<GameTomYumMain>> {
public:
    TomYumDish* tomYumDish = nullptr;  // scene
    TomYumPot* tomYumPot = nullptr;  // scene

    GameTomYumMain();

    WokDish* Plates() const override;
    WokVessel* Vessel() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

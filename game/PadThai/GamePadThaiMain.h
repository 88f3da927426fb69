/*
 * Ties the shared wok stall to pad thai's own plates and pan, which the two overrides hand over as
 * base-class pointers.
 */
#pragma once
#include "game/Gameplay/WokStallMain.h"

class PadThaiDish;
class PadThaiPan;

// The pad thai stall (stall 5).
class GamePadThaiMain : public eng::Cloneable<GamePadThaiMain, WokStall<GamePadThaiMain>> {
public:
    PadThaiDish* padThaiDish = nullptr;  // scene
    PadThaiPan* padThaiPan = nullptr;  // scene

    GamePadThaiMain();

    WokDish* Plates() const override;
    WokVessel* Vessel() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

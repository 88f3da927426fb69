#pragma once
#include "engine/core/object.h"
#include "game/Gameplay/StallController.h"

class NoodleDish;
class NoodleIngre;
class NoodleTutorial;

// The noodle stall (stall 9): seven bowls made at one pot station, three plates, a 15 s combo.
class GameNoodleMain : public eng::Cloneable<GameNoodleMain, StallMain<GameNoodleMain, NoodleTutorial>> {
public:
    NoodleDish* noodleDish = nullptr;    // scene
    NoodleIngre* noodleIngre = nullptr;  // scene

    GameNoodleMain();

protected:
    void OpenStage(const StallStage& line) override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

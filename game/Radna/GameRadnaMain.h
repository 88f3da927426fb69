#pragma once
#include "engine/core/object.h"
#include "game/Gameplay/StallController.h"

class RadnaBowl;
class RadnaDish;
class RadnaPan;
class RadnaTutorial;

// The rad na stall (stall 2): four rad na dishes finished in the bowl, three stir-fries cooked in
// the pan; the bowl's ingredients open by stage and the cooking-speed upgrade goes to the bowl.
class GameRadnaMain : public eng::Cloneable<GameRadnaMain, StallMain<GameRadnaMain, RadnaTutorial>> {
public:
    RadnaDish* radnaDish = nullptr;      // scene
    RadnaBowl* radnaBowl = nullptr;      // scene
    RadnaPan* radnaPan = nullptr;        // scene

    GameRadnaMain();

protected:
    void OpenStage(const StallStage& line) override;
    void SetCookTime(float multiplier) override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

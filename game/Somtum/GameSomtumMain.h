#pragma once
#include <vector>

#include "engine/core/object.h"
#include "game/Gameplay/StallController.h"

class SomtumDish;
class SomtumMortar;
class SomtumRice;
class SomtumStove;

// The som tum stall (stall 8): salads from the mortar and grilled items go on the plates, the
// steamer's sticky rice goes to the customer as it is. The stage's line opens the mortar's
// ingredients; the grill, the steamer and three plates are open at every stage.
class GameSomtumMain : public eng::Cloneable<GameSomtumMain, StallMain<GameSomtumMain>> {
public:
    SomtumDish* somtumDish = nullptr;      // scene
    SomtumStove* somtumStove = nullptr;    // scene
    SomtumRice* somtumRice = nullptr;      // scene
    SomtumMortar* somtumMortar = nullptr;  // scene

    GameSomtumMain();

    void CreateFixRequest(int slot, const std::vector<int>& menuIndex) override;

protected:
    void OpenStage(const StallStage& line) override;
    void SetCookTime(float multiplier) override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

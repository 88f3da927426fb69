#pragma once
#include <vector>

#include "engine/core/object.h"
#include "game/Gameplay/StallController.h"

class PorridgeCup;
class PorridgePicker;
class PorridgeTutorial;

// The congee stall (stall 1): six cup menus, fourteen endless trays, no plates. A customer who
// orders plain rice always orders the pork blood pudding soup with it, and nothing else.
class GamePorridgeMain : public eng::Cloneable<GamePorridgeMain, StallMain<GamePorridgeMain, PorridgeTutorial>> {
public:
    // Menu indices.
    static constexpr int kRice = 0, kFishGruel = 1, kPorkPorridge = 2, kChickenPorridge = 3, kShrimpPorridge = 4,
                         kBloodSoup = 5;

    std::vector<PorridgeCup*> porridgeCup;  // scene: the lessons use entry 0
    PorridgePicker* picker = nullptr;       // scene

    GamePorridgeMain();

    // The rice rule: an order with plain rice is exactly plain rice and the blood soup.
    MenuData CreateMenu(const std::vector<int>& menuIndex) override;

protected:
    void OpenStage(const StallStage& line) override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

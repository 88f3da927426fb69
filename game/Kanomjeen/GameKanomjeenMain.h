#pragma once
#include "engine/core/object.h"
#include "game/Gameplay/StallController.h"

class KanomjeenDish;
class KanomjeenPicker;
class KanomjeenTutorial;

// The khanom chin stall (stall 0): seven menus that differ only in the curry, shelf items opened
// per stage, three plates. Nothing cooks on a timer.
class GameKanomjeenMain : public eng::Cloneable<GameKanomjeenMain, StallMain<GameKanomjeenMain, KanomjeenTutorial>> {
public:
    KanomjeenDish* kanomjeenDish = nullptr;      // scene
    KanomjeenPicker* kanomjeenPicker = nullptr;  // scene

    GameKanomjeenMain();

protected:
    void OpenStage(const StallStage& line) override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

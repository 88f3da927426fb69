#pragma once
#include "engine/core/object.h"
#include "game/Gameplay/StallController.h"

class KanomjeenDish;
class KanomjeenPicker;
class KanomjeenTutorial;

// The khanom chin stall (stall 0): seven menus that differ only in the curry, shelf items opened
// per stage, three plates. Nothing cooks on a timer.
class GameKanomjeenMain : public StallController {
public:
    static inline eng::Ref<GameKanomjeenMain> main;

    KanomjeenDish* kanomjeenDish = nullptr;      // scene
    KanomjeenPicker* kanomjeenPicker = nullptr;  // scene
    KanomjeenTutorial* tutorial = nullptr;       // scene: only in the lesson scene

    GameKanomjeenMain();

    void Awake() override;
    void OnDestroy() override;

protected:
    void OpenStage(const StallStage& line) override;
    LessonFramework* LessonClass() const override;
};

#pragma once
#include "engine/core/object.h"
#include "game/Gameplay/StallController.h"

class NoodleDish;
class NoodleIngre;
class NoodleTutorial;

// The noodle stall (stall 9): seven bowls made at one pot station, three plates, a 15 s combo.
class GameNoodleMain : public StallController {
public:
    static inline eng::Ref<GameNoodleMain> main;

    NoodleDish* noodleDish = nullptr;    // scene
    NoodleIngre* noodleIngre = nullptr;  // scene
    NoodleTutorial* tutorial = nullptr;  // scene: only in the lesson scene

    GameNoodleMain();

    void Awake() override;
    void OnDestroy() override;

protected:
    void OpenStage(const StallStage& line) override;
    LessonFramework* LessonClass() const override;
};

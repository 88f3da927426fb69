/*
 * Connects the noodle stall's definition, plates and ingredients to the shared stall controller.
 */
#include "game/Noodle/GameNoodleMain.h"

#include "game/Noodle/NoodleDish.h"
#include "game/Noodle/NoodleIngre.h"
#include "game/Noodle/Tutorial/NoodleTutorial.h"

GameNoodleMain::GameNoodleMain() : StallController(NoodleDef()) {}

void GameNoodleMain::Awake() {
    main = this;
    StallController::Awake();
}

void GameNoodleMain::OnDestroy() {
    // Another instance may have taken main since, and its reference must survive this one's
    // destruction.
    if (main == this) main.Reset();
}

void GameNoodleMain::OpenStage(const StallStage& line) {
    if (noodleDish) noodleDish->SetDish(3);
    if (noodleIngre) noodleIngre->InitIngredient(line.ingreList);
}

LessonFramework* GameNoodleMain::LessonClass() const { return tutorial; }

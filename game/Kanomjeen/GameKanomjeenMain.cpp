/*
 * Publishes the stall through the static main reference and, whenever a stage opens, resets the
 * plates to three and hands the stage's item list to the shelf.
 */
#include "game/Kanomjeen/GameKanomjeenMain.h"

#include "game/Kanomjeen/KanomjeenDish.h"
#include "game/Kanomjeen/KanomjeenPicker.h"
#include "game/Kanomjeen/Tutorial/KanomjeenTutorial.h"

GameKanomjeenMain::GameKanomjeenMain() : StallController(KanomjeenDef()) {}

void GameKanomjeenMain::Awake() {
    main = this;
    StallController::Awake();
}

void GameKanomjeenMain::OnDestroy() {
    // Another stall may have taken main since, so only its current holder clears it.
    if (main == this) main.Reset();
}

void GameKanomjeenMain::OpenStage(const StallStage& line) {
    if (kanomjeenDish) kanomjeenDish->SetDish(3);
    if (kanomjeenPicker) kanomjeenPicker->InitIngredient(line.ingreList);
}

LessonFramework* GameKanomjeenMain::LessonClass() const { return tutorial; }

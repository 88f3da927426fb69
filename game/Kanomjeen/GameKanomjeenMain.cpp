#include "game/Kanomjeen/GameKanomjeenMain.h"

#include "game/Kanomjeen/KanomjeenDish.h"
#include "game/Kanomjeen/KanomjeenPicker.h"
#include "game/Kanomjeen/Tutorial/KanomjeenTutorial.h"

GameKanomjeenMain::GameKanomjeenMain() : StallController(0, "Kanomjeen", 10) {
    allMenu = {"Dish|5|0|greenCurry|Done", "Dish|5|1|namPrik|Done",   "Dish|5|2|saoNam|Done",
               "Dish|5|3|namyaKati|Done",  "Dish|5|4|namNgau|Done",   "Dish|5|5|namyaPah|Done",
               "Dish|5|6|namyaPaktai|Done"};
    defaultScore = {20, 20, 40, 40, 40, 50, 50};
    defaultCoin = {5, 5, 10, 10, 10, 15, 15};
    // Each stage opens the curries it serves and the four shared items (7 to 10); stages 6 to 10
    // reuse the last line.
    stageTable = {
        {{0, 1}, {0, 1, 7, 8, 9, 10}, {}, {}},
        {{0, 1, 2}, {0, 1, 2, 7, 8, 9, 10}, {2}, {}},
        {{0, 1, 2, 3}, {0, 1, 2, 3, 7, 8, 9, 10}, {3}, {}},
        {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 7, 8, 9, 10}, {4}, {}},
        {{0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {5, 6}, {}},
        {{0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, {}},
    };
}

void GameKanomjeenMain::Awake() {
    main = this;
    StallController::Awake();
}

void GameKanomjeenMain::OnDestroy() {
    if (main == this) main.Reset();
}

void GameKanomjeenMain::OpenStage(const StallStage& line) {
    if (kanomjeenDish) kanomjeenDish->SetDish(3);
    if (kanomjeenPicker) kanomjeenPicker->InitIngredient(line.ingreList);
}

LessonFramework* GameKanomjeenMain::LessonClass() const { return tutorial; }

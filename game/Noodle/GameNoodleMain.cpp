#include "game/Noodle/GameNoodleMain.h"

#include "game/Noodle/NoodleDish.h"
#include "game/Noodle/NoodleIngre.h"
#include "game/Noodle/Tutorial/NoodleTutorial.h"

GameNoodleMain::GameNoodleMain() : StallController(9, "Noodle", 15) {
    allMenu = {"Dish|DumplingNoodle", "Dish|LekDuckNoodle", "Dish|MiiClearSoup", "Dish|GuayjubThickSoup",
               "Dish|Yentafo",        "Dish|LekTomYum",     "Dish|YaiNamtok"};
    defaultScore = {50, 50, 50, 80, 100, 100, 120};
    defaultCoin = {40, 40, 40, 50, 60, 60, 70};
    // Each stage opens exactly its menus' ingredients, and the thick soup (18) from the start;
    // stages 6 to 9 reuse the last line without a featured menu.
    stageTable = {
        {{0, 2}, {0, 3, 4, 6, 8, 9, 13, 18, 19}, {}, {}},
        {{0, 2, 1}, {0, 3, 4, 5, 6, 7, 8, 9, 13, 14, 18, 19}, {1}, {}},
        {{0, 2, 1, 3}, {0, 1, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 18, 19}, {3}, {}},
        {{0, 2, 1, 3, 4}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15, 17, 18, 19}, {4}, {}},
        {{0, 2, 1, 3, 4, 5}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 17, 18, 19}, {5}, {}},
        {{0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, {6}, {}},
        {{0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, {}, {}},
    };
}

void GameNoodleMain::Awake() {
    main = this;
    StallController::Awake();
}

void GameNoodleMain::OnDestroy() {
    if (main == this) main.Reset();
}

void GameNoodleMain::OpenStage(const StallStage& line) {
    if (noodleDish) noodleDish->SetDish(3);
    if (noodleIngre) noodleIngre->InitIngredient(line.ingreList);
}

LessonFramework* GameNoodleMain::LessonClass() const { return tutorial; }

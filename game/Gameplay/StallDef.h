#pragma once
// One stall's facts, held once: what its controller, its scenes, the recipe book, the
// placeholder pictures, the stage selection and the lesson rules read. The stage rows, prices,
// names and lesson titles stay in GameData; a definition only refers to them by its index.
#include <iterator>
#include <string>
#include <vector>

// One line of a stall's stage table.
struct StallStage {
    std::vector<int> menuList;       // what the stage serves, in hand-over order
    std::vector<int> ingreList;      // the station's open ingredients
    std::vector<int> featuringMenu;  // what the stage introduces
    std::vector<int> sideItems;      // open side-item sources, for stalls that have them
};

// One dish: the code customers order, its values, and its recipe-book entry.
struct MenuDef {
    std::string code;  // "" while the stall is not built
    int score = 0;
    int coin = 0;
    std::string th, en;            // the book's names, kept exactly as the book shows them
    int fromStage = 0;             // first stage index at which the book lists it
    std::vector<int> ingredients;  // the book's ingredient pictures, in display order (may repeat)
};

// One ingredient of the stall's station: its code and names.
struct IngredientDef {
    std::string code;
    std::string th, en;
};

struct StallDef {
    int index = 0;
    std::string folder;  // "Kanomjeen": the folder of the stall's code and pictures
    int comboTime = 0;   // seconds handed to StartGame; 0 while the stall is not built
    int places = 3;      // customer places
    std::string wildCode, specialCode;
    std::vector<MenuDef> menus;
    std::vector<IngredientDef> ingredients;
    // By menu index, the exact set of the station's ingredients that cooks it, where the station
    // cooks by recipe.
    std::vector<std::vector<int>> recipes;
    // The recipe book's ingredient pictures by number, where the book numbers them otherwise
    // than the station or shows more; empty: `ingredients`.
    std::vector<IngredientDef> bookIngredients;
    std::vector<StallStage> stages;  // by stage; later stages reuse the last line
    std::vector<int> lessonStages;   // the stages that have a lesson
    // The recipe book's entries as menu indices, where the book lists the menus in another
    // order; empty: menu order.
    std::vector<int> bookOrder;
    // How many menus each entry of a stage line's menuList stands for: entry k is menus
    // n*k to n*k + n - 1 (the omelette stall lists egg kinds, three menus each).
    int menusPerEntry = 1;

    std::string PlayScene() const { return "Game" + folder; }
    std::string LessonScene() const { return PlayScene() + "_Tutorial"; }
    // The order bubble's picture of menu m; the book and the stall's finished dishes look the same.
    std::string OrderPicture(int m) const { return folder + "/requestMenu/" + std::to_string(m); }
    std::string BookFoodPicture(int m) const { return "Recipe/" + std::to_string(index) + "/food/" + std::to_string(m); }
    std::string BookIngredientPicture(int n) const {
        return "Recipe/" + std::to_string(index) + "/ingredient/" + std::to_string(n);
    }
    bool Built() const { return comboTime > 0; }
    // What the book's ingredient picture n shows; nullptr outside.
    const IngredientDef* BookIngredient(int n) const;
    // The menus in the recipe book's order.
    std::vector<const MenuDef*> Book() const;
    bool HasLesson(int stage) const;
    // The lesson count to store once lesson `stage` has been seen: stages without a lesson
    // between it and the next lesson are counted as seen too.
    int NextLessonCount(int stage) const;
    const StallStage& StageLine(int stage) const;
    // The menu indices a stage serves, in hand-over order.
    std::vector<int> StageMenus(int stage) const;
    std::vector<int> ExpandMenus(const std::vector<int>& listed) const;

    // A stall not built yet: what the game already shows of it.
    static StallDef Planned(int index, std::string folder, std::vector<int> lessonStages, std::vector<MenuDef> book);

    // Every stall by index (0 to kStallCount - 1); nullptr outside.
    static const StallDef* Get(int index);
    static int Count();
};

// One per stall folder.
const StallDef& KanomjeenDef();
const StallDef& PorridgeDef();
const StallDef& RadnaDef();
const StallDef& OmletDef();
const StallDef& TomYumDef();
const StallDef& PadThaiDef();
const StallDef& FriedRiceDef();
const StallDef& BasilDef();
const StallDef& SomtumDef();
const StallDef& NoodleDef();

// Every stall, by index: the stall count comes from this list alone, and every table with a row
// per stall checks its length against it when it is compiled.
inline constexpr const StallDef& (*const kStallDefs[])() = {
    &KanomjeenDef, &PorridgeDef, &RadnaDef, &OmletDef, &TomYumDef,
    &PadThaiDef,   &FriedRiceDef, &BasilDef, &SomtumDef, &NoodleDef,
};
inline constexpr int kStallCount = static_cast<int>(std::size(kStallDefs));
// Stages of every stall; the tables with a row per stage check their length against it.
inline constexpr int kStageCount = 10;

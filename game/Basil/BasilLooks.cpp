/*
 * Registers the stall's drawn pictures under the paths the rest of the stall loads. The table
 * feeds WokStallRows for the shared wok rows, and its menu entries are used a second time for the
 * finished plates. The rice source's look is built once and kept under two names.
 */
#include "game/Basil/BasilLooks.h"

#include <string>

#include "game/Gameplay/StallDef.h"
#include "game/Main/LookKit.h"

using namespace looks;

namespace {

const Color kKrapao{0.45f, 0.35f, 0.2f, 1};

// Row order matters: a menu's position becomes its picture number under "basilDish/", and the
// ingredient count fixes the number of the rice's book picture.
const WokStallLooks& Table() {
    static const WokStallLooks t = {
        false,
        {Sign("\U0001FAD7"), Sign("\U0001F36C"), Sign(kGarlic), Sign(kChili), Sign("\U0001F969"), Sign(kSquid),
         Sign("\U0001F33F"), Sign("\U0001F953"), Sign(kShrimp), Sign("\U0001F356"), Sign("\U0001F357"),
         CenturyEgg()},
        {{Shape::Plate, kRice, kKrapao, {kSquid}}, {Shape::Plate, kRice, kKrapao, {"\U0001F969"}},
         {Shape::Plate, kRice, kKrapao, {"\U0001F953"}}, {Shape::Plate, kRice, kKrapao, {kEgg, "\u26AB"}},
         {Shape::Plate, kRice, kKrapao, {"\U0001F357"}}, {Shape::Plate, kRice, kKrapao, {kShrimp}},
         {Shape::Plate, kRice, kKrapao, {"\U0001F356"}}},
    };
    return t;
}

}  // namespace

void RegisterBasilLooks() {
    const StallDef& def = BasilDef();
    WokStallRows(def, Table());
    // A finished plate looks like the order it answers; the rice under it, and in the book.
    const WokStallLooks& s = Table();
    // Seven menus take numbers 0 to 6, the cross 7 and the star 8, the same numbers
    // BasilPan::GetMenuID gives for "Muor" and "Special".
    const int menus = static_cast<int>(s.menus.size());
    const std::string f = def.folder + "/";
    for (int m = 0; m < menus; ++m) Put(f + "basilDish/" + std::to_string(m), WokDishLook(s.menus[static_cast<size_t>(m)]));
    Put(f + "basilDish/" + std::to_string(menus), Glyphs({{kCross, 0.5f, 0.45f, 0.5f}}, Shape::Plate, kRice));
    Put(f + "basilDish/" + std::to_string(menus + 1), Glyphs({{kStar, 0.5f, 0.45f, 0.6f}}, Shape::Plate, kRice));
    // Rice heaped on the plate, not a second plate.
    Put(f + "Dish/rice", Glyphs({{kRiceBowl, 0.5f, 0.5f, 0.62f}}, Shape::Ellipse, {0.96f, 0.94f, 0.86f, 1}));
    const Look source = Named(One(kRiceBowl, 0.8f));
    KeepLabel(f + "Rice", source);
    // Twelve ingredients use 0 to 11, so the rice goes to 12, one past the last.
    KeepLabel(def.BookIngredientPicture(static_cast<int>(s.ingredients.size())), source);
}

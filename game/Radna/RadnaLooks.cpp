/*
 * Draws the stall's placeholder pictures from shapes, colours and signs, and files them under
 * "Radna/" keys. RegisterRadnaLooks goes through the ingredients, the menus and the frying
 * pictures in turn. Menu looks come from one table through RadnaMenuLook, so a finished stir-fry
 * in the pan looks the same as on the menu.
 */
#include "game/Radna/RadnaLooks.h"

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/LookKit.h"

using namespace looks;

namespace {

const Color kGravy{0.74f, 0.5f, 0.24f, 1};
const Color kFlatNoodle{0.94f, 0.89f, 0.74f, 1};
const Color kCrispyNoodle{0.95f, 0.72f, 0.3f, 1};
const Color kVermicelli{0.99f, 0.99f, 0.97f, 1};
const Color kSoyFried{0.5f, 0.3f, 0.13f, 1};
// By ingredient index: a sign for each, the noodles by their colour.
Look RadnaIngredientLook(int k) {
    // The numbers follow the ingredient order in RadnaDef. Index 10 has no case of its own: it and
    // any unlisted number get the dark sauce bowl.
    switch (k) {
        case 0: return Plain(Shape::Coil, kFlatNoodle);
        case 1: return Plain(Shape::Coil, kCrispyNoodle);
        case 2: return Plain(Shape::Coil, kVermicelli, Color{0.9f, 0.9f, 0.85f, 1});
        case 3: return Glyphs({{kPig, 0.5f, 0.4f, 0.62f}});
        case 4: return Glyphs({{kSquid, 0.5f, 0.4f, 0.62f}});
        case 5: return Glyphs({{kHen, 0.5f, 0.4f, 0.62f}});
        case 6: return Glyphs({{kLeafyGreen, 0.5f, 0.4f, 0.62f}});
        case 7: return Glyphs({{kShrimp, 0.5f, 0.4f, 0.62f}});
        case 8: return Glyphs({{kGarlic, 0.5f, 0.4f, 0.62f}});
        case 9: return Plain(Shape::Bowl, kCeramic, kGravy);
        default: return Plain(Shape::Bowl, kCeramic, Color{0.2f, 0.11f, 0.05f, 1});  // dark soy sauce
    }
}

// Shares its name with the plates' class but lives in the unnamed namespace, so the two stay
// separate types. Including RadnaDish.h here would make the name ambiguous in the functions below
// the namespace.
struct RadnaDish {
    Shape shape;  // flat noodles under gravy lie on a plate, crispy ones stand in a nest, stir-fries lie flat
    Color noodle;
    Color sauce;  // clear: stir-fried, no gravy
    std::vector<const char*> signs;
};

// By menu index.
const RadnaDish kRadnaDishes[] = {
    {Shape::Plate, kWhite, kGravy, {kPig, kLeafyGreen}},
    {Shape::Plate, kWhite, kGravy, {kShrimp, kSquid}},
    {Shape::Coil, kCrispyNoodle, kGravy, {kPig, kLeafyGreen, "\u2728"}},
    {Shape::Coil, kCrispyNoodle, kGravy, {kShrimp, kSquid, "\u2728"}},
    {Shape::Ellipse, kSoyFried, Color::Clear(), {kPig, kLeafyGreen}},
    {Shape::Ellipse, kSoyFried, Color::Clear(), {kShrimp, kLeafyGreen}},
    {Shape::Ellipse, Color{0.62f, 0.42f, 0.2f, 1}, Color::Clear(), {kHen, kLeafyGreen}},
};
// Must equal the number of rows above, because RadnaMenuLook uses it as the bound for reading the
// table.
constexpr int kRadnaMenus = 7;

// The third sign, where there is one, is small at the top right (the crispy noodles' crunch).
Look DishWith(Shape shape, Color noodle, Color sauce, const std::vector<const char*>& signs) {
    Look l = Plain(shape, noodle, sauce);
    const float xs[] = {0.36f, 0.66f};
    // xs holds two positions, so the loop stops at two however many signs there are.
    for (size_t i = 0; i < signs.size() && i < 2; ++i) l.glyphs.push_back({signs[i], xs[i], 0.5f, 0.5f});
    if (signs.size() > 2) l.glyphs.push_back({signs[2], 0.86f, 0.16f, 0.32f});
    return l;
}

}  // namespace

void RegisterRadnaLooks() {
    const std::string base = "Radna/";
    // 11 is the number of ingredients in RadnaDef. Each look is filed three times: for the
    // ingredient, for the bowl and for the book.
    for (int k = 0; k < 11; ++k) {
        const Look item = RadnaIngredientLook(k);
        KeepLabel(base + "Ingredient/" + std::to_string(k), Named(item));
        Put(base + "InBowl/" + std::to_string(k), item);
        KeepLabel(RadnaDef().BookIngredientPicture(k), Named(item));
    }
    KeepLabel(base + "Ingredient/locked", Named(Glyphs({{kLock, 0.5f, 0.4f, 0.5f}}, Shape::Box, Color{0.45f, 0.45f, 0.48f, 1})));
    MenuRows(RadnaDef(), RadnaMenuLook);
    // The pan's pictures of a stir-fry: the noodles darken as they fry, then the dish, then burnt.
    const char* fried[] = {"BigPorkSeiw", "BigShrimpSeiw", "MiChickenSeiw"};
    for (int i = 0; i < 3; ++i) {
        // Rows 4 to 6 of the table are the stir-fries, in the same order as fried. Only the last
        // of them starts from vermicelli.
        const RadnaDish& dish = kRadnaDishes[4 + i];
        const Color raw = i == 2 ? kVermicelli : kFlatNoodle;
        for (int f = 0; f < 3; ++f) {
            // t runs 0, 1/3, 2/3 and never reaches 1, so the full fried colour first shows in
            // picture 3. For flat noodles the red part goes 0.94, about 0.79, about 0.65, then
            // 0.5.
            const float t = static_cast<float>(f) / 3;
            const Color c{raw.r + (dish.noodle.r - raw.r) * t, raw.g + (dish.noodle.g - raw.g) * t,
                          raw.b + (dish.noodle.b - raw.b) * t, 1};
            Put(base + fried[i] + "/" + std::to_string(f), DishWith(dish.shape, c, Color::Clear(), dish.signs));
        }
        // Pictures 3 and 4 are done and burnt. They follow the three raw ones, matching rawFrames
        // in RadnaPan.
        Put(base + fried[i] + "/3", RadnaMenuLook(4 + i));
        Put(base + fried[i] + "/4", Glyphs({{kFire, 0.5f, 0.45f, 0.6f}}, dish.shape, kBurnt));
    }
    Put(base + "Bowl", Plain(Shape::Bowl, kCeramic));
    Put(base + "Fail", Glyphs({{kCross, 0.5f, 0.5f, 0.5f}}, Shape::Coil, Color{0.55f, 0.5f, 0.42f, 1}));
    PanRows(base);
    PlateRows(base);
    StallFurnitureRows(base, {0.55f, 0.36f, 0.22f, 1}, {0.9f, 0.86f, 0.74f, 1});
}

eng::PlaceholderLook RadnaMenuLook(int menu) {
    // A menu number outside the table gets a plain noodle coil instead of a read past its ends.
    if (menu < 0 || menu >= kRadnaMenus) return Plain(Shape::Coil, kFlatNoodle);
    const RadnaDish& d = kRadnaDishes[menu];
    return DishWith(d.shape, d.noodle, d.sauce, d.signs);
}

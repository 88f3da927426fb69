#include "game/Somtum/SomtumLooks.h"

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/LookKit.h"

using namespace looks;

namespace {

const Color kPapaya{0.62f, 0.8f, 0.35f, 1};
const Color kFermented{0.55f, 0.42f, 0.25f, 1};
const Color kClay{0.58f, 0.36f, 0.22f, 1};
const Color kBamboo{0.86f, 0.74f, 0.45f, 1};
const Color kRawMeat{0.98f, 0.78f, 0.76f, 1};
const Color kCharcoal{0.22f, 0.2f, 0.2f, 1};

// What sets each salad apart, by salad (menu) index: the base in the plate's well (green
// papaya, the fermented-fish dressing from salad 4 on) and one large sign, so that two salads
// of a stage never read alike in a small order bubble.
struct Salad {
    Color base;
    const char* sign;
    const char* second;  // a small sign beside it, or ""
};
const Salad kSalads[] = {
    {kPapaya, "\U0001F95C", ""},                             // dried shrimp and peanuts
    {kPapaya, kEgg, ""},                                     // salted egg
    {kPapaya, "\U0001F969", ""},                             // grilled pork neck
    {{0.97f, 0.62f, 0.3f, 1}, "\U0001F34D", "\U0001F34E"},   // mixed fruits
    {kFermented, kShrimp, ""},                               // fresh shrimps
    {kFermented, "\U0001F35C", ""},                          // rice vermicelli
    {kFermented, kCucumber, ""},                             // cucumber
    {kFermented, "\U0001FADB", ""},                          // yard long beans
    {kFermented, "\U0001F980", ""},                          // salted crab
    {kFermented, kSquid, "\U0001F41A"},                      // seafood
};
// The grilled items by tray position (wings, drumsticks, catfish), then the sticky rice.
const char* const kGrilled[] = {"\U0001FABD", "\U0001F357", "\U0001F41F"};
constexpr const char* kRiceBall = "\U0001F359";

Look SomtumSalad(int s) {
    const Salad& d = kSalads[s];
    Look l = Plain(Shape::Plate, kWhite, d.base);
    if (*d.second) {
        l.glyphs.push_back({d.sign, 0.4f, 0.5f, 0.6f});
        l.glyphs.push_back({d.second, 0.74f, 0.6f, 0.38f});
    } else {
        l.glyphs.push_back({d.sign, 0.5f, 0.5f, 0.66f});
    }
    return l;
}

// By the mortar's ingredient index; the signs sit in the upper part, over the name.
Look SomtumIngredient(int i) {
    switch (i) {
        case 0: return Glyphs({{"\U0001F969", 0.5f, 0.38f, 0.62f}});
        case 1: return Glyphs({{kSquid, 0.36f, 0.38f, 0.52f}, {"\U0001F41A", 0.7f, 0.42f, 0.42f}});
        case 2: return Glyphs({{kShrimp, 0.5f, 0.38f, 0.62f}});
        case 3: return Glyphs({{kEgg, 0.5f, 0.38f, 0.55f}}, Shape::Ellipse, {0.95f, 0.7f, 0.3f, 1});
        case 4: return Glyphs({{"\U0001F980", 0.5f, 0.38f, 0.62f}});
        case 5: return Glyphs({{"\U0001F41F", 0.5f, 0.3f, 0.45f}}, Shape::Bowl, kCeramic, kFermented);
        case 6: return Glyphs({{kChili, 0.34f, 0.38f, 0.52f}, {kGarlic, 0.7f, 0.42f, 0.48f}});
        case 7: return Glyphs({{"\U0001F34B", 0.34f, 0.4f, 0.48f}, {"\U0001F376", 0.7f, 0.36f, 0.52f}});
        case 8: return Glyphs({{"\U0001F95C", 0.28f, 0.4f, 0.42f}, {kShrimp, 0.56f, 0.3f, 0.4f}, {"\U0001F9C2", 0.8f, 0.44f, 0.34f}});
        case 9: return Glyphs({{kCucumber, 0.5f, 0.38f, 0.62f}});
        // Shredded green papaya.
        case 10: return Glyphs({{kLeafyGreen, 0.8f, 0.22f, 0.34f}}, Shape::Coil, kPapaya, {0.75f, 0.88f, 0.5f, 1});
        case 11: return Glyphs({{"\U0001F34E", 0.34f, 0.4f, 0.48f}, {"\U0001F34D", 0.7f, 0.38f, 0.52f}});
        default: return Plain(Shape::Coil, kNoodleCream);
    }
}

Look SomtumGrilled(int k, Color under, bool burnt) {
    Look l = Glyphs({{kGrilled[k], 0.5f, 0.45f, 0.66f}}, Shape::Ellipse, under);
    if (burnt) l.glyphs.push_back({"\U0001F4A8", 0.8f, 0.25f, 0.45f});
    return l;
}

Look SomtumMenuLook(int m) {
    if (m < 10) return SomtumSalad(m);
    if (m < 13) {
        Look l = Plain(Shape::Plate, kWhite, {0.93f, 0.66f, 0.3f, 1});
        l.glyphs.push_back({kGrilled[m - 10], 0.5f, 0.5f, 0.66f});
        return l;
    }
    return Glyphs({{kRiceBall, 0.5f, 0.55f, 0.7f}}, Shape::Bowl, kBamboo);
}

}  // namespace

void RegisterSomtumLooks() {
    constexpr int kIngredients = 13;
    for (int i = 0; i < kIngredients; ++i) {
        const Look button = SomtumIngredient(i);
        // On the counter each button is a key, so that the pictures read as things to press.
        Look onKey = button;
        if (onKey.shape == Shape::None) {
            onKey.shape = Shape::Box;
            onKey.fill = {0.98f, 0.95f, 0.86f, 1};
        }
        KeepLabel("Somtum/Ingredient/" + std::to_string(i), Named(onKey));
        Put("Somtum/InMortar/" + std::to_string(i), button);
        Put("Somtum/Ingredient/locked" + std::to_string(i), Locked());
    }
    // The book's ingredient pictures, by its own numbers, drawn as the mortar's buttons and the tray.
    const StallDef& def = SomtumDef();
    for (size_t n = 0; n < def.bookIngredients.size(); ++n)
        for (size_t i = 0; i < def.ingredients.size(); ++i)
            if (def.ingredients[i].code == def.bookIngredients[n].code)
                KeepLabel(def.BookIngredientPicture(static_cast<int>(n)), Named(SomtumIngredient(static_cast<int>(i))));
    for (int k = 0; k < 3; ++k) {
        const std::string raw = "Somtum/Grill/" + std::to_string(k);
        KeepLabel("Somtum/Tray/" + std::to_string(k), Named(SomtumGrilled(k, kRawMeat, false)));
        Put(raw + "raw", SomtumGrilled(k, kRawMeat, false));
        Put(raw + "done", SomtumGrilled(k, {0.93f, 0.66f, 0.3f, 1}, false));
        Put(raw + "burnt", SomtumGrilled(k, kCharcoal, true));
        KeepLabel(SomtumDef().BookIngredientPicture(13 + k), Named(SomtumGrilled(k, kRawMeat, false)));
    }
    for (int m = 0; m < 14; ++m) {
        Put("Somtum/requestMenu/" + std::to_string(m), SomtumMenuLook(m));
        Put("Recipe/8/food/" + std::to_string(m), SomtumMenuLook(m));
    }
    Put("Somtum/Mortar/back", Plain(Shape::Bowl, kClay, {0.75f, 0.55f, 0.38f, 1}));
    Put("Somtum/Mortar/front", Plain(Shape::None, kWhite));
    Put("Somtum/Mortar/fail", Glyphs({{"\U0001F957", 0.45f, 0.55f, 0.7f}, {kCross, 0.78f, 0.3f, 0.4f}}, Shape::Plate, kWhite));
    Put("Somtum/Mortar/special", Glyphs({{"\U0001F957", 0.45f, 0.55f, 0.7f}, {"\u2728", 0.78f, 0.3f, 0.45f}}, Shape::Plate, kWhite));
    Put("Somtum/Pestle/rest", Plain(Shape::Box, {0.72f, 0.52f, 0.32f, 1}));
    Put("Somtum/Pestle/pound", Plain(Shape::Box, {0.72f, 0.52f, 0.32f, 1}));
    Put("Somtum/Stove/closed", Plain(Shape::Box, kCharcoal));
    Put("Somtum/Stove/open", Glyphs({{"\U0001F525", 0.06f, 0.8f, 0.35f}, {"\U0001F525", 0.94f, 0.8f, 0.35f}}, Shape::Box, kCharcoal));
    Put("Somtum/Steamer/pot", Glyphs({{"\u2668\uFE0F", 0.5f, 0.3f, 0.45f}, {kRiceBall, 0.5f, 0.7f, 0.4f}}, Shape::Bowl, kBamboo));
    Put("Somtum/Steamer/place", Plain(Shape::Ellipse, {0.8f, 0.72f, 0.55f, 0.6f}));
    PlateRows("Somtum/");
    // The lessons call them the green clock (cooking) and the red one (before it burns).
    Put("Somtum/Clock/cook", Plain(Shape::Ellipse, {0.35f, 0.78f, 0.35f, 1}));
    Put("Somtum/Clock/done", Plain(Shape::Ellipse, {0.9f, 0.25f, 0.2f, 1}));
    StallFurnitureRows("Somtum/");
}

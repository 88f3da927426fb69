#include "game/Noodle/NoodleLooks.h"

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/LookKit.h"
#include "game/Noodle/PotTapCount.h"

using namespace looks;

namespace {

// By ingredient index: what each looks like on its button or shelf item, its name written too
// (several noodles look alike).
Look NoodleIngredientLook(int i) {
    Look l;
    switch (i) {
        case 0: l = Glyphs({{kLeafyGreen, 0.5f, 0.5f, 0.8f}}); break;
        case 1: l = Glyphs({{"\U0001F365", 0.5f, 0.45f, 0.55f}}, Shape::Coil, {0.99f, 0.98f, 0.96f, 1}); break;
        case 2: l = Plain(Shape::Coil, {0.96f, 0.9f, 0.76f, 1}); break;
        case 3: l = Plain(Shape::Coil, {1, 1, 1, 1}); break;
        case 4: l = Plain(Shape::Coil, {0.98f, 0.84f, 0.32f, 1}); break;
        case 5: l = Plain(Shape::Coil, {0.92f, 0.9f, 0.82f, 1}); break;
        case 6: l = One("\U0001F95F", 0.7f); break;
        case 7: l = One("\U0001FAC0", 0.7f); break;
        case 8: l = Glyphs({{"\U0001F41F", 0.5f, 0.5f, 0.7f}}, Shape::Ellipse, {0.95f, 0.95f, 0.9f, 1}); break;
        case 9: l = One("\U0001F9C6", 0.7f); break;
        case 10: l = One("\U0001F953", 0.7f); break;
        case 11: l = Glyphs({{"\U0001F95A", 0.35f, 0.5f, 0.55f}, {"\U0001F9C8", 0.7f, 0.5f, 0.5f}}); break;
        case 12: l = Glyphs({{"\U0001F34B", 0.35f, 0.5f, 0.55f}, {kChili, 0.7f, 0.5f, 0.5f}}); break;
        case 13: l = One("\U0001F356", 0.7f); break;
        case 14: l = One("\U0001F986", 0.7f); break;
        case 15: l = One("\U0001F960", 0.7f); break;
        case 16: l = One("\U0001FA78", 0.7f); break;
        // The lesson calls it the red sauce.
        case 17: l = Plain(Shape::Bowl, kCeramic, {0.86f, 0.16f, 0.2f, 1}); break;
        case 18: l = Plain(Shape::Bowl, kCeramic, {0.5f, 0.3f, 0.17f, 1}); break;
        default: l = Plain(Shape::Bowl, kCeramic, {0.93f, 0.86f, 0.6f, 1}); break;
    }
    l.showLabel = true;
    return l;
}

// By menu index: the soup and the topping that tell the bowl apart.
struct NoodleBowl {
    Color soup;
    const char* sign;
};
const NoodleBowl kNoodleBowls[] = {
    {{0.93f, 0.86f, 0.6f, 1}, "\U0001F356"},   // egg noodles with grilled pork
    {{0.5f, 0.3f, 0.17f, 1}, "\U0001F986"},    // thin noodles with stewed duck
    {{0.93f, 0.86f, 0.6f, 1}, "\U0001F41F"},   // vermicelli in clear soup: fish balls
    {{0.5f, 0.3f, 0.17f, 1}, "\U0001F95A"},    // rolled noodles in five-spice broth
    {{0.95f, 0.5f, 0.6f, 1}, "\U0001F33A"},    // yentafo: the pink sauce
    {{0.95f, 0.45f, 0.18f, 1}, "\U0001F34B"},  // tom yum
    {{0.4f, 0.18f, 0.12f, 1}, "\U0001FA78"},   // boat noodles: pork blood
};
constexpr int kNoodleMenus = 7;

Look NoodleBowlLook(int m) {
    Look l = Plain(Shape::Bowl, kCeramic, kNoodleBowls[m].soup);
    l.glyphs.push_back({kNoodleBowls[m].sign, 0.5f, 0.3f, 0.5f});
    return l;
}

}  // namespace

void RegisterNoodleLooks() {
    constexpr int kIngredients = 20;
    for (int i = 0; i < kIngredients; ++i) {
        const Look item = NoodleIngredientLook(i);
        // The ingredient's name stays written under it.
        eng::Resources::SetLook("Noodle/Ingredient/" + std::to_string(i), item, std::nullopt);
        eng::Resources::SetLook("Recipe/9/ingredient/" + std::to_string(i), item, std::nullopt);
        Put("Noodle/Locked/" + std::to_string(i), Locked());
    }
    MenuRows(NoodleDef(), NoodleBowlLook);
    Put("Noodle/Bowl", Plain(Shape::Bowl, kCeramic));
    Put("Noodle/Bowl/fail", Glyphs({{kCross, 0.5f, 0.35f, 0.5f}}, Shape::Bowl, kCeramic));
    Put("Noodle/Bowl/special", Glyphs({{kStar, 0.5f, 0.35f, 0.55f}}, Shape::Bowl, {0.98f, 0.85f, 0.3f, 1}));
    // Its steam in a corner, clear of what is in the pot.
    Put("Noodle/Pot", Glyphs({{"\u2668\uFE0F", 0.93f, 0.13f, 0.18f}}, Shape::Box, {0.45f, 0.47f, 0.5f, 1}));
    // The pot's taps so far out of five, as filled dots.
    for (int n = 0; n <= 5; ++n) {
        Look dots = Plain(Shape::None, kWhite);
        for (int k = 0; k < 5; ++k) dots.glyphs.push_back({k < n ? "\U0001F7E2" : "\u26AA", 0.1f + 0.2f * static_cast<float>(k), 0.5f, 0.8f});
        Put(PotTapCount::Picture(n), dots);
    }
    Put("Noodle/Basket", One("\U0001F9FA", 0.8f));
    Put("Noodle/Pouring", One("\U0001F9FA", 0.8f));
    PlateRows("Noodle/");
    StallFurnitureRows("Noodle/", {0.55f, 0.38f, 0.24f, 1}, {0.9f, 0.86f, 0.74f, 1});
}

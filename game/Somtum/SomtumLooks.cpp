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

// What sets each salad apart, by salad (menu) index; salads 4 to 9 are on the fermented-fish base.
const char* const kSaladSign[] = {"\U0001F95C", "\U0001F95A", "\U0001F969", "\U0001F34E", "\U0001F990",
                                  "\U0001F35C", "\U0001F952", "\U0001F331", "\U0001F980", "\U0001F991"};
// The grilled items by tray position, then the sticky rice.
const char* const kGrilled[] = {"\U0001F357", "\U0001F356", "\U0001F41F"};
constexpr const char* kRiceBall = "\U0001F359";

Look SomtumSalad(int s) {
    Look l = Plain(Shape::Plate, kWhite, s < 4 ? kPapaya : kFermented);
    l.glyphs.push_back({"\U0001F957", 0.38f, 0.5f, 0.62f});
    l.glyphs.push_back({kSaladSign[s], 0.72f, 0.5f, 0.5f});
    return l;
}

// By the mortar's ingredient index.
Look SomtumIngredient(int i) {
    switch (i) {
        case 0: return Glyphs({{"\U0001F969", 0.5f, 0.5f, 0.8f}});
        case 1: return Glyphs({{"\U0001F991", 0.36f, 0.5f, 0.65f}, {"\U0001F41A", 0.7f, 0.58f, 0.5f}});
        case 2: return Glyphs({{"\U0001F990", 0.5f, 0.5f, 0.8f}});
        case 3: return Glyphs({{"\U0001F95A", 0.5f, 0.5f, 0.75f}}, Shape::Ellipse, {0.95f, 0.7f, 0.3f, 1});
        case 4: return Glyphs({{"\U0001F980", 0.5f, 0.5f, 0.8f}});
        case 5: return Glyphs({{"\U0001F41F", 0.5f, 0.5f, 0.6f}}, Shape::Bowl, kCeramic);
        case 6: return Glyphs({{kChili, 0.36f, 0.5f, 0.65f}, {"\U0001F9C4", 0.7f, 0.55f, 0.6f}});
        case 7: return Glyphs({{"\U0001F34B", 0.34f, 0.55f, 0.6f}, {"\U0001F376", 0.7f, 0.45f, 0.65f}});
        case 8: return Glyphs({{"\U0001F95C", 0.3f, 0.5f, 0.5f}, {"\U0001F990", 0.62f, 0.38f, 0.45f}, {"\U0001F9C2", 0.78f, 0.7f, 0.4f}});
        case 9: return One(kCucumber, 0.8f);
        case 10: return Glyphs({{kLeafyGreen, 0.34f, 0.5f, 0.7f}, {"\U0001F345", 0.72f, 0.55f, 0.55f}});
        case 11: return Glyphs({{"\U0001F34E", 0.34f, 0.5f, 0.6f}, {"\U0001F34D", 0.7f, 0.5f, 0.65f}});
        default: return Plain(Shape::Coil, kNoodleCream);
    }
}

Look SomtumGrilled(int k, Color under, bool burnt) {
    Look l = Glyphs({{kGrilled[k], 0.5f, 0.5f, 0.75f}}, Shape::Ellipse, under);
    if (burnt) l.glyphs.push_back({"\U0001F4A8", 0.8f, 0.25f, 0.45f});
    return l;
}

Look SomtumMenuLook(int m) {
    if (m < 10) return SomtumSalad(m);
    if (m < 13) {
        Look l = Plain(Shape::Plate, kWhite);
        l.glyphs.push_back({kGrilled[m - 10], 0.5f, 0.5f, 0.7f});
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
        Put("Somtum/Ingredient/" + std::to_string(i), onKey);
        Put("Somtum/InMortar/" + std::to_string(i), button);
        Put("Somtum/Ingredient/locked" + std::to_string(i),
            Glyphs({{kLock, 0.5f, 0.5f, 0.55f}}, Shape::Box, Color{0.45f, 0.45f, 0.48f, 1}));
    }
    // The book's ingredient pictures: its own numbers, drawn as the mortar's buttons and the tray.
    const int book[] = {6, 7, 10, 8, 5, 3, 0, 11, 2, 12, 9, 4, 1};
    for (int n = 0; n < 13; ++n) Put("Recipe/8/ingredient/" + std::to_string(n), SomtumIngredient(book[n]));
    for (int k = 0; k < 3; ++k) {
        const std::string raw = "Somtum/Grill/" + std::to_string(k);
        Put("Somtum/Tray/" + std::to_string(k), SomtumGrilled(k, kRawMeat, false));
        Put(raw + "raw", SomtumGrilled(k, kRawMeat, false));
        Put(raw + "done", SomtumGrilled(k, {0.93f, 0.66f, 0.3f, 1}, false));
        Put(raw + "burnt", SomtumGrilled(k, kCharcoal, true));
        Put("Recipe/8/ingredient/" + std::to_string(13 + k), SomtumGrilled(k, kRawMeat, false));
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
    Put("Somtum/Plate/on", Plain(Shape::Plate, {0.98f, 0.98f, 0.97f, 1}));
    Put("Somtum/Plate/off", Plain(Shape::Plate, {0.5f, 0.5f, 0.53f, 1}));
    Put("Somtum/Clock/cook", Plain(Shape::Ellipse, {1, 0.86f, 0.35f, 1}));
    Put("Somtum/Clock/done", Plain(Shape::Ellipse, {0.97f, 0.5f, 0.25f, 1}));
    Put("Somtum/Bin/closed", One(kBin, 0.85f));
    Put("Somtum/Bin/open", Glyphs({{kBin, 0.5f, 0.62f, 0.72f}, {kDown, 0.5f, 0.14f, 0.3f}}));
    Put("Somtum/Cookie", One(kCookie));
    Put("Somtum/Counter", Plain(Shape::Box, {0.62f, 0.42f, 0.25f, 1}));
    Put("Somtum/Background", Plain(Shape::Box, {0.93f, 0.84f, 0.68f, 1}));
    Put("Somtum/Pointer", Plain(Shape::None, kWhite));
}

#include "game/Kanomjeen/KanomjeenLooks.h"

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/LookKit.h"

using namespace looks;

namespace {

struct Curry {
    Color sauce;
    const char* sign;  // what sets it apart from the other curries
};

// By curry index = menu index = shelf index.
const Curry kCurries[] = {
    {{0.38f, 0.65f, 0.25f, 1}, "\U0001F33F"},  // green curry: sweet basil
    {{0.93f, 0.52f, 0.2f, 1}, "\U0001F95C"},   // sweet chilli paste: peanuts
    {{0.98f, 0.88f, 0.5f, 1}, "\U0001F34D"},   // powdered shrimp and pineapple
    {{0.86f, 0.33f, 0.22f, 1}, "\U0001F965"},  // red curry with coconut milk
    {{0.66f, 0.1f, 0.1f, 1}, "\U0001F345"},    // spicy pork sauce: tomatoes
    {{0.56f, 0.4f, 0.24f, 1}, "\U0001F41F"},   // clear minced fish curry
    {{0.96f, 0.72f, 0.12f, 1}, "\U0001F420"},  // southern fish curry
};
constexpr int kCurryCount = 7;

// Noodles under curry c with the toppings so far.
Look CurryOnNoodles(int c, bool veg, bool chili, bool egg) {
    Look l = Plain(Shape::Coil, kNoodleCream, kCurries[c].sauce);
    l.glyphs.push_back({kCurries[c].sign, 0.5f, 0.5f, 0.62f});
    if (veg) l.glyphs.push_back({kLeafyGreen, 0.15f, 0.52f, 0.42f});
    if (chili) l.glyphs.push_back({kChili, 0.85f, 0.28f, 0.38f});
    if (egg) l.glyphs.push_back({kEgg, 0.85f, 0.74f, 0.38f});
    return l;
}

Look KanomjeenShelfLook(int k) {
    if (k < kCurryCount) {
        Look l = Plain(Shape::Bowl, kCeramic, kCurries[k].sauce);
        l.glyphs.push_back({kCurries[k].sign, 0.5f, 0.4f, 0.5f});
        return l;
    }
    switch (k) {
        case 7: return Plain(Shape::Coil, kNoodleCream);
        case 8: return Glyphs({{kLeafyGreen, 0.38f, 0.5f, 0.8f}, {kCucumber, 0.72f, 0.58f, 0.6f}});
        case 9: return Glyphs({{kChili, 0.38f, 0.45f, 0.7f}, {kChili, 0.66f, 0.6f, 0.7f}});
        default: return Glyphs({{kEgg, 0.36f, 0.5f, 0.7f}, {kEgg, 0.66f, 0.56f, 0.62f}});
    }
}

}  // namespace

void RegisterKanomjeenLooks() {
    constexpr int kShelfItems = 11;
    for (int k = 0; k < kShelfItems; ++k) {
        // Named on the shelf and in the book: seven curry bowls differ by colour and sign alone.
        const Look item = Named(KanomjeenShelfLook(k));
        KeepLabel("Kanomjeen/Shelf/" + std::to_string(k), item);
        KeepLabel(KanomjeenDef().BookIngredientPicture(k), item);
        Put("Kanomjeen/Shelf/locked" + std::to_string(k), Locked());
    }
    PlateRows("Kanomjeen/");
    Put("Kanomjeen/Dish/noodle", Plain(Shape::Coil, kNoodleCream));
    for (int c = 0; c < kCurryCount; ++c) {
        const std::string dish = "Kanomjeen/Dish/" + std::to_string(c);
        Put(dish + "0", CurryOnNoodles(c, false, false, false));
        Put(dish + "1", CurryOnNoodles(c, true, false, false));
        Put(dish + "2", CurryOnNoodles(c, true, true, false));  // dried chilies' picture suffix
        Put(dish + "3", CurryOnNoodles(c, true, false, true));  // boiled egg's picture suffix
        Put(dish + "4", KanomjeenMenuLook(c));
    }
    MenuRows(KanomjeenDef(), KanomjeenMenuLook);
    StallFurnitureRows("Kanomjeen/");
}

eng::PlaceholderLook KanomjeenMenuLook(int curry) {
    if (curry < 0 || curry >= kCurryCount) return Plain(Shape::Coil, kNoodleCream);
    return CurryOnNoodles(curry, true, true, true);
}

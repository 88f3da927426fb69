#include "game/Omlet/OmletLooks.h"

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/LookKit.h"

using namespace looks;

namespace {

const Color kOmelette{0.98f, 0.8f, 0.3f, 1};
const Color kEggSoup{0.85f, 0.75f, 0.45f, 1};

// By bowl ingredient index.
const char* const kOmletIngredients[] = {kEgg,       "\U0001F437", "\U0001F990", "\U0001F343", "\U0001F9C2", kChili,
                                         "\U0001F9C5", "\U0001F33F", "\U0001F32D", "\U0001F95B", "\U0001F96C", "\U0001F9C4",
                                         "\U0001F955", "\U0001F345", "\U0001FAD1", "\U0001F9C5", "\U0001F9F4"};

constexpr int kScallion = 6;
// The pastes beside the egg: a jar, so that the shrimp paste is not taken for the prawn omelette.
constexpr const char* kDippingSauce = "\U0001F376";
constexpr const char* kShrimpPaste = "\U0001FAD9";

struct OmletMix {
    const char* word;
    Color fill;
    const char* sign;
};
// The egg kinds by number, then the two outcomes of an unmatched bowl.
const OmletMix kOmletMixes[] = {
    {"FriedEgg", kWhite, "\U0001F373"},       {"PennataEgg", kOmelette, "\U0001F343"},
    {"MincePorkEgg", kOmelette, "\U0001F437"}, {"DecorEgg", kOmelette, kChili},
    {"MinceShrimpEgg", kOmelette, "\U0001F990"}, {"StirEgg", {0.99f, 0.88f, 0.45f, 1}, "\U0001F95B"},
    {"WaterEgg", kEggSoup, "\U0001F372"},      {"MixEgg", kOmelette, "\U0001F345"},
    {"NormalEgg", kOmelette, ""},               {"EggFail", {0.45f, 0.4f, 0.3f, 1}, kCross},
    {"Special", {1, 0.85f, 0.2f, 1}, kStar},
};

Look OmletEggLook(const OmletMix& m) {
    Look l = Plain(Shape::Ellipse, m.fill, m.word == std::string("FriedEgg") ? Color{1, 0.75f, 0.1f, 1} : Color::Clear());
    if (*m.sign) l.glyphs.push_back({m.sign, 0.5f, 0.5f, 0.45f});
    return l;
}

// Menu 3k + p: the egg on rice (the soup in its bowl), the paste's cup beside it.
Look OmletMenuLook(int m) {
    const OmletMix& e = kOmletMixes[m / 3];
    const int paste = m % 3;
    Look l = e.word == std::string("WaterEgg") ? Plain(Shape::Bowl, kCeramic, kEggSoup) : Plain(Shape::Plate, kRice, e.fill);
    // The paste is as large as the egg's sign: which paste is part of the order.
    if (*e.sign) l.glyphs.push_back({e.sign, 0.4f, 0.45f, 0.42f});
    if (paste > 0) l.glyphs.push_back({paste == 1 ? kDippingSauce : kShrimpPaste, 0.8f, 0.7f, 0.4f});
    return l;
}

}  // namespace

void RegisterOmletLooks() {
    const StallDef& def = OmletDef();
    const std::string base = def.folder + "/";
    for (int k = 0; k < 17; ++k) {
        const Look item = k == kScallion ? SpringOnion() : Sign(kOmletIngredients[k]);
        KeepLabel(base + "Ingredient/" + std::to_string(k), Named(item));
        Put(base + "InBowl/" + std::to_string(k), Scaled(item, 1.5f));
        KeepLabel(def.BookIngredientPicture(k), Named(item));
    }
    // The book's last two pictures are the preserved vegetables and the rice.
    KeepLabel(def.BookIngredientPicture(17), Named(Sign("\U0001F96C")));
    KeepLabel(def.BookIngredientPicture(18), Named(Sign(kRiceBowl)));
    KeepLabel(base + "Ingredient/locked", Named(Glyphs({{kLock, 0.5f, 0.4f, 0.5f}}, Shape::Box, Color{0.45f, 0.45f, 0.48f, 1})));
    MenuRows(def, OmletMenuLook);
    for (const OmletMix& m : kOmletMixes) {
        const Look egg = OmletEggLook(m);
        Put(base + "Mix/" + m.word, egg);
        Put(base + "Dish1/" + m.word, egg);
        // Five raw frames setting from runny to firm, done, burnt.
        for (int f = 0; f < 5; ++f) {
            const float t = static_cast<float>(f) / 5;
            Look raw = Plain(Shape::Ellipse, {0.99f, 0.95f - 0.1f * t, 0.7f - 0.35f * t, 0.55f + 0.1f * static_cast<float>(f)});
            Put(base + m.word + "/" + std::to_string(f), raw);
        }
        Put(base + m.word + "/5", egg);
        Put(base + m.word + "/6", Glyphs({{kFire, 0.5f, 0.45f, 0.5f}}, Shape::Ellipse, kBurnt));
    }
    Put(base + "Dish0/Rice", Plain(Shape::Ellipse, kRice));
    Put(base + "Dish2/Sauce", One(kDippingSauce, 0.8f));
    Put(base + "Dish2/ShrimpPaste", One(kShrimpPaste, 0.8f));
    const char* sides[] = {kRiceBowl, "\U0001FAD7", "\U0001F96C", kDippingSauce, kShrimpPaste};
    for (int k = 0; k < 5; ++k) KeepLabel(base + "Side/" + std::to_string(k), Named(One(sides[k], 0.6f)));
    const Color oil{0.95f, 0.85f, 0.3f, 0.8f}, tangshai{0.55f, 0.45f, 0.25f, 1};
    Put(base + "Setter/Oil/0", Plain(Shape::Ellipse, {0.25f, 0.25f, 0.28f, 1}, oil));
    Put(base + "Setter/Oil/1", Plain(Shape::Ellipse, {0.3f, 0.3f, 0.33f, 1}, {1, 0.92f, 0.5f, 0.9f}));
    Put(base + "Setter/Tangshai/0", Glyphs({{"\U0001F96C", 0.5f, 0.5f, 0.4f}}, Shape::Ellipse, {0.25f, 0.25f, 0.28f, 1}, tangshai));
    Put(base + "Setter/Tangshai/1", Glyphs({{"\U0001F96C", 0.45f, 0.45f, 0.45f}}, Shape::Ellipse, {0.3f, 0.3f, 0.33f, 1}, tangshai));
    Put(base + "Bowl", Plain(Shape::Bowl, kCeramic));
    // The bowl shows its egg once the egg is in it (its in-bowl picture): empty, it shows nothing.
    Put(base + "Egg/normal", Plain(Shape::None, kWhite));
    Put(base + "Egg/stir0", Plain(Shape::Ellipse, kOmelette));
    Put(base + "Egg/stir1", Plain(Shape::Ellipse, {0.99f, 0.85f, 0.4f, 1}));
    Put(base + "Whisk/rest", One("\U0001F962", 0.8f));
    Put(base + "Whisk/beat", Glyphs({{"\U0001F962", 0.5f, 0.5f, 0.8f}, {"\U0001F4AB", 0.5f, 0.15f, 0.35f}}));
    Put(base + "PanFail", Glyphs({{kCross, 0.5f, 0.5f, 0.5f}}, Shape::Ellipse, {0.4f, 0.35f, 0.25f, 1}));
    PanRows(base);
    PlateRows(base);
    StallFurnitureRows(base, {0.6f, 0.4f, 0.25f, 1}, {0.92f, 0.88f, 0.76f, 1});
}

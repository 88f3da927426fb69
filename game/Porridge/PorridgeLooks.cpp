#include "game/Porridge/PorridgeLooks.h"

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/LookKit.h"

using namespace looks;

namespace {

constexpr int kTrays = 14;
const Color kRiceWhite{0.98f, 0.98f, 0.96f, 1};
const Color kCongeeCream{0.95f, 0.9f, 0.76f, 1};
const Color kBroth{0.86f, 0.72f, 0.45f, 1};
const Color kBloodBroth{0.55f, 0.25f, 0.2f, 1};
const Color kPotMetal{0.42f, 0.45f, 0.5f, 1};

// By tray number: what the tray holds.
Look PorridgeTrayLook(int n) {
    switch (n) {
        // The lesson takes plain rice from "the rice pot": a metal pot full of white rice.
        case 0: return Glyphs({{"\U0001F35A", 0.5f, 0.5f, 0.5f}}, Shape::Bowl, kPotMetal, kRiceWhite);
        case 1: return Glyphs({{"\U0001F955", 0.4f, 0.42f, 0.5f}, {"\U0001F9C2", 0.68f, 0.45f, 0.4f}});  // salted radish
        case 2: return Glyphs({{"\U0001FADA", 0.5f, 0.42f, 0.65f}});  // ginger
        case 3: return Glyphs({{"\U0001F33F", 0.5f, 0.42f, 0.65f}});  // coriander
        case 4: return Glyphs({{"\U0001F343", 0.5f, 0.42f, 0.65f}});  // gourd leaves
        case 5: return Glyphs({{"\U0001F41F", 0.5f, 0.42f, 0.65f}});  // fish
        case 6: return Glyphs({{"\U0001F357", 0.5f, 0.42f, 0.65f}});  // chicken
        case 7: return Glyphs({{"\U0001F990", 0.5f, 0.42f, 0.65f}});  // shrimp
        case 8: return Glyphs({{"\U0001F969", 0.42f, 0.42f, 0.55f}, {"\U0001F416", 0.7f, 0.5f, 0.35f}});  // minced pork
        case 9: return Glyphs({{"\U0001FA78", 0.42f, 0.42f, 0.55f}, {"\U0001F416", 0.7f, 0.5f, 0.35f}});  // blood pudding
        case 10: return Glyphs({{kEgg, 0.5f, 0.42f, 0.65f}});  // egg
        case 11: return Glyphs({{"\U0001FAC0", 0.42f, 0.42f, 0.5f}, {"\U0001F416", 0.7f, 0.5f, 0.35f}});  // pork organs
        case 12: return Glyphs({{"\U0001F963", 0.5f, 0.42f, 0.6f}}, Shape::Bowl, kCeramic, kCongeeCream);  // congee
        default: return Glyphs({{"\U0001F372", 0.5f, 0.42f, 0.6f}}, Shape::Bowl, kCeramic, kBroth);  // soup
    }
}

// In the cup a base is what fills its rim, not a second bowl; its sign stays the tray's.
Look InCupLook(int n, Look tray) {
    const Color fill = n == 0 ? kRiceWhite : n == 12 ? kCongeeCream : kBroth;
    if (tray.shape != Shape::Bowl) return tray;
    tray.shape = Shape::Ellipse;
    tray.fill = fill;
    tray.accent = Color::Clear();
    return tray;
}

}  // namespace

// What a finished cup of each menu shows: its base in the cup and what sets it apart.
eng::PlaceholderLook PorridgeMenuLook(int m) {
    switch (m) {
        case 0: return Glyphs({{"\U0001F35A", 0.5f, 0.5f, 0.7f}}, Shape::Bowl, kCeramic, kRiceWhite);
        case 1: return Glyphs({{"\U0001F41F", 0.5f, 0.45f, 0.55f}, {"\U0001F33F", 0.22f, 0.5f, 0.3f}}, Shape::Bowl, kCeramic, kBroth);
        case 2: return Glyphs({{"\U0001F416", 0.5f, 0.45f, 0.55f}, {kEgg, 0.8f, 0.45f, 0.3f}}, Shape::Bowl, kCeramic, kCongeeCream);
        case 3: return Glyphs({{"\U0001F414", 0.5f, 0.45f, 0.55f}, {kEgg, 0.8f, 0.45f, 0.3f}}, Shape::Bowl, kCeramic, kCongeeCream);
        case 4: return Glyphs({{"\U0001F990", 0.5f, 0.45f, 0.55f}, {kEgg, 0.8f, 0.45f, 0.3f}}, Shape::Bowl, kCeramic, kCongeeCream);
        default: return Glyphs({{"\U0001FA78", 0.5f, 0.45f, 0.5f}, {"\U0001F343", 0.22f, 0.5f, 0.3f}}, Shape::Bowl, kCeramic, kBloodBroth);
    }
}

void RegisterPorridgeLooks() {
    const StallDef& def = PorridgeDef();
    for (int n = 0; n < kTrays; ++n) {
        const std::string k = std::to_string(n);
        const Look tray = PorridgeTrayLook(n);
        Put(def.folder + "/InCup/" + k, InCupLook(n, tray));
        Put(def.folder + "/Item/" + k, tray);
        // The tray and the book say in words what an emoji alone may not (radish, organs, blood pudding).
        KeepLabel(def.folder + "/Tray/" + k, Named(tray));
        KeepLabel(def.BookIngredientPicture(n), Named(tray));
    }
    Put(def.folder + "/Tray/locked", Locked());
    Put(def.folder + "/Cup", Plain(Shape::Bowl, kCeramic));
    MenuRows(def, PorridgeMenuLook);
    StallFurnitureRows(def.folder + "/");
}

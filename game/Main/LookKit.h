#pragma once
// The pieces every stall's placeholder looks are made of: the emoji and colours several stalls
// share, the look builders, and the rows every counter, plate, pan and wok stall has.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/render.h"

struct StallDef;

namespace looks {

using Look = eng::PlaceholderLook;
using Shape = eng::PlaceholderLook::Shape;
using Glyph = eng::PlaceholderLook::Glyph;
using eng::Color;

// Colour emoji, as UTF-8.
inline constexpr const char* kLeafyGreen = "\U0001F96C";
inline constexpr const char* kCucumber = "\U0001F952";
inline constexpr const char* kChili = "\U0001F336\uFE0F";
inline constexpr const char* kEgg = "\U0001F95A";
inline constexpr const char* kLock = "\U0001F512";
inline constexpr const char* kCookie = "\U0001F36A";
inline constexpr const char* kCoin = "\U0001FA99";
inline constexpr const char* kMoneyBag = "\U0001F4B0";
inline constexpr const char* kHeart = "\u2764\uFE0F";
inline constexpr const char* kStar = "\u2B50";
inline constexpr const char* kCheck = "\u2705";
inline constexpr const char* kCross = "\u274C";
inline constexpr const char* kBin = "\U0001F5D1\uFE0F";
inline constexpr const char* kDown = "\u2B07\uFE0F";
inline constexpr const char* kAngry = "\U0001F620";
inline constexpr const char* kPointUp = "\U0001F446";
inline constexpr const char* kDishes = "\U0001F37D\uFE0F";
inline constexpr const char* kFire = "\U0001F525";
inline constexpr const char* kPig = "\U0001F437";
inline constexpr const char* kSquid = "\U0001F991";
inline constexpr const char* kShrimp = "\U0001F990";
inline constexpr const char* kHen = "\U0001F414";
inline constexpr const char* kGarlic = "\U0001F9C4";
inline constexpr const char* kRiceBowl = "\U0001F35A";

inline const Color kWhite{1, 1, 1, 1};
inline const Color kNoodleCream{0.97f, 0.95f, 0.86f, 1};
inline const Color kCeramic{0.93f, 0.91f, 0.87f, 1};
inline const Color kRice{0.99f, 0.99f, 0.97f, 1};
inline const Color kBurnt{0.16f, 0.12f, 0.1f, 1};

// A look without words.
void Put(const std::string& path, Look look);
// A look under the sprite's own label (its name in the player's language), shown.
void KeepLabel(const std::string& path, Look look);
Look Named(Look l);

Look Glyphs(std::initializer_list<Glyph> glyphs, Shape shape = Shape::None, Color fill = Color::Clear(),
            Color accent = Color::Clear());
Look Plain(Shape shape, Color fill, Color accent = Color::Clear());
Look One(const char* emoji, float size = 0.85f);
// A station item not open yet.
Look Locked();
// The same picture larger or smaller about its centre (a button's sign in the pot or wok).
Look Scaled(Look l, float k);

// Pictures several stalls share, so that an ingredient looks the same wherever it is sold.
Look Sign(const char* emoji);  // one emoji, sized for a named button
Look SpringOnion();            // a small white bulb beside green leaves: not the onion
Look Mussels();                // a shell: not the oysters
Look DriedChilli();            // sun-dried: not the fresh chilli
Look CenturyEgg();             // with a black dot: not the hen's egg

// Menu m's picture in the order bubble and in the recipe book, whichever entry lists it.
void MenuRows(const StallDef& def, const std::function<Look(int)>& menuLook);

// What every stall's counter has.
void StallFurnitureRows(const std::string& folder, Color counter = {0.62f, 0.42f, 0.25f, 1},
                        Color background = {0.93f, 0.84f, 0.68f, 1});
// A plate that takes a dish, and one not yet open.
void PlateRows(const std::string& folder);
// The bowl-and-pan stalls' frying pan and its clock: green while it cooks, red before it burns.
void PanRows(const std::string& folder);

// ---- the wok stalls' shared station ----

struct WokMenuLook {
    Shape shape;
    Color fill, accent;
    std::vector<const char*> signs;
};

struct WokStallLooks {
    bool pot;
    std::vector<Look> ingredients;  // by ingredient index, as on the button; the name is written under it
    std::vector<WokMenuLook> menus;        // by menu index
};

Look WokDishLook(const WokMenuLook& m);
// The wok stall's buttons, pot or wok, dishes, clock and counter; the book in the definition's order.
void WokStallRows(const StallDef& def, const WokStallLooks& s);

}  // namespace looks

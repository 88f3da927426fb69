/*
 * Describes the game's pictures as simple shapes, colours and emoji, and registers each
 * description with the engine under the picture's resource path. RegisterPictureLooks calls one
 * Rows function per stall or group of screens; these walk the tables, compose a look with Glyphs,
 * Plain or One, and store it through Put, KeepLabel or SetLook. In many tables the position of an
 * entry becomes the number in its path, so reordering such a table changes which item gets which
 * picture. The menu look functions outside the anonymous namespace can also be called from other
 * code.
 */
#include "game/Main/PictureLooks.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "game/Gameplay/StallDef.h"

namespace {

using Look = eng::PlaceholderLook;
using Shape = eng::PlaceholderLook::Shape;
using Glyph = eng::PlaceholderLook::Glyph;
using eng::Color;

// Colour emoji, as UTF-8.
constexpr const char* kLeafyGreen = "\U0001F96C";
constexpr const char* kCucumber = "\U0001F952";
// The trailing U+FE0F asks for the coloured form of a character that also has a plain text form;
// emoji that are coloured by default, such as kStar, go without it.
constexpr const char* kChili = "\U0001F336\uFE0F";
constexpr const char* kEgg = "\U0001F95A";
constexpr const char* kLock = "\U0001F512";
constexpr const char* kCookie = "\U0001F36A";
constexpr const char* kCoin = "\U0001FA99";
constexpr const char* kMoneyBag = "\U0001F4B0";
constexpr const char* kHeart = "\u2764\uFE0F";
constexpr const char* kStar = "\u2B50";
constexpr const char* kCheck = "\u2705";
constexpr const char* kCross = "\u274C";
constexpr const char* kBin = "\U0001F5D1\uFE0F";
constexpr const char* kDown = "\u2B07\uFE0F";
constexpr const char* kAngry = "\U0001F620";
constexpr const char* kPointUp = "\U0001F446";
constexpr const char* kDishes = "\U0001F37D\uFE0F";

const Color kWhite{1, 1, 1, 1};
const Color kNoodleCream{0.97f, 0.95f, 0.86f, 1};
const Color kCeramic{0.93f, 0.91f, 0.87f, 1};

// The short way for pictures without words: it passes an empty label. Looks that need words go
// through KeepLabel or call SetLook themselves.
void Put(const std::string& path, Look look) { eng::Resources::SetLook(path, std::move(look), std::string()); }

// A glyph is an emoji, its x and y, and its size, in fractions of the picture. The y runs
// downwards: Figure puts the head at 0.19 and the chest badge at 0.62.
Look Glyphs(std::initializer_list<Glyph> glyphs, Shape shape = Shape::None, Color fill = Color::Clear(),
           Color accent = Color::Clear()) {
    Look l;
    l.shape = shape;
    l.fill = fill;
    l.accent = accent;
    l.glyphs = glyphs;
    // Plain and One build on this function, so their looks start without a label too, and a caller
    // that wants words has to turn it on again.
    l.showLabel = false;
    return l;
}

// Fill is the body colour and accent the second one. A bowl of soup, for instance, has kCeramic as
// fill and the broth as accent, and noodles carry their sauce as accent.
Look Plain(Shape shape, Color fill, Color accent = Color::Clear()) {
    Look l = Glyphs({}, shape, fill);
    l.accent = accent;
    return l;
}

Look One(const char* emoji, float size = 0.85f) { return Glyphs({{emoji, 0.5f, 0.5f, size}}); }

// ---- customers and their order bubbles (every stall) ----

struct CustomerLook {
    // Also the folder name under Customer/, so it must match the path the customer's pictures are
    // loaded from.
    const char* model;
    const char* head;   // who the customer is
    const char* badge;  // on the chest: where they come from
    Color clothes;
};

// In model-number order.
const CustomerLook kCustomers[] = {
    {"India_0", "\U0001F473\u200D\u2642\uFE0F", "\U0001F1EE\U0001F1F3", {0.95f, 0.55f, 0.15f, 1}},
    {"India_1", "\U0001F469", "\U0001F1EE\U0001F1F3", {0.85f, 0.25f, 0.6f, 1}},
    {"Korea_0", "\U0001F467", "\U0001F1F0\U0001F1F7", {0.55f, 0.75f, 0.95f, 1}},
    {"Malaysia_0", "\U0001F9D5", "\U0001F1F2\U0001F1FE", {0.2f, 0.6f, 0.6f, 1}},
    {"Spain_0", "\U0001F9D4", "\U0001F1EA\U0001F1F8", {0.8f, 0.2f, 0.2f, 1}},
    {"USA_0", "\U0001F471\u200D\u2642\uFE0F", "\U0001F1FA\U0001F1F8", {0.2f, 0.3f, 0.6f, 1}},
    {"USA_1", "\U0001F469\u200D\U0001F9B0", "\U0001F1FA\U0001F1F8", {0.55f, 0.35f, 0.75f, 1}},
    {"USA_2", "\U0001F468\u200D\U0001F9B1", "\U0001F1FA\U0001F1F8", {0.3f, 0.6f, 0.3f, 1}},
    {"Vietnam_0", "\U0001F469", "\U0001F1FB\U0001F1F3", {0.95f, 0.8f, 0.25f, 1}},
    {"China_0", "\U0001F472", "\U0001F1E8\U0001F1F3", {0.6f, 0.12f, 0.12f, 1}},
    {"Japan_0", "\U0001F469\u200D\U0001F9B1", "\U0001F1EF\U0001F1F5", {0.95f, 0.6f, 0.7f, 1}},
    {"Private_0", "\U0001F466", "\U0001F392", {0.45f, 0.5f, 0.6f, 1}},
    {"Private_1", "\U0001F475", "\U0001F45C", {0.6f, 0.45f, 0.3f, 1}},
    {"Thai_0", "\U0001F469", "\U0001F1F9\U0001F1ED", {0.3f, 0.4f, 0.8f, 1}},
};

// The head sits where the model's head (and so its reaction) is: 0.75 above the centre of a
// 1.5 x 2.4 figure.
Look Figure(const CustomerLook& c, const char* head) {
    // The head is passed apart from the row so that the angry picture can change the face while
    // the badge and clothes still identify the customer.
    return Glyphs({{head, 0.5f, 0.19f, 0.5f}, {c.badge, 0.5f, 0.62f, 0.3f}}, Shape::Body, c.clothes);
}

void CustomerRows() {
    for (const CustomerLook& c : kCustomers) {
        const std::string base = std::string("Customer/") + c.model + "/";
        // These states share one picture: Customer/India_0/idle and Customer/India_0/walk look the
        // same, and only the angry state registered below differs.
        for (const char* state : {"idle", "walk", "order", "accept_order", "finish"}) Put(base + state, Figure(c, c.head));
        Put(base + "angry", Figure(c, kAngry));
    }
    // The head picture carries the face, so the face props draw nothing.
    for (const char* prop : {"Customer/Face/Eyes", "Customer/Face/Mouth", "Customer/Face/Hair"}) Put(prop, Plain(Shape::None, kWhite));

    const char* happy[] = {"\U0001F604", "\U0001F60D"};
    const char* unhappy[] = {"\U0001F620", "\U0001F622", "\U0001F615", "\U0001F616", "\U0001F62D"};
    // The suffix separates the two sets, which share their numbering: Emo0_b and Emo1_b are the
    // happy faces, Emo0_a to Emo4_a the unhappy ones. The loop bounds are the lengths of the two
    // arrays and have to change with them.
    for (int n = 0; n < 2; ++n) Put("Emotion/Sprite/Emo" + std::to_string(n) + "_b", One(happy[n], 1.0f));
    for (int n = 0; n < 5; ++n) Put("Emotion/Sprite/Emo" + std::to_string(n) + "_a", One(unhappy[n], 1.0f));

    // White parts: the bubble tints them by patience.
    for (const char* part : {"Customer/Bubble/BG", "Customer/Bubble/Frame", "Customer/Bubble/Bar", "Customer/Bubble/Fill"})
        Put(part, Plain(Shape::Box, kWhite));
    Put("Customer/Bubble/Correct", One(kCheck));
    Put("Customer/Bubble/Wrong", One(kCross));
    Put("Customer/Bubble/Money", One(kMoneyBag, 0.95f));
    Put("Customer/Bubble/Heart", One(kHeart, 0.9f));
}

// ---- counters and icons shared by the screens ----

void IconRows() {
    // Each list gathers the paths that different screens use for one and the same icon. A new path
    // for a coin belongs in this list, so that a coin looks alike wherever it is drawn.
    for (const char* p : {"UI/Hud/CoinIcon", "UI/Result/Coin", "Map/coin", "UI/Select/Coin"}) Put(p, One(kCoin));
    for (const char* p : {"UI/Hud/Cookies", "UI/Result/Cookie", "Map/cookie", "UI/Select/Cookie"}) Put(p, One(kCookie));
    for (const char* p : {"UI/Hud/HeartIcon", "UI/Hud/Mode1"}) Put(p, One(kHeart));
    for (const char* p : {"UI/Hud/ScoreIcon", "UI/Hud/Mode0", "UI/Select/StarIcon", "StageSelect/Star", "UI/Result/Star"})
        Put(p, One(kStar));
    Put("UI/Hud/Mode2", One(kDishes));
    for (const char* p : {"UI/Stage/Type0", "UI/Stage/Star1", "UI/Hud/GoalMark"}) Put(p, One(kStar));
    // Type0 to Type2 repeat the emoji of Mode0 to Mode2, so an objective looks the same on the
    // stage panel and during play. Change both sets together.
    Put("UI/Stage/Type1", One(kHeart));
    Put("UI/Stage/Type2", One(kDishes));
    Put("UI/Stage/Coin", One(kCoin));
    // The stage's restrictions: what must not happen, struck through.
    const char* forbidden[] = {"\U0001F525", kCross, "\U0001F6B6"};
    // The sign of the ban is drawn at 0.95 around a subject of 0.62, so the subject stays readable
    // inside it.
    for (int i = 0; i < 3; ++i)
        Put("UI/Stage/Rule" + std::to_string(i), Glyphs({{forbidden[i], 0.5f, 0.5f, 0.62f}, {"\U0001F6AB", 0.5f, 0.5f, 0.95f}}));
    // Boosters: what they raise, and by how much in figures every language reads.
    const char* boosted[] = {kCoin, kStar, "\u23F1\uFE0F", "\U0001F525"};
    const char* amounts[] = {"x1.25", "x1.2", "+15 s", "+3 s"};
    for (int i = 0; i < 4; ++i) {
        // The card's lower third is left to the scene's words for it.
        Look big = Glyphs({{boosted[i], 0.5f, 0.36f, 0.48f}}, Shape::Box, {0.98f, 0.93f, 0.75f, 1});
        eng::Resources::SetLook("UI/Stage/Booster" + std::to_string(i), big, std::string(amounts[i]));
        // The in-game icon is the bare emoji at full size, without the card or the amount.
        Put("UI/Hud/Booster" + std::to_string(i), One(boosted[i]));
    }
    Put("UI/Hud/Pause", Glyphs({{"\u23F8\uFE0F", 0.5f, 0.5f, 0.7f}}, Shape::Box, {0.55f, 0.45f, 0.85f, 1}));
    for (const char* p : {"Tutorial/close", "RecipeBook/Close", "Store/close", "UI/Stage/Close", "UI/Upgrade/Close",
                          "UI/Trophy/Close", "UI/Rules/Close", "UI/MessageBox/IconClose", "UI/MessageBox/IconCancel"})
        Put(p, One("\u2716\uFE0F", 0.7f));
    Put("UI/MessageBox/IconOK", One(kCheck, 0.8f));
    for (const char* p : {"Tutorial/next", "Store/next", "UI/Rules/Next", "UI/Upgrade/Arrow"}) Put(p, One("\u25B6\uFE0F", 0.8f));
    for (const char* p : {"Store/prev", "UI/Rules/Prev"}) Put(p, One("\u25C0\uFE0F", 0.8f));
    Put("RecipeBook/Button", Glyphs({{"\U0001F4D6", 0.5f, 0.5f, 0.75f}}, Shape::Box, {0.97f, 0.8f, 0.88f, 1}));
    Put("Map/pointGuide", One("\U0001F447"));
    Put("StageSelect/Focus", One("\U0001F447"));
    for (int i = 1; i <= 10; ++i)
        Put("StageSelect/Num" + std::to_string(i), One(i < 10 ? (std::to_string(i) + "\uFE0F\u20E3").c_str() : "\U0001F51F", 0.9f));
    Put("StageSelect/Flag", One("\U0001F6A9"));
    Put("UI/Lang/TH", One("\U0001F1F9\U0001F1ED", 0.8f));
    Put("UI/Lang/EN", One("\U0001F1EC\U0001F1E7", 0.8f));
    for (const char* p : {"UI/Stage/Star0", "UI/Result/StarSlot"}) Put(p, Plain(Shape::Ellipse, {0.62f, 0.6f, 0.66f, 1}));
    // A dish per stall, in stall order, where a picture stands for the stall.
    const char* stallDish[] = {"\U0001F35B", "\U0001F963", "\U0001F958", "\U0001F373", "\U0001F364",
                               "\U0001F35D", "\U0001F35A", "\U0001F336\uFE0F", "\U0001F957", "\U0001F35C"};
    for (int i = 0; i < 10; ++i) {
        // The loop registers two pictures per stall from one emoji: StageIcon/3 is stall 3's dish
        // on a card, and Store/3 the same dish, smaller, beside a shop.
        Put("StageIcon/" + std::to_string(i), Glyphs({{stallDish[i], 0.5f, 0.5f, 0.7f}}, Shape::Box, {0.98f, 0.93f, 0.8f, 1}));
        Put("Store/" + std::to_string(i), Glyphs({{"\U0001F3EA", 0.35f, 0.55f, 0.7f}, {stallDish[i], 0.72f, 0.45f, 0.5f}}));
    }
    Put("StageSelect/Point", Plain(Shape::Ellipse, {0.4f, 0.75f, 0.35f, 1}));
    Put("UI/Select/Back", Glyphs({{"\u2B05\uFE0F", 0.5f, 0.5f, 0.7f}}, Shape::Box, {0.6f, 0.65f, 0.9f, 1}));
    for (const char* p : {"UI/Select/Ranking", "UI/Select/Ranking_EN"})
        Put(p, Glyphs({{"\U0001F4CA", 0.5f, 0.5f, 0.7f}}, Shape::Box, {0.55f, 0.85f, 0.55f, 1}));
    for (const char* p : {"UI/Select/Lessons", "UI/Select/Lessons_EN"})
        Put(p, Glyphs({{"\U0001F393", 0.5f, 0.5f, 0.7f}}, Shape::Box, {0.9f, 0.6f, 0.85f, 1}));
    Put("UI/Select/Upgrade", Glyphs({{"\U0001F6E0\uFE0F", 0.5f, 0.5f, 0.7f}}, Shape::Box, {0.5f, 0.45f, 0.75f, 1}));
    // Character creation: who the cook is; the chosen card is the brighter one.
    const char* gender[] = {"Male", "Female"};
    const char* person[] = {"\U0001F468\u200D\U0001F373", "\U0001F469\u200D\U0001F373"};
    for (int g = 0; g < 2; ++g) {
        // The chosen card differs in size as well as in brightness: its figure is drawn at 0.7
        // against 0.6 on the other.
        Put(std::string("Setup/") + gender[g] + "_On", Glyphs({{person[g], 0.5f, 0.5f, 0.7f}}, Shape::Box, {0.65f, 0.85f, 1, 1}));
        Put(std::string("Setup/") + gender[g] + "_Off", Glyphs({{person[g], 0.5f, 0.5f, 0.6f}}, Shape::Box, {0.82f, 0.82f, 0.85f, 1}));
    }
    const Color button{0.98f, 0.9f, 0.6f, 1};
    for (const char* p : {"UI/Meta/Trophy", "UI/Meta/Trophy_EN"}) Put(p, Glyphs({{"\U0001F3C6", 0.5f, 0.5f, 0.7f}}, Shape::Box, button));
    for (const char* p : {"UI/Meta/Chara", "UI/Meta/Chara_EN"}) Put(p, Glyphs({{"\U0001F455", 0.5f, 0.5f, 0.7f}}, Shape::Box, button));
    Put("UI/Meta/Rules", Glyphs({{"\U0001F4DC", 0.5f, 0.5f, 0.7f}}, Shape::Box, button));
    // Map places: a stall where one stands, a building site where a stall can go; the nameplate
    // says which place it is.
    for (int i = 0; i < 10; ++i) {
        // The ten places look alike by number, so these pictures only tell an open place from a
        // locked one.
        Put("Map/building/" + std::to_string(i), Glyphs({{"\U0001F3EA", 0.5f, 0.5f, 0.7f}}));
        Put("Map/building_lock/" + std::to_string(i), Glyphs({{"\U0001F3D7\uFE0F", 0.5f, 0.5f, 0.7f}}));
    }
    Put("SelectTutorial/Arrow", One(kPointUp));
    Put("StageSelect/Cloud", One("\u2601\uFE0F", 1.0f));
    Put("UI/Result/Win0", Glyphs({{"\U0001F9D1\u200D\U0001F373", 0.45f, 0.55f, 0.8f}, {"\U0001F389", 0.8f, 0.2f, 0.4f}}));
    Put("UI/Result/Fail0", Glyphs({{"\U0001F9D1\u200D\U0001F373", 0.45f, 0.55f, 0.8f}, {"\U0001F4A7", 0.78f, 0.3f, 0.3f}}));
    Put("Tutorial/pointer", One(kPointUp));
    // A guide marks where to act and must not hide it: a faint glow that stays on the place
    // while the lesson waits there, after its pointer has gone.
    Put("Tutorial/guide", Plain(Shape::Box, {1.0f, 0.92f, 0.3f, 0.3f}));
    const char* speakers[] = {"\U0001F9D1\u200D\U0001F373", "\U0001F469\u200D\U0001F373", "\U0001F468\u200D\U0001F373"};
    for (int i = 0; i < 3; ++i) Put("Tutorial/chara_" + std::to_string(i), One(speakers[i], 0.9f));
}

// ---- what every stall's counter has ----

void StallFurnitureRows(const std::string& folder, Color counter = {0.62f, 0.42f, 0.25f, 1},
                        Color background = {0.93f, 0.84f, 0.68f, 1}) {
    // The folder has to end in a slash, because the names are appended directly: Kanomjeen/ gives
    // Kanomjeen/Bin/closed. The noodle and som tum stalls register these same paths on their own,
    // so a new piece of furniture has to be added there as well.
    Put(folder + "Bin/closed", One(kBin, 0.85f));
    // The bin moves down and shrinks from 0.85 to 0.72 to leave room for the arrow above it.
    Put(folder + "Bin/open", Glyphs({{kBin, 0.5f, 0.62f, 0.72f}, {kDown, 0.5f, 0.14f, 0.3f}}));
    Put(folder + "Cookie", One(kCookie));
    Put(folder + "Counter", Plain(Shape::Box, counter));
    Put(folder + "Background", Plain(Shape::Box, background));
    // A look with neither shape nor emoji: the path is registered, but nothing is drawn for it.
    Put(folder + "Pointer", Plain(Shape::None, kWhite));
}

// A plate that takes a dish, and one not yet open.
void PlateRows(const std::string& folder) {
    // Like StallFurnitureRows, this expects a folder ending in a slash. The khanom chin, noodle
    // and som tum rows write out the same two plate colours themselves, so a change here has to be
    // repeated there to keep the stalls alike.
    Put(folder + "Plate/on", Plain(Shape::Plate, {0.98f, 0.98f, 0.97f, 1}));
    Put(folder + "Plate/off", Plain(Shape::Plate, {0.5f, 0.5f, 0.53f, 1}));
}

// The bowl-and-pan stalls' frying pan and its clock: green while it cooks, red before it burns.
void PanRows(const std::string& folder) {
    // Shared by the rad na and omelette stalls. In the clocks below, each dark ellipse is the
    // ground and the lighter one of the same hue is the part that fills up.
    Put(folder + "Pan", Plain(Shape::Ellipse, Color{0.22f, 0.22f, 0.25f, 1}, Color{0.4f, 0.4f, 0.44f, 1}));
    Put(folder + "Clock/Cook", Plain(Shape::Ellipse, Color{0.2f, 0.6f, 0.25f, 1}));
    Put(folder + "Clock/CookFill", Plain(Shape::Ellipse, Color{0.55f, 0.9f, 0.5f, 1}));
    Put(folder + "Clock/Burn", Plain(Shape::Ellipse, Color{0.7f, 0.15f, 0.12f, 1}));
    Put(folder + "Clock/BurnFill", Plain(Shape::Ellipse, Color{1, 0.5f, 0.4f, 1}));
}

// ---- khanom chin (stall 0) ----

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
// Has to equal the number of rows in kCurries. It bounds the loop in KanomjeenRows, guards
// KanomjeenMenuLook against a bad index, and marks where the curries end on the shelf.
constexpr int kCurryCount = 7;

// Noodles under curry c with the toppings so far.
Look CurryOnNoodles(int c, bool veg, bool chili, bool egg) {
    // The index is not checked here; callers keep it between 0 and kCurryCount - 1. The curry's
    // sign sits in the middle, the greens at the left, the chili at the upper right and the egg at
    // the lower right, so that a full plate shows everything side by side.
    Look l = Plain(Shape::Coil, kNoodleCream, kCurries[c].sauce);
    l.glyphs.push_back({kCurries[c].sign, 0.5f, 0.5f, 0.62f});
    if (veg) l.glyphs.push_back({kLeafyGreen, 0.15f, 0.52f, 0.42f});
    if (chili) l.glyphs.push_back({kChili, 0.85f, 0.28f, 0.38f});
    if (egg) l.glyphs.push_back({kEgg, 0.85f, 0.74f, 0.38f});
    return l;
}

Look KanomjeenShelfLook(int k) {
    // Shelf numbers 0 to 6 are the curries in their bowls. The numbers after them are noodles,
    // vegetables, dried chilies and, as the default, boiled eggs, which is number 10 in the loop
    // of KanomjeenRows.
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

void KanomjeenRows() {
    constexpr int kShelfItems = 11;
    for (int k = 0; k < kShelfItems; ++k) {
        const Look item = KanomjeenShelfLook(k);
        // The shelf and the recipe book share one look, so that a player recognises in the book
        // what stands on the counter. The locked version below shows a padlock for every item,
        // whatever it hides.
        Put("Kanomjeen/Shelf/" + std::to_string(k), item);
        Put("Recipe/0/ingredient/" + std::to_string(k), item);
        Put("Kanomjeen/Shelf/locked" + std::to_string(k),
            Glyphs({{kLock, 0.5f, 0.5f, 0.55f}}, Shape::Box, Color{0.45f, 0.45f, 0.48f, 1}));
    }
    Put("Kanomjeen/Plate/on", Plain(Shape::Plate, {0.98f, 0.98f, 0.97f, 1}));
    Put("Kanomjeen/Plate/off", Plain(Shape::Plate, {0.5f, 0.5f, 0.53f, 1}));
    Put("Kanomjeen/Dish/noodle", Plain(Shape::Coil, kNoodleCream));
    for (int c = 0; c < kCurryCount; ++c) {
        const std::string dish = "Kanomjeen/Dish/" + std::to_string(c);
        // The digit after the curry number is the stage of the dish. For curry 2, Dish/20 is
        // noodles and curry, 21 adds vegetables, 22 vegetables and chilies, 23 vegetables and egg,
        // and 24 the complete plate.
        Put(dish + "0", CurryOnNoodles(c, false, false, false));
        Put(dish + "1", CurryOnNoodles(c, true, false, false));
        Put(dish + "2", CurryOnNoodles(c, true, true, false));  // dried chilies' picture suffix
        Put(dish + "3", CurryOnNoodles(c, true, false, true));  // boiled egg's picture suffix
        // The complete plate, the customer's request and the page in the book come from the same
        // function, so a finished dish looks exactly like what was ordered.
        Put(dish + "4", KanomjeenMenuLook(c));
        Put("Kanomjeen/requestMenu/" + std::to_string(c), KanomjeenMenuLook(c));
        Put("Recipe/0/food/" + std::to_string(c), KanomjeenMenuLook(c));
    }
    StallFurnitureRows("Kanomjeen/");
}

// ---- congee (stall 1) ----

constexpr int kTrays = 14;
// The four colours below are the contents of a bowl, passed as accent over a kCeramic fill. Trays
// and finished cups use the same congee and broth colours, so an ingredient is recognised again in
// the dish.
const Color kRiceWhite{0.98f, 0.98f, 0.96f, 1};
const Color kCongeeCream{0.95f, 0.9f, 0.76f, 1};
const Color kBroth{0.86f, 0.72f, 0.45f, 1};
const Color kBloodBroth{0.55f, 0.25f, 0.2f, 1};

// By tray number: what the tray holds.
Look PorridgeTrayLook(int n) {
    // Each number from 0 to 12 has a case of its own; the default serves tray 13, the last one
    // below kTrays. Trays of loose ingredients are bare emoji, while plain rice, congee and soup
    // stand in a bowl.
    switch (n) {
        case 0: return Glyphs({{"\U0001F35A", 0.5f, 0.42f, 0.7f}}, Shape::Bowl, kCeramic);  // plain rice
        case 1: return Glyphs({{"\U0001F955", 0.4f, 0.42f, 0.5f}, {"\U0001F9C2", 0.68f, 0.45f, 0.4f}});  // salted radish
        case 2: return Glyphs({{"\U0001FADA", 0.5f, 0.42f, 0.65f}});  // ginger
        case 3: return Glyphs({{"\U0001F33F", 0.5f, 0.42f, 0.65f}});  // coriander
        case 4: return Glyphs({{"\U0001F343", 0.5f, 0.42f, 0.65f}});  // gourd leaves
        case 5: return Glyphs({{"\U0001F41F", 0.5f, 0.42f, 0.65f}});  // fish
        case 6: return Glyphs({{"\U0001F357", 0.5f, 0.42f, 0.65f}});  // chicken
        case 7: return Glyphs({{"\U0001F990", 0.5f, 0.42f, 0.65f}});  // shrimp
        // The small pig beside the main sign marks the three pork trays, 8, 9 and 11, whose main
        // signs alone would not say which animal they come from.
        case 8: return Glyphs({{"\U0001F969", 0.42f, 0.42f, 0.55f}, {"\U0001F416", 0.7f, 0.5f, 0.35f}});  // minced pork
        case 9: return Glyphs({{"\U0001FA78", 0.42f, 0.42f, 0.55f}, {"\U0001F416", 0.7f, 0.5f, 0.35f}});  // blood pudding
        case 10: return Glyphs({{kEgg, 0.5f, 0.42f, 0.65f}});  // egg
        case 11: return Glyphs({{"\U0001FAC0", 0.42f, 0.42f, 0.5f}, {"\U0001F416", 0.7f, 0.5f, 0.35f}});  // pork organs
        case 12: return Glyphs({{"\U0001F963", 0.5f, 0.42f, 0.6f}}, Shape::Bowl, kCeramic, kCongeeCream);  // congee
        default: return Glyphs({{"\U0001F372", 0.5f, 0.42f, 0.6f}}, Shape::Bowl, kCeramic, kBroth);  // soup
    }
}

}  // namespace

// What a finished cup of each menu shows: its base in the cup and what sets it apart.
eng::PlaceholderLook PorridgeMenuLook(int m) {
    // The anonymous namespace is closed around this function so that other source files can link
    // to it. Menus 0 to 4 have their own case, and any other number, negative ones included, gets
    // the blood soup of the default. Menus 2 to 4 share the congee and the egg and differ in the
    // meat.
    switch (m) {
        case 0: return Glyphs({{"\U0001F35A", 0.5f, 0.5f, 0.7f}}, Shape::Bowl, kCeramic, kRiceWhite);
        case 1: return Glyphs({{"\U0001F41F", 0.5f, 0.45f, 0.55f}, {"\U0001F33F", 0.22f, 0.5f, 0.3f}}, Shape::Bowl, kCeramic, kBroth);
        case 2: return Glyphs({{"\U0001F416", 0.5f, 0.45f, 0.55f}, {kEgg, 0.8f, 0.45f, 0.3f}}, Shape::Bowl, kCeramic, kCongeeCream);
        case 3: return Glyphs({{"\U0001F414", 0.5f, 0.45f, 0.55f}, {kEgg, 0.8f, 0.45f, 0.3f}}, Shape::Bowl, kCeramic, kCongeeCream);
        case 4: return Glyphs({{"\U0001F990", 0.5f, 0.45f, 0.55f}, {kEgg, 0.8f, 0.45f, 0.3f}}, Shape::Bowl, kCeramic, kCongeeCream);
        default: return Glyphs({{"\U0001FA78", 0.5f, 0.45f, 0.5f}, {"\U0001F343", 0.22f, 0.5f, 0.3f}}, Shape::Bowl, kCeramic, kBloodBroth);
    }
}

namespace {

void PorridgeRows() {
    // Folder, order pictures and book order come from the stall definition, not from constants
    // here, so the registered paths follow that definition when it changes.
    const StallDef& def = PorridgeDef();
    for (int n = 0; n < kTrays; ++n) {
        const std::string k = std::to_string(n);
        Look tray = PorridgeTrayLook(n);
        // The three wordless registrations come before showLabel is turned on: the same variable
        // is reused for the tray, and the other order would put words on these pictures too.
        Put(def.BookIngredientPicture(n), tray);
        Put(def.folder + "/InCup/" + k, tray);
        Put(def.folder + "/Item/" + k, tray);
        // The tray says in words what an emoji alone may not (radish, organs, blood pudding).
        tray.showLabel = true;
        eng::Resources::SetLook(def.folder + "/Tray/" + k, tray);
    }
    Put(def.folder + "/Tray/locked", Glyphs({{kLock, 0.5f, 0.5f, 0.55f}}, Shape::Box, Color{0.45f, 0.45f, 0.48f, 1}));
    Put(def.folder + "/Cup", Plain(Shape::Box, {0.97f, 0.95f, 0.9f, 1}));
    const int menus = static_cast<int>(def.menus.size());
    for (int m = 0; m < menus; ++m) Put(def.OrderPicture(m), PorridgeMenuLook(m));
    // Page k of the book shows menu bookOrder[k], so the path carries the page number while the
    // picture belongs to the menu.
    for (size_t k = 0; k < def.bookOrder.size(); ++k) Put(def.BookFoodPicture(static_cast<int>(k)), PorridgeMenuLook(def.bookOrder[k]));
    StallFurnitureRows(def.folder + "/");
}

// ---- noodles (stall 9) ----

// By ingredient index: what each looks like on its button or shelf item, its name written too
// (several noodles look alike).
Look NoodleIngredientLook(int i) {
    Look l;
    // Indices 1 to 5 are noodles drawn as coils, told apart mainly by colour. Index 19, the last
    // one NoodleRows asks for, falls to the default.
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
        case 17: l = Glyphs({{"\U0001F33A", 0.5f, 0.45f, 0.6f}}, Shape::Bowl, kCeramic); break;
        // This brown is also the soup of bowls 1 and 3 in kNoodleBowls, and the default's pale
        // yellow that of bowls 0 and 2. Keep the pairs equal, so that the soup on the shelf
        // matches the soup in the finished bowl.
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
// Has to equal the number of rows in kNoodleBowls, since it bounds the loop that indexes the
// table.
constexpr int kNoodleMenus = 7;

Look NoodleBowlLook(int m) {
    // The index goes straight into the table, so it must lie between 0 and kNoodleMenus - 1. The
    // sign is placed at 0.3, high in the picture, which leaves the soup's colour visible below it.
    Look l = Plain(Shape::Bowl, kCeramic, kNoodleBowls[m].soup);
    l.glyphs.push_back({kNoodleBowls[m].sign, 0.5f, 0.3f, 0.5f});
    return l;
}

void NoodleRows() {
    // One more than the last index of NoodleIngredientLook, counting its default as index 19.
    constexpr int kIngredients = 20;
    for (int i = 0; i < kIngredients; ++i) {
        const Look item = NoodleIngredientLook(i);
        // The ingredient's name stays written under it.
        eng::Resources::SetLook("Noodle/Ingredient/" + std::to_string(i), item, std::nullopt);
        eng::Resources::SetLook("Recipe/9/ingredient/" + std::to_string(i), item, std::nullopt);
        Put("Noodle/Locked/" + std::to_string(i), Glyphs({{kLock, 0.5f, 0.5f, 0.55f}}, Shape::Box, Color{0.45f, 0.45f, 0.48f, 1}));
    }
    // The book lists the vermicelli second.
    const int book[kNoodleMenus] = {0, 2, 1, 3, 4, 5, 6};
    // Requests are numbered by menu and the book by page. Page 1 shows menu 2 and page 2 shows
    // menu 1; the other pages agree with their menu number.
    for (int m = 0; m < kNoodleMenus; ++m) {
        Put("Noodle/requestMenu/" + std::to_string(m), NoodleBowlLook(m));
        Put("Recipe/9/food/" + std::to_string(m), NoodleBowlLook(book[m]));
    }
    Put("Noodle/Bowl", Plain(Shape::Bowl, kCeramic));
    Put("Noodle/Bowl/fail", Glyphs({{kCross, 0.5f, 0.35f, 0.5f}}, Shape::Bowl, kCeramic));
    Put("Noodle/Bowl/special", Glyphs({{kStar, 0.5f, 0.35f, 0.55f}}, Shape::Bowl, {0.98f, 0.85f, 0.3f, 1}));
    Put("Noodle/Pot", Glyphs({{"\u2668\uFE0F", 0.5f, 0.3f, 0.45f}}, Shape::Box, {0.45f, 0.47f, 0.5f, 1}));
    Put("Noodle/Basket", One("\U0001F9FA", 0.8f));
    Put("Noodle/Pouring", One("\U0001F9FA", 0.8f));
    Put("Noodle/Plate/on", Plain(Shape::Plate, {0.98f, 0.98f, 0.97f, 1}));
    Put("Noodle/Plate/off", Plain(Shape::Plate, {0.5f, 0.5f, 0.53f, 1}));
    // From here down the stall writes out its bin, cookie, counter, background and pointer itself,
    // with the same names that StallFurnitureRows uses.
    Put("Noodle/Bin/closed", One(kBin, 0.85f));
    Put("Noodle/Bin/open", Glyphs({{kBin, 0.5f, 0.62f, 0.72f}, {kDown, 0.5f, 0.14f, 0.3f}}));
    Put("Noodle/Cookie", One(kCookie));
    Put("Noodle/Counter", Plain(Shape::Box, {0.55f, 0.38f, 0.24f, 1}));
    Put("Noodle/Background", Plain(Shape::Box, {0.9f, 0.86f, 0.74f, 1}));
    Put("Noodle/Pointer", Plain(Shape::None, kWhite));
}


// ---- the rad na stall ----

const Color kGravy{0.74f, 0.5f, 0.24f, 1};
// The noodle colours serve twice: as the raw ingredient on its button and as the starting colour
// of the frying frames in RadnaRows.
const Color kFlatNoodle{0.97f, 0.95f, 0.88f, 1};
const Color kCrispyNoodle{0.95f, 0.72f, 0.3f, 1};
const Color kVermicelli{0.99f, 0.99f, 0.97f, 1};
const Color kSoyFried{0.5f, 0.3f, 0.13f, 1};
const Color kBurnt{0.16f, 0.12f, 0.1f, 1};
constexpr const char* kPig = "\U0001F437";
constexpr const char* kSquid = "\U0001F991";
constexpr const char* kShrimp = "\U0001F990";
constexpr const char* kHen = "\U0001F414";
constexpr const char* kGarlic = "\U0001F9C4";
constexpr const char* kFire = "\U0001F525";

// A named thing with its sign above its name (the sprite's own label, in the player's language).
Look Named(Look l) {
    // The parameter is a copy, so a caller can pass its own look here and still register that one
    // without words.
    l.showLabel = true;
    return l;
}
// Leaves out the label argument that Put fills with empty text. On its own this shows no words:
// the look also needs showLabel, which is why callers wrap it in Named.
void KeepLabel(const std::string& path, Look look) { eng::Resources::SetLook(path, std::move(look)); }

// By ingredient index: a sign for each, the noodles by their colour.
Look RadnaIngredientLook(int k) {
    // Numbers 0 to 2 are noodles and 3 to 8 a single emoji each. The emoji sit at 0.4, a little
    // above the middle, because the button version has its name below. Number 9 is the gravy, and
    // 10 falls to the default.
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

struct RadnaDish {
    Color noodle;
    Color sauce;  // clear: stir-fried, no gravy
    // DishWith draws the first two entries and ignores further ones.
    std::vector<const char*> signs;
};

// By menu index.
const RadnaDish kRadnaDishes[] = {
    {kFlatNoodle, kGravy, {kPig, kLeafyGreen}},
    {kFlatNoodle, kGravy, {kShrimp, kSquid}},
    {kCrispyNoodle, kGravy, {kPig, kLeafyGreen}},
    {kCrispyNoodle, kGravy, {kShrimp, kSquid}},
    {kSoyFried, Color::Clear(), {kPig, kLeafyGreen}},
    {kSoyFried, Color::Clear(), {kShrimp, kLeafyGreen}},
    {Color{0.62f, 0.42f, 0.2f, 1}, Color::Clear(), {kHen, kLeafyGreen}},
};
// Has to equal the number of rows in kRadnaDishes; RadnaMenuLook uses it as its range check.
constexpr int kRadnaMenus = 7;

Look DishWith(Color noodle, Color sauce, const std::vector<const char*>& signs) {
    Look l = Plain(Shape::Coil, noodle, sauce);
    const float xs[] = {0.36f, 0.66f};
    // Two signs stand side by side at 0.36 and 0.66. The bound of 2 is the length of xs, so a dish
    // with more signs needs more positions first.
    for (size_t i = 0; i < signs.size() && i < 2; ++i) l.glyphs.push_back({signs[i], xs[i], 0.5f, 0.5f});
    return l;
}

void RadnaRows() {
    const std::string base = "Radna/";
    // Eleven is the number of ingredients RadnaIngredientLook tells apart. The same look goes to
    // the button, the bowl and the recipe book, and only the button carries the name.
    for (int k = 0; k < 11; ++k) {
        const Look item = RadnaIngredientLook(k);
        KeepLabel(base + "Ingredient/" + std::to_string(k), Named(item));
        Put(base + "InBowl/" + std::to_string(k), item);
        Put("Recipe/2/ingredient/" + std::to_string(k), item);
    }
    KeepLabel(base + "Ingredient/locked", Named(Glyphs({{kLock, 0.5f, 0.4f, 0.5f}}, Shape::Box, Color{0.45f, 0.45f, 0.48f, 1})));
    for (int m = 0; m < kRadnaMenus; ++m) Put(base + "requestMenu/" + std::to_string(m), RadnaMenuLook(m));
    // The book lists the menus in its own order.
    const int bookOrder[] = {0, 2, 1, 3, 6, 4, 5};
    // Pages and menus part ways after page 0: page 1 shows menu 2, page 2 menu 1, and page 4 menu
    // 6, the chicken dish, ahead of menus 4 and 5.
    for (int k = 0; k < kRadnaMenus; ++k) Put("Recipe/2/food/" + std::to_string(k), RadnaMenuLook(bookOrder[k]));
    // The pan's pictures of a stir-fry: the noodles darken as they fry, then the dish, then burnt.
    const char* fried[] = {"BigPorkSeiw", "BigShrimpSeiw", "MiChickenSeiw"};
    for (int i = 0; i < 3; ++i) {
        // The stir-fries are menus 4 to 6, in the same order as the folder names above. A menu
        // inserted before them in kRadnaDishes would shift this offset, and the one in the frame 3
        // line below.
        const RadnaDish& dish = kRadnaDishes[4 + i];
        // The third stir-fry is made of vermicelli, the other two of flat noodles, so the frames
        // start from different colours.
        const Color raw = i == 2 ? kVermicelli : kFlatNoodle;
        for (int f = 0; f < 3; ++f) {
            // Each frame moves a third of the way from raw to done. For the pork dish, red goes
            // 0.97, 0.81, 0.66 over frames 0 to 2 and reaches 0.5 in frame 3, which is the
            // finished dish itself.
            const float t = static_cast<float>(f) / 3;
            const Color c{raw.r + (dish.noodle.r - raw.r) * t, raw.g + (dish.noodle.g - raw.g) * t,
                          raw.b + (dish.noodle.b - raw.b) * t, 1};
            Put(base + fried[i] + "/" + std::to_string(f), DishWith(c, Color::Clear(), dish.signs));
        }
        Put(base + fried[i] + "/3", RadnaMenuLook(4 + i));
        // Frame 4 follows the finished frame and is the same for the three dishes, since burnt
        // noodles no longer show what they were.
        Put(base + fried[i] + "/4", Glyphs({{kFire, 0.5f, 0.45f, 0.6f}}, Shape::Coil, kBurnt));
    }
    Put(base + "Bowl", Plain(Shape::Bowl, kCeramic));
    Put(base + "Fail", Glyphs({{kCross, 0.5f, 0.5f, 0.5f}}, Shape::Coil, Color{0.55f, 0.5f, 0.42f, 1}));
    PanRows(base);
    PlateRows(base);
    StallFurnitureRows(base, {0.55f, 0.36f, 0.22f, 1}, {0.9f, 0.86f, 0.74f, 1});
}

// ---- wok stalls: tom yum, pad thai, fried rice, pad krapao (stalls 4 to 7) ----

struct WokMenuLook {
    // The shape is reused for the burnt picture of the menu, so a dish keeps its outline when it
    // burns.
    Shape shape;
    Color fill, accent;
    std::vector<const char*> signs;
};

struct WokStallLooks {
    // The stall number. It forms the recipe book's path, and the value 7 switches on the extra
    // rice pictures at the end of WokRows.
    int index;
    // Written without a slash; WokRows adds it before joining names.
    const char* folder;
    // Selects the vessel, the tool and the raw pictures: a bowl of soup for a pot, an ellipse for
    // a pan.
    bool pot;
    std::vector<const char*> ingredients;  // by ingredient index; the name stays written under it
    std::vector<WokMenuLook> menus;        // by menu index
    // Needs as many entries as menus, each a valid menu index: WokRows reads one for every menu.
    // In the pad thai row, {2, 0, 3, 1, 4, 5} puts menu 2 on the first page.
    std::vector<int> book;                 // the book's entries as menu indices
};

const Color kSoup{0.95f, 0.45f, 0.18f, 1};
const Color kCreamySoup{0.98f, 0.65f, 0.4f, 1};
const Color kPadThai{0.93f, 0.62f, 0.35f, 1};
const Color kPancake{0.96f, 0.8f, 0.45f, 1};
const Color kFriedRice{0.96f, 0.85f, 0.55f, 1};
const Color kKrapao{0.45f, 0.35f, 0.2f, 1};
const Color kRice{0.99f, 0.99f, 0.97f, 1};

const std::vector<WokStallLooks>& WokStalls() {
    // Built on the first call and then shared by reference. The position inside the ingredient and
    // menu lists becomes the number in the picture path, so new entries belong at the end unless
    // the stall's own numbering changes too. Some emoji repeat within a list, which works because
    // the buttons also carry the ingredient's name.
    static const std::vector<WokStallLooks> all = {
        {4, "TomYum", true,
         {"\U0001F95B", "\U0001F34B", "\U0001F33F", "\U0001F96B", "\U0001F331", "\U0001F969", kChili, "\U0001F414",
          "\U0001F344", kChili, "\U0001F41F", "\U0001F420", "\U0001F990", "\U0001F345", "\U0001F357", "\U0001F9AA",
          "\U0001F991"},
         {{Shape::Bowl, kCeramic, kSoup, {"\U0001F969"}}, {Shape::Bowl, kCeramic, kSoup, {"\U0001F414"}},
          {Shape::Bowl, kCeramic, kSoup, {"\U0001F344"}}, {Shape::Bowl, kCeramic, kSoup, {"\U0001F41F"}},
          {Shape::Bowl, kCeramic, kSoup, {"\U0001F420"}}, {Shape::Bowl, kCeramic, kCreamySoup, {"\U0001F990"}},
          {Shape::Bowl, kCeramic, kSoup, {"\U0001F357"}}, {Shape::Bowl, kCeramic, kCreamySoup, {"\U0001F991", "\U0001F9AA"}}},
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {5, "PadThai", false,
         {"\U0001FAD7", "\U0001F96B", "\U0001F33E", kEgg, "\U0001F35C", "\U0001F35D", "\U0001F95F", "\U0001F9AA",
          "\U0001F9AA", "\U0001F331", "\U0001F33F", "\U0001F990", "\U0001F95C", "\U0001F9C5", kEgg},
         {{Shape::Coil, kPadThai, kPadThai, {"\U0001F990"}}, {Shape::Ellipse, {0.98f, 0.85f, 0.35f, 1}, {}, {kEgg}},
          {Shape::Coil, {0.97f, 0.93f, 0.85f, 1}, kPadThai, {"\U0001F35D"}}, {Shape::Coil, kPadThai, kPadThai, {"\U0001F95F"}},
          {Shape::Ellipse, kPancake, {}, {"\U0001F9AA"}}, {Shape::Ellipse, {0.9f, 0.7f, 0.35f, 1}, {}, {"\U0001F9AA", "\U0001F34B"}}},
         {2, 0, 3, 1, 4, 5}},
        {6, "FriedRice", false,
         {"\U0001FAD7", "\U0001F376", "\U0001F35A", "\U0001F96B", kEgg, "\U0001F36C", "\U0001F9C4", "\U0001F9C5",
          "\U0001F990", "\U0001F980", "\U0001F32D", "\U0001F953", "\U0001F357", "\U0001F345", "\U0001F356", kChili,
          "\U0001FADB", "\U0001F955", "\U0001F32D", "\U0001F357", "\U0001F34D", "\U0001F347"},
         {{Shape::Ellipse, kFriedRice, {}, {"\U0001F34D"}}, {Shape::Ellipse, {0.95f, 0.6f, 0.45f, 1}, {}, {"\U0001F357", "\U0001F32D"}},
          {Shape::Ellipse, kFriedRice, {}, {"\U0001F356"}}, {Shape::Ellipse, kFriedRice, {}, {"\U0001F357"}},
          {Shape::Ellipse, kFriedRice, {}, {"\U0001F953"}}, {Shape::Ellipse, kFriedRice, {}, {"\U0001F32D"}},
          {Shape::Ellipse, kFriedRice, {}, {"\U0001F990"}}, {Shape::Ellipse, kFriedRice, {}, {"\U0001F980"}}},
         {3, 4, 5, 6, 7, 2, 1, 0}},
        {7, "Basil", false,
         {"\U0001FAD7", "\U0001F36C", "\U0001F9C4", kChili, "\U0001F969", "\U0001F991", "\U0001F33F", "\U0001F953",
          "\U0001F990", "\U0001F356", "\U0001F357", kEgg},
         {{Shape::Plate, kRice, kKrapao, {"\U0001F991"}}, {Shape::Plate, kRice, kKrapao, {"\U0001F969"}},
          {Shape::Plate, kRice, kKrapao, {"\U0001F953"}}, {Shape::Plate, kRice, kKrapao, {kEgg}},
          {Shape::Plate, kRice, kKrapao, {"\U0001F357"}}, {Shape::Plate, kRice, kKrapao, {"\U0001F990"}},
          {Shape::Plate, kRice, kKrapao, {"\U0001F356"}}},
         {6, 4, 1, 2, 3, 5, 0}},
    };
    return all;
}

Look WokDishLook(const WokMenuLook& m) {
    Look l = Plain(m.shape, m.fill, m.accent);
    const float step = 0.3f;
    // Centres the row of signs: one sign sits at 0.5, two at 0.35 and 0.65. It takes at least one
    // sign, because the count is unsigned and has 1 taken away from it.
    float x = 0.5f - step * 0.5f * static_cast<float>(m.signs.size() - 1);
    for (const char* sign : m.signs) {
        // In a bowl the signs move up to 0.3 and leave the soup visible; on other shapes they sit
        // in the middle. Two or more signs are drawn smaller so that they fit beside each other.
        l.glyphs.push_back({sign, x, m.shape == Shape::Bowl ? 0.3f : 0.5f, m.signs.size() > 1 ? 0.42f : 0.55f});
        x += step;
    }
    return l;
}

void WokRows() {
    for (const WokStallLooks& s : WokStalls()) {
        const std::string f = std::string(s.folder) + "/";
        const std::string recipe = "Recipe/" + std::to_string(s.index) + "/";
        for (size_t i = 0; i < s.ingredients.size(); ++i) {
            // The button and the recipe page share this labelled look at 0.6. The picture inside
            // the vessel is built anew at 0.9 and stays without words.
            Look item = One(s.ingredients[i], 0.6f);
            item.showLabel = true;
            eng::Resources::SetLook(f + "Button/" + std::to_string(i), item, std::nullopt);
            eng::Resources::SetLook(recipe + "ingredient/" + std::to_string(i), item, std::nullopt);
            Put(f + "Inside/" + std::to_string(i), One(s.ingredients[i], 0.9f));
        }
        Put(f + "Button/locked", Glyphs({{kLock, 0.5f, 0.5f, 0.55f}}, Shape::Box, Color{0.45f, 0.45f, 0.48f, 1}));
        const int menus = static_cast<int>(s.menus.size());
        const Color burnt{0.2f, 0.15f, 0.12f, 1};
        for (int m = 0; m < menus; ++m) {
            const Look dish = WokDishLook(s.menus[static_cast<size_t>(m)]);
            Put(f + "requestMenu/" + std::to_string(m), dish);
            // The suffix _0 is the dish done and _1 the dish burnt. The done picture is the same
            // look as the customer's request, so the player can compare the two directly.
            Put(f + "Menu/menu_" + std::to_string(m) + "_0", dish);
            Put(f + "Menu/menu_" + std::to_string(m) + "_1", Glyphs({{"\U0001F525", 0.5f, 0.45f, 0.6f}}, s.menus[static_cast<size_t>(m)].shape, burnt));
            // The path takes the page number m, while the picture comes from the menu that the
            // book lists on that page.
            Put(recipe + "food/" + std::to_string(m), WokDishLook(s.menus[static_cast<size_t>(s.book[static_cast<size_t>(m)])]));
        }
        // The two outcomes below belong to no menu, so they borrow the shape of menu 0.
        const Shape served = s.menus[0].shape;
        // Outcomes are numbered straight after the menus. The tom yum stall has 8 menus, so menu_8
        // is the failed dish and menu_9 the special one, each with its burnt version. Adding a
        // menu moves both numbers up by one.
        Put(f + "Menu/menu_" + std::to_string(menus) + "_0", Glyphs({{kCross, 0.5f, 0.45f, 0.5f}}, served, {0.6f, 0.55f, 0.45f, 1}));
        Put(f + "Menu/menu_" + std::to_string(menus) + "_1", Glyphs({{"\U0001F525", 0.5f, 0.45f, 0.6f}}, served, burnt));
        Put(f + "Menu/menu_" + std::to_string(menus + 1) + "_0", Glyphs({{kStar, 0.5f, 0.45f, 0.6f}}, served, {0.98f, 0.85f, 0.3f, 1}));
        Put(f + "Menu/menu_" + std::to_string(menus + 1) + "_1", Glyphs({{"\U0001F525", 0.5f, 0.45f, 0.6f}}, served, burnt));
        const std::string steam = "\u2668\uFE0F";
        // Three families of four frames give Raw/0 to Raw/3, Raw/sauce0 to Raw/sauce3 and
        // Raw/flour0 to Raw/flour3. A frame looks the same in each family.
        for (const char* family : {"", "sauce", "flour"})
            for (int k = 0; k < 4; ++k) {
                Look raw = Glyphs({}, s.pot ? Shape::Bowl : Shape::Ellipse, s.pot ? kCeramic : Color{0.35f, 0.35f, 0.38f, 1});
                raw.accent = s.pot ? kSoup : Color::Clear();
                // Frame k carries k + 1 steam signs, so the food looks hotter as it cooks: frame 2
                // has them at 0.2, 0.4 and 0.6.
                for (int g = 0; g <= k; ++g) raw.glyphs.push_back({steam, 0.2f + 0.2f * static_cast<float>(g), 0.3f, 0.35f});
                Put(f + "Raw/" + family + std::to_string(k), raw);
            }
        if (s.pot) Put(f + "Vessel", Plain(Shape::Bowl, {0.55f, 0.57f, 0.6f, 1}, {0.8f, 0.82f, 0.85f, 1}));
        else Put(f + "Vessel", Plain(Shape::Ellipse, {0.25f, 0.25f, 0.28f, 1}));
        Put(f + "Tool/rest", One(s.pot ? "\U0001F944" : "\U0001F373", 0.8f));
        Put(f + "Tool/stir", Glyphs({{s.pot ? "\U0001F944" : "\U0001F373", 0.5f, 0.5f, 0.8f}, {"\U0001F4AB", 0.5f, 0.15f, 0.3f}}));
        PlateRows(f);
        Put(f + "Clock/cook", One("\u23F2\uFE0F", 0.8f));
        Put(f + "Clock/done", One("\U0001F525", 0.8f));
        // The two fills have an alpha of 0.6, so the clock's emoji still shows through.
        Put(f + "Clock/fillCook", Plain(Shape::Ellipse, {0.3f, 0.8f, 0.35f, 0.6f}));
        Put(f + "Clock/fillDone", Plain(Shape::Ellipse, {0.95f, 0.35f, 0.2f, 0.6f}));
        StallFurnitureRows(f, {0.55f, 0.38f, 0.24f, 1}, {0.9f, 0.86f, 0.74f, 1});
        if (s.index == 7) {
            // A finished plate looks like the order it answers; the rice under it, and in the book.
            for (int m = 0; m < menus; ++m) Put(f + "basilDish/" + std::to_string(m), WokDishLook(s.menus[static_cast<size_t>(m)]));
            // These continue the numbering of the outcome pictures above: with 7 menus,
            // basilDish/7 is the failed plate and basilDish/8 the special one.
            Put(f + "basilDish/" + std::to_string(menus), Glyphs({{kCross, 0.5f, 0.45f, 0.5f}}, Shape::Plate, kRice));
            Put(f + "basilDish/" + std::to_string(menus + 1), Glyphs({{kStar, 0.5f, 0.45f, 0.6f}}, Shape::Plate, kRice));
            const Look rice = One("\U0001F35A", 0.8f);
            Put(f + "Dish/rice", Plain(Shape::Plate, kRice));
            Look source = rice;
            source.showLabel = true;
            eng::Resources::SetLook(f + "Rice", source, std::nullopt);
            // Rice is not in the ingredient list, so in the book it takes the first free number
            // after it. The list holds 12 entries, 0 to 11, which makes rice number 12.
            eng::Resources::SetLook(recipe + "ingredient/" + std::to_string(s.ingredients.size()), source, std::nullopt);
        }
    }
}


// ---- the omelette stall ----

const Color kOmelette{0.98f, 0.8f, 0.3f, 1};
// Colours the finished soup both on its own and inside the bowl of the menu picture.
const Color kEggSoup{0.85f, 0.75f, 0.45f, 1};
constexpr const char* kRiceBowl = "\U0001F35A";

// By bowl ingredient index.
const char* const kOmletIngredients[] = {kEgg,       "\U0001F437", "\U0001F990", "\U0001F33F", "\U0001F9C2", kChili,
                                         "\U0001F9C5", "\U0001F33F", "\U0001F32D", "\U0001F95B", "\U0001F96C", "\U0001F9C4",
                                         "\U0001F955", "\U0001F345", "\U0001FAD1", "\U0001F9C5", "\U0001F9F4"};

struct OmletMix {
    // Becomes part of the picture paths, and its text is compared to give FriedEgg and WaterEgg a
    // look of their own. Renaming an entry therefore changes paths and can lose that special form.
    const char* word;
    Color fill;
    const char* sign;
};
// The egg kinds by number, then the two outcomes of an unmatched bowl.
const OmletMix kOmletMixes[] = {
    {"FriedEgg", kWhite, "\U0001F373"},       {"PennataEgg", kOmelette, "\U0001F33F"},
    {"MincePorkEgg", kOmelette, "\U0001F437"}, {"DecorEgg", kOmelette, kChili},
    {"MinceShrimpEgg", kOmelette, "\U0001F990"}, {"StirEgg", {0.99f, 0.88f, 0.45f, 1}, "\U0001F95B"},
    {"WaterEgg", kEggSoup, "\U0001F372"},      {"MixEgg", kOmelette, "\U0001F345"},
    {"NormalEgg", kOmelette, ""},               {"EggFail", {0.45f, 0.4f, 0.3f, 1}, kCross},
    {"Special", {1, 0.85f, 0.2f, 1}, kStar},
};

Look OmletEggLook(const OmletMix& m) {
    // The fried egg gets a yolk as accent. The comparison goes through std::string because word is
    // a bare char pointer, and == on two of those would compare addresses and not text.
    Look l = Plain(Shape::Ellipse, m.fill, m.word == std::string("FriedEgg") ? Color{1, 0.75f, 0.1f, 1} : Color::Clear());
    // An entry whose sign has no characters stays a plain ellipse.
    if (*m.sign) l.glyphs.push_back({m.sign, 0.5f, 0.5f, 0.45f});
    return l;
}

// Menu 3k + p: the egg on rice (the soup in its bowl), the paste's cup beside it.
Look OmletMenuLook(int m) {
    // The menu number packs two choices. Menu 7 is egg kind 7 / 3 = 2, the minced pork egg, with
    // paste 7 % 3 = 1. OmletRows asks for menus 0 to 26, which covers the nine egg kinds and stops
    // before the two outcome rows.
    const OmletMix& e = kOmletMixes[m / 3];
    const int paste = m % 3;
    Look l = e.word == std::string("WaterEgg") ? Plain(Shape::Bowl, kCeramic, kEggSoup) : Plain(Shape::Plate, kRice, e.fill);
    if (*e.sign) l.glyphs.push_back({e.sign, 0.42f, 0.45f, 0.42f});
    // Remainder 0 is the egg without a paste, so no cup is drawn.
    if (paste > 0) l.glyphs.push_back({paste == 1 ? "\U0001F376" : "\U0001F990", 0.82f, 0.75f, 0.3f});
    return l;
}

void OmletRows() {
    const std::string base = "Omlet/";
    // The bound is the length of kOmletIngredients and has to change with it.
    for (int k = 0; k < 17; ++k) {
        const Look item = One(kOmletIngredients[k], 0.6f);
        KeepLabel(base + "Ingredient/" + std::to_string(k), Named(item));
        Put(base + "InBowl/" + std::to_string(k), One(kOmletIngredients[k], 0.9f));
        Put("Recipe/3/ingredient/" + std::to_string(k), item);
    }
    // The book has two more entries than the bowl has ingredients, so these numbers carry on after
    // 16 and get no button or bowl picture.
    Put("Recipe/3/ingredient/17", One("\U0001F96C", 0.6f));
    Put("Recipe/3/ingredient/18", One(kRiceBowl, 0.6f));
    KeepLabel(base + "Ingredient/locked", Named(Glyphs({{kLock, 0.5f, 0.4f, 0.5f}}, Shape::Box, Color{0.45f, 0.45f, 0.48f, 1})));
    for (int m = 0; m < 27; ++m) Put(base + "requestMenu/" + std::to_string(m), OmletMenuLook(m));
    // The entries are multiples of 3, so the book shows each egg kind once and without a paste.
    // Page 1 is menu 24, which is kind 8, the plain omelette.
    const int bookOrder[] = {0, 24, 3, 9, 6, 12, 15, 18, 21};
    for (int k = 0; k < 9; ++k) Put("Recipe/3/food/" + std::to_string(k), OmletMenuLook(bookOrder[k]));
    for (const OmletMix& m : kOmletMixes) {
        const Look egg = OmletEggLook(m);
        // Takes in the two outcomes as well, so a failed or special mix has the same set of
        // pictures as a real egg kind, including the frames in the pan.
        Put(base + "Mix/" + m.word, egg);
        Put(base + "Dish1/" + m.word, egg);
        // Five raw frames setting from runny to firm, done, burnt.
        for (int f = 0; f < 5; ++f) {
            const float t = static_cast<float>(f) / 5;
            // Over the five frames the egg turns from pale to yellow and from see-through to
            // nearly solid: blue falls from 0.7 to 0.42 while alpha climbs from 0.55 to 0.95.
            Look raw = Plain(Shape::Ellipse, {0.99f, 0.95f - 0.1f * t, 0.7f - 0.35f * t, 0.55f + 0.1f * static_cast<float>(f)});
            Put(base + m.word + "/" + std::to_string(f), raw);
        }
        // The numbers continue after the loop's last frame, 4: 5 is the finished egg, the same
        // look as in the mix, and 6 the burnt one.
        Put(base + m.word + "/5", egg);
        Put(base + m.word + "/6", Glyphs({{kFire, 0.5f, 0.45f, 0.5f}}, Shape::Ellipse, kBurnt));
    }
    Put(base + "Dish0/Rice", Plain(Shape::Ellipse, kRice));
    Put(base + "Dish2/Sauce", One("\U0001F376", 0.8f));
    Put(base + "Dish2/ShrimpPaste", Glyphs({{"\U0001F990", 0.5f, 0.5f, 0.6f}}, Shape::Bowl, kCeramic, {0.5f, 0.3f, 0.25f, 1}));
    const char* sides[] = {kRiceBowl, "\U0001FAD7", "\U0001F96C", "\U0001F376", "\U0001F990"};
    for (int k = 0; k < 5; ++k) KeepLabel(base + "Side/" + std::to_string(k), Named(One(sides[k], 0.6f)));
    const Color oil{0.95f, 0.85f, 0.3f, 0.8f}, tangshai{0.55f, 0.45f, 0.25f, 1};
    Put(base + "Setter/Oil/0", Plain(Shape::Ellipse, {0.25f, 0.25f, 0.28f, 1}, oil));
    Put(base + "Setter/Oil/1", Plain(Shape::Ellipse, {0.3f, 0.3f, 0.33f, 1}, {1, 0.92f, 0.5f, 0.9f}));
    Put(base + "Setter/Tangshai/0", Glyphs({{"\U0001F96C", 0.5f, 0.5f, 0.4f}}, Shape::Ellipse, {0.25f, 0.25f, 0.28f, 1}, tangshai));
    Put(base + "Setter/Tangshai/1", Glyphs({{"\U0001F96C", 0.45f, 0.45f, 0.45f}}, Shape::Ellipse, {0.3f, 0.3f, 0.33f, 1}, tangshai));
    Put(base + "Bowl", Plain(Shape::Bowl, kCeramic));
    Put(base + "Egg/normal", One(kEgg, 0.7f));
    Put(base + "Egg/stir0", Plain(Shape::Ellipse, kOmelette));
    Put(base + "Egg/stir1", Plain(Shape::Ellipse, {0.99f, 0.85f, 0.4f, 1}));
    Put(base + "Whisk/rest", One("\U0001F962", 0.8f));
    Put(base + "Whisk/beat", Glyphs({{"\U0001F962", 0.5f, 0.5f, 0.8f}, {"\U0001F4AB", 0.5f, 0.15f, 0.35f}}));
    Put(base + "PanFail", Glyphs({{kCross, 0.5f, 0.5f, 0.5f}}, Shape::Ellipse, {0.4f, 0.35f, 0.25f, 1}));
    PanRows(base);
    PlateRows(base);
    StallFurnitureRows(base, {0.6f, 0.4f, 0.25f, 1}, {0.92f, 0.88f, 0.76f, 1});
}

// ---- som tum (stall 8) ----

const Color kPapaya{0.62f, 0.8f, 0.35f, 1};
// Together with kPapaya this tells the two salad bases apart on the plate; SomtumSalad chooses
// between them by number.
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
// Used for the sticky rice both on the steamer and in the menu picture, so the two match.
constexpr const char* kRiceBall = "\U0001F359";

Look SomtumSalad(int s) {
    // The salad number must lie between 0 and 9, the range of kSaladSign. The leaf emoji is common
    // to the salads, so a salad is known by its second sign and by the colour under it.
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
        // Index 12, the last one SomtumRows asks for, is the noodles.
        default: return Plain(Shape::Coil, kNoodleCream);
    }
}

Look SomtumGrilled(int k, Color under, bool burnt) {
    // The colour underneath tells the state of the grilling, since the food's own emoji does not
    // change. Burnt food gets an extra sign in the corner as well.
    Look l = Glyphs({{kGrilled[k], 0.5f, 0.5f, 0.75f}}, Shape::Ellipse, under);
    if (burnt) l.glyphs.push_back({"\U0001F4A8", 0.8f, 0.25f, 0.45f});
    return l;
}

Look SomtumMenuLook(int m) {
    // One run of numbers covers three kinds of food: 0 to 9 are salads, 10 to 12 grilled items and
    // 13 the sticky rice. Menu 11 becomes grilled item 11 - 10 = 1.
    if (m < 10) return SomtumSalad(m);
    if (m < 13) {
        Look l = Plain(Shape::Plate, kWhite);
        l.glyphs.push_back({kGrilled[m - 10], 0.5f, 0.5f, 0.7f});
        return l;
    }
    return Glyphs({{kRiceBall, 0.5f, 0.55f, 0.7f}}, Shape::Bowl, kBamboo);
}

void SomtumRows() {
    constexpr int kIngredients = 13;
    for (int i = 0; i < kIngredients; ++i) {
        const Look button = SomtumIngredient(i);
        // On the counter each button is a key, so that the pictures read as things to press.
        Look onKey = button;
        // Only a bare emoji gets the key behind it; ingredients 3, 5 and 12 already have a shape
        // and keep it. The change is made on a copy, so the picture inside the mortar stays
        // without a key.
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
    // The path has the book's number and the picture the mortar's: book entry 0 shows mortar
    // ingredient 6. The grilled items follow at 13 to 15 in the loop below, so the two ranges must
    // not overlap.
    for (int n = 0; n < 13; ++n) Put("Recipe/8/ingredient/" + std::to_string(n), SomtumIngredient(book[n]));
    for (int k = 0; k < 3; ++k) {
        const std::string raw = "Somtum/Grill/" + std::to_string(k);
        Put("Somtum/Tray/" + std::to_string(k), SomtumGrilled(k, kRawMeat, false));
        // The state is appended to the number without a slash, giving Somtum/Grill/0raw, 0done and
        // 0burnt. The raw look is also the one on the tray and in the book.
        Put(raw + "raw", SomtumGrilled(k, kRawMeat, false));
        Put(raw + "done", SomtumGrilled(k, {0.93f, 0.66f, 0.3f, 1}, false));
        Put(raw + "burnt", SomtumGrilled(k, kCharcoal, true));
        Put("Recipe/8/ingredient/" + std::to_string(13 + k), SomtumGrilled(k, kRawMeat, false));
    }
    // Fourteen is ten salads, three grilled items and the rice. Here the book keeps the menu
    // order, so no reordering table is needed.
    for (int m = 0; m < 14; ++m) {
        Put("Somtum/requestMenu/" + std::to_string(m), SomtumMenuLook(m));
        Put("Recipe/8/food/" + std::to_string(m), SomtumMenuLook(m));
    }
    Put("Somtum/Mortar/back", Plain(Shape::Bowl, kClay, {0.75f, 0.55f, 0.38f, 1}));
    // Registered with no shape, so the front half of the mortar draws nothing over the back half
    // and its contents.
    Put("Somtum/Mortar/front", Plain(Shape::None, kWhite));
    Put("Somtum/Mortar/fail", Glyphs({{"\U0001F957", 0.45f, 0.55f, 0.7f}, {kCross, 0.78f, 0.3f, 0.4f}}, Shape::Plate, kWhite));
    Put("Somtum/Mortar/special", Glyphs({{"\U0001F957", 0.45f, 0.55f, 0.7f}, {"\u2728", 0.78f, 0.3f, 0.45f}}, Shape::Plate, kWhite));
    Put("Somtum/Pestle/rest", Plain(Shape::Box, {0.72f, 0.52f, 0.32f, 1}));
    Put("Somtum/Pestle/pound", Plain(Shape::Box, {0.72f, 0.52f, 0.32f, 1}));
    Put("Somtum/Stove/closed", Plain(Shape::Box, kCharcoal));
    Put("Somtum/Stove/open", Glyphs({{"\U0001F525", 0.06f, 0.8f, 0.35f}, {"\U0001F525", 0.94f, 0.8f, 0.35f}}, Shape::Box, kCharcoal));
    Put("Somtum/Steamer/pot", Glyphs({{"\u2668\uFE0F", 0.5f, 0.3f, 0.45f}, {kRiceBall, 0.5f, 0.7f, 0.4f}}, Shape::Bowl, kBamboo));
    Put("Somtum/Steamer/place", Plain(Shape::Ellipse, {0.8f, 0.72f, 0.55f, 0.6f}));
    // Plates, bin, cookie, counter, background and pointer are written out here with the same
    // names that PlateRows and StallFurnitureRows use.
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

// ---- the player's cook: part pictures and the customisation icons ----

const Color kSkinTones[] = {{0.98f, 0.84f, 0.7f, 1}, {0.93f, 0.74f, 0.56f, 1}, {0.8f, 0.6f, 0.42f, 1},
                            {0.62f, 0.44f, 0.3f, 1}, {0.45f, 0.3f, 0.2f, 1}};
// Four hair colours against five of the other choices. CharacterRows loops over these arrays with
// literal bounds, so a new colour needs the loops, and the icon numbering behind them, changed as
// well.
const Color kHairTones[] = {{0.12f, 0.1f, 0.09f, 1}, {0.45f, 0.27f, 0.14f, 1}, {0.85f, 0.66f, 0.3f, 1},
                            {0.7f, 0.2f, 0.16f, 1}};
const Color kClothTones[] = {{0.95f, 0.95f, 0.95f, 1}, {0.25f, 0.45f, 0.8f, 1}, {0.85f, 0.3f, 0.3f, 1},
                             {0.3f, 0.65f, 0.4f, 1}, {0.95f, 0.75f, 0.25f, 1}};
const Color kApronTones[] = {{0.3f, 0.3f, 0.35f, 1}, {0.95f, 0.55f, 0.6f, 1}, {0.45f, 0.7f, 0.9f, 1},
                             {0.6f, 0.45f, 0.3f, 1}, {0.55f, 0.8f, 0.45f, 1}};
// Hair styles told apart by outline, all drawn in the chosen colour.
const Shape kHairShapes[] = {Shape::Ellipse, Shape::Box, Shape::Coil, Shape::Bowl, Shape::Plate};

// The part pictures carry no words: the colour is the choice. Counts are those of the models.
void CharacterRows() {
    for (const char* who : {"MC/Male", "MC/Female"}) {
        const std::string parts = std::string(who) + "_UI/";
        const std::string icon = std::string(who) + "/icon/";
        // Skin s has fifteen pieces in one tone, named Skin/s/k, so changing the skin recolours
        // the figure evenly.
        for (int s = 0; s < 5; ++s)
            for (int k = 0; k < 15; ++k)
                Put(parts + "Skin/" + std::to_string(s) + "/" + std::to_string(k), Plain(Shape::Box, kSkinTones[s]));
        // Hair paths join colour and piece without a separator: style 2 in colour 3, piece 1, is
        // Hair/2/c31. That stays unambiguous while both are single digits.
        for (int s = 0; s < 5; ++s)
            for (int c = 0; c < 4; ++c)
                for (int k = 0; k < 2; ++k)
                    Put(parts + "Hair/" + std::to_string(s) + "/c" + std::to_string(c) + std::to_string(k),
                        Plain(kHairShapes[s], kHairTones[c], kHairTones[c]));
        for (int s = 0; s < 5; ++s)
            for (int k = 0; k < 8; ++k)
                Put(parts + "Cloth/" + std::to_string(s) + "/" + std::to_string(k), Plain(Shape::Box, kClothTones[s]));
        for (int s = 0; s < 5; ++s) Put(parts + "Apron/" + std::to_string(s), Plain(Shape::Box, kApronTones[s]));
        // Icons: hair style s in colour c at s + 5c, then skins, clothes and aprons.
        int at = 0;
        // Colour is the outer loop so that the running number equals s + 5c: style 2 in colour 3
        // is icon 17. Hair takes 0 to 19, skins 20 to 24, clothes 25 to 29 and aprons 30 to 34,
        // and swapping any of these loops would renumber the icons.
        for (int c = 0; c < 4; ++c)
            for (int s = 0; s < 5; ++s) Put(icon + std::to_string(at++), Plain(kHairShapes[s], kHairTones[c], kHairTones[c]));
        for (int s = 0; s < 5; ++s) Put(icon + std::to_string(at++), Plain(Shape::Ellipse, kSkinTones[s]));
        for (int s = 0; s < 5; ++s)
            Put(icon + std::to_string(at++), Glyphs({{"\U0001F455", 0.5f, 0.5f, 0.7f}}, Shape::Box, kClothTones[s]));
        for (int s = 0; s < 5; ++s) Put(icon + std::to_string(at++), Plain(Shape::Box, kApronTones[s]));
    }
    // Outside the loop over the two figures, because the hair colour swatches are shared by both.
    for (int c = 0; c < 4; ++c) Put("Customize/Color" + std::to_string(c), Plain(Shape::Ellipse, kHairTones[c]));
}

}  // namespace

eng::PlaceholderLook KanomjeenMenuLook(int curry) {
    // An index outside the table shows noodles without curry, where CurryOnNoodles would read past
    // the table.
    if (curry < 0 || curry >= kCurryCount) return Plain(Shape::Coil, kNoodleCream);
    return CurryOnNoodles(curry, true, true, true);
}

// A Rows function that is not called from here registers nothing, so a new stall needs its call
// added. Looks for paths registered elsewhere are not affected by the order of these calls as far
// as the tables here go, since the groups build their paths from their own folders or screens.
void RegisterPictureLooks() {
    CustomerRows();
    IconRows();
    KanomjeenRows();
    PorridgeRows();
    NoodleRows();
    RadnaRows();
    OmletRows();
    WokRows();
    SomtumRows();
    CharacterRows();
}

eng::PlaceholderLook RadnaMenuLook(int menu) {
    // An unknown menu shows plain flat noodles. RadnaRows uses this same function for the
    // requests, the book and the last good frying frame, so those pictures cannot drift apart.
    if (menu < 0 || menu >= kRadnaMenus) return Plain(Shape::Coil, kFlatNoodle);
    const RadnaDish& d = kRadnaDishes[menu];
    return DishWith(d.noodle, d.sauce, d.signs);
}

#include "game/Main/PictureLooks.h"

#include <string>

#include "engine/core/resources.h"
#include "game/Gameplay/StallDef.h"
#include "game/Basil/BasilLooks.h"
#include "game/FriedRice/FriedRiceLooks.h"
#include "game/Kanomjeen/KanomjeenLooks.h"
#include "game/Main/LookKit.h"
#include "game/Noodle/NoodleLooks.h"
#include "game/Omlet/OmletLooks.h"
#include "game/PadThai/PadThaiLooks.h"
#include "game/Porridge/PorridgeLooks.h"
#include "game/Radna/RadnaLooks.h"
#include "game/Somtum/SomtumLooks.h"
#include "game/TomYum/TomYumLooks.h"

using namespace looks;

namespace {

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
    for (const char* p : {"UI/Hud/CoinIcon", "UI/Result/Coin", "Map/coin", "UI/Select/Coin"}) Put(p, One(kCoin));
    for (const char* p : {"UI/Hud/Cookies", "UI/Result/Cookie", "Map/cookie", "UI/Select/Cookie"}) Put(p, One(kCookie));
    for (const char* p : {"UI/Hud/HeartIcon", "UI/Hud/Mode1"}) Put(p, One(kHeart));
    for (const char* p : {"UI/Hud/ScoreIcon", "UI/Hud/Mode0", "UI/Select/StarIcon", "StageSelect/Star", "UI/Result/Star"})
        Put(p, One(kStar));
    Put("UI/Hud/Mode2", One(kDishes));
    for (const char* p : {"UI/Stage/Type0", "UI/Stage/Star1", "UI/Hud/GoalMark"}) Put(p, One(kStar));
    Put("UI/Stage/Type1", One(kHeart));
    Put("UI/Stage/Type2", One(kDishes));
    Put("UI/Stage/Coin", One(kCoin));
    // The stage's restrictions: what must not happen, struck through.
    const char* forbidden[] = {"\U0001F525", kCross, "\U0001F6B6"};
    for (int i = 0; i < 3; ++i)
        Put("UI/Stage/Rule" + std::to_string(i), Glyphs({{forbidden[i], 0.5f, 0.5f, 0.62f}, {"\U0001F6AB", 0.5f, 0.5f, 0.95f}}));
    Put("SelectTutorial/RuleThrow", Glyphs({{"\U0001F5D1\uFE0F", 0.5f, 0.5f, 0.62f}, {"\U0001F6AB", 0.5f, 0.5f, 0.95f}}));
    // Boosters: what they raise, and by how much in figures every language reads.
    const char* boosted[] = {kCoin, kStar, "\u23F1\uFE0F", "\U0001F525"};
    const char* amounts[] = {"x1.25", "x1.2", "+15 s", "+3 s"};
    for (int i = 0; i < 4; ++i) {
        // The card's lower third is left to the scene's words for it.
        Look big = Glyphs({{boosted[i], 0.5f, 0.36f, 0.48f}}, Shape::Box, {0.98f, 0.93f, 0.75f, 1});
        eng::Resources::SetLook("UI/Stage/Booster" + std::to_string(i), big, std::string(amounts[i]));
        Put("UI/Hud/Booster" + std::to_string(i), One(boosted[i]));
    }
    Put("UI/Hud/Pause", Glyphs({{"\u23F8\uFE0F", 0.5f, 0.5f, 0.7f}}, Shape::Box, {0.55f, 0.45f, 0.85f, 1}));
    for (const char* p : {"Tutorial/close", "RecipeBook/Close", "Store/close", "UI/Stage/Close", "UI/Upgrade/Close",
                          "UI/Trophy/Close", "UI/Rules/Close", "UI/MessageBox/IconClose", "UI/MessageBox/IconCancel"})
        Put(p, One("\u2716\uFE0F", 0.7f));
    Put("UI/MessageBox/IconOK", One(kCheck, 0.8f));
    for (const char* p : {"Tutorial/next", "Store/next", "UI/Rules/Next", "UI/Upgrade/Arrow"}) Put(p, One("\u25B6\uFE0F", 0.8f));
    for (const char* p : {"Store/prev", "UI/Rules/Prev"}) Put(p, One("\u25C0\uFE0F", 0.8f));
    for (const char* p : {"RecipeBook/More", "Tutorial/more"}) Put(p, Glyphs({{"\U0001F53D", 0.5f, 0.5f, 0.9f}}));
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
        Put("StageIcon/" + std::to_string(i), Glyphs({{stallDish[i], 0.5f, 0.5f, 0.7f}}, Shape::Box, {0.98f, 0.93f, 0.8f, 1}));
        Put("Store/" + std::to_string(i), Glyphs({{"\U0001F3EA", 0.35f, 0.55f, 0.7f}, {stallDish[i], 0.72f, 0.45f, 0.5f}}));
    }
    Put("StageSelect/Point", Plain(Shape::Ellipse, {0.4f, 0.75f, 0.35f, 1}));
    Put("UI/Select/Back", Glyphs({{"\u2B05\uFE0F", 0.5f, 0.5f, 0.7f}}, Shape::Box, {0.6f, 0.65f, 0.9f, 1}));
    for (const char* p : {"UI/Select/Ranking", "UI/Select/Ranking_EN"})
        Put(p, Glyphs({{"\U0001F4CA", 0.5f, 0.5f, 0.7f}}, Shape::Box, {0.55f, 0.85f, 0.55f, 1}));
    for (const char* p : {"UI/Select/Lessons", "UI/Select/Lessons_EN"})
        Put(p, Glyphs({{"\U0001F393", 0.5f, 0.5f, 0.7f}}, Shape::Box, {0.9f, 0.6f, 0.85f, 1}));
    // The stall's name is written on it in dark ink: a light card.
    Put("UI/Select/NameBox", Plain(Shape::Box, {0.98f, 0.93f, 0.8f, 1}, {0.55f, 0.4f, 0.25f, 1}));
    Put("UI/Select/Upgrade", Glyphs({{"\U0001F6E0\uFE0F", 0.5f, 0.5f, 0.7f}}, Shape::Box, {0.5f, 0.45f, 0.75f, 1}));
    // Character creation: who the cook is; the chosen card is the brighter one.
    // A deep green, so the white outlined titles read on it.
    Put("Setup/BG", Plain(Shape::Box, {0.16f, 0.36f, 0.27f, 1}));
    const char* gender[] = {"Male", "Female"};
    const char* person[] = {"\U0001F468\u200D\U0001F373", "\U0001F469\u200D\U0001F373"};
    for (int g = 0; g < 2; ++g) {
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
        Put("Map/building/" + std::to_string(i), Glyphs({{"\U0001F3EA", 0.5f, 0.5f, 0.7f}}));
        Put("Map/building_lock/" + std::to_string(i), Glyphs({{"\U0001F3D7\uFE0F", 0.5f, 0.5f, 0.7f}}));
    }
    // Upgrade slots by position in their set: score, coins, waiting time, cooking speed (the
    // bowl-and-pan stalls, then the grill), each bought (bright) and at level 0 (grey).
    const char* upgraded[] = {kStar, kCoin, "\u23F3", "\U0001F373", kFire};
    for (int k = 0; k < 5; ++k) {
        Put("upgradeIcon/" + std::to_string(2 * k),
            Glyphs({{upgraded[k], 0.44f, 0.54f, 0.62f}, {"\u2B06\uFE0F", 0.8f, 0.2f, 0.34f}}, Shape::Box, {0.99f, 0.86f, 0.45f, 1}));
        Put("upgradeIcon/" + std::to_string(2 * k + 1), Glyphs({{upgraded[k], 0.5f, 0.5f, 0.62f}}, Shape::Box, {0.72f, 0.72f, 0.75f, 1}));
    }
    // Trophies by a stall's total stars; one not earned yet is its faint outline.
    const char* medals[] = {"\U0001F949", "\U0001F948", "\U0001F947"};
    for (int s = 0; s < StallDef::Count(); ++s) {
        for (int k = 0; k < 3; ++k) {
            const Look trophy = Glyphs({{"\U0001F3C6", 0.5f, 0.42f, 0.62f}, {medals[k], 0.5f, 0.82f, 0.3f}});
            Put("Trophy/" + std::to_string(s) + "/" + std::to_string(k), trophy);
            Put("TrophyIcon/" + std::to_string(s) + "_" + std::to_string(k), trophy);
        }
        Put("Trophy/" + std::to_string(s) + "/3", Glyphs({{"\U0001F3C6", 0.5f, 0.42f, 0.62f}}, Shape::None, {1, 1, 1, 0.25f}));
    }
    // The loading screen's photos of a stall: its dish, at the counter, and with its cook.
    for (int s = 0; s < 10; ++s) {
        const std::string photo = "Loading/" + std::to_string(s) + "/";
        const Color warm{0.98f, 0.9f, 0.74f, 1};
        Put(photo + "0", Glyphs({{stallDish[s], 0.5f, 0.5f, 0.72f}}, Shape::Box, warm));
        Put(photo + "1", Glyphs({{"\U0001F3EA", 0.36f, 0.52f, 0.66f}, {stallDish[s], 0.72f, 0.6f, 0.44f}}, Shape::Box, warm));
        Put(photo + "2", Glyphs({{"\U0001F9D1\u200D\U0001F373", 0.34f, 0.52f, 0.62f}, {stallDish[s], 0.7f, 0.58f, 0.48f}}, Shape::Box, warm));
    }
    // The title: street food stalls of Thailand, without a word.
    Put("Login/Logo", Glyphs({{"\U0001F3EA", 0.22f, 0.52f, 0.62f}, {"\U0001F35C", 0.5f, 0.5f, 0.7f},
                              {"\U0001F1F9\U0001F1ED", 0.78f, 0.52f, 0.5f}}, Shape::Box, {0.99f, 0.8f, 0.35f, 1}));
    // Buttons and tags whose words the scene writes over them, or which lie over a text: no word
    // of their own.
    Put("Store/buyButton", Plain(Shape::Box, {0.45f, 0.78f, 0.4f, 1}));
    Put("SelectTutorial/MissionTH", Plain(Shape::None, kWhite));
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

void RegisterPictureLooks() {
    CustomerRows();
    IconRows();
    RegisterKanomjeenLooks();
    RegisterPorridgeLooks();
    RegisterNoodleLooks();
    RegisterRadnaLooks();
    RegisterOmletLooks();
    RegisterTomYumLooks();
    RegisterPadThaiLooks();
    RegisterFriedRiceLooks();
    RegisterBasilLooks();
    RegisterSomtumLooks();
    CharacterRows();
}

// The placeholder pictures a player reads: one look per menu wherever it shows, moods that read
// as moods, and the money taken where it is drawn.
#include <gtest/gtest.h>

#include <string>

#include "../Gameplay/CustomerFixture.h"
#include "../Kanomjeen/KanomjeenFixture.h"
#include "engine/core/resources.h"
#include "game/Gameplay/CustomerAnim.h"
#include "game/Kanomjeen/KanomjeenLooks.h"
#include "game/Main/GameData.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PictureLooks.h"
#include "game/Utility/UtilityScript.h"
#include "scenes/Scenes.h"
#include "scenes/parts/MapParts.h"
#include "tests/game/TestGlobals.h"

namespace {

// A path that does not load fails the test and names itself, but the caller still gets the empty
// static look. Comparisons after it can then run on instead of reading through a null sprite.
const eng::PlaceholderLook& LookOf(const std::string& path) {
    static const eng::PlaceholderLook none;
    eng::SpritePtr s = eng::Resources::LoadSprite(path);
    EXPECT_TRUE(s) << path;
    return s ? s->look : none;
}

// Every picture under a model that would show words over itself.
std::vector<std::string> ShownLabels(eng::GameObject* root) {
    std::vector<std::string> out;
    root->Walk(false, [&](const eng::GameObject& g) {
        // Three conditions must hold before a label counts as shown: the renderer has a sprite,
        // its look draws labels and the label holds text. A label kept on a sprite whose look
        // hides it is allowed.
        if (auto* r = g.GetComponent<eng::SpriteRenderer>())
            if (r->sprite && r->sprite->look.showLabel && !r->sprite->label.empty()) out.push_back(r->sprite->label);
        return true;
    });
    return out;
}

}  // namespace

namespace kj {

// Compares looks across the picture paths that stand for the same thing. For menu 2 these are
// "Kanomjeen/requestMenu/2", "Kanomjeen/Dish/24" and "Recipe/0/food/2".
TEST_F(KanomjeenTest, EachMenuHasOnePictureInTheBubbleOnThePlateAndInTheBook) {
    Open(4, false, "EN");
    for (int c = 0; c < 7; ++c) {
        const std::string n = std::to_string(c);
        const eng::PlaceholderLook& menu = LookOf("Kanomjeen/requestMenu/" + n);
        EXPECT_FALSE(menu.glyphs.empty()) << n;
        EXPECT_FALSE(menu.showLabel) << n;
        // The last digit of a dish path is the step of the plate, and 4 is the finished one. Steps
        // 0 to 3 must look different from the order.
        EXPECT_EQ(LookOf("Kanomjeen/Dish/" + n + "4"), menu) << n;
        EXPECT_EQ(LookOf("Recipe/0/food/" + n), menu) << n;
        // Unfinished plates never pass for the order.
        for (const char* step : {"0", "1", "2", "3"}) EXPECT_NE(LookOf("Kanomjeen/Dish/" + n + step), menu) << n << step;
        // Looking back at lower numbers is enough to compare each pair once: menu 3 is held
        // against 0, 1 and 2, which makes 21 pairs for the seven menus.
        for (int other = 0; other < c; ++other)
            EXPECT_NE(LookOf("Kanomjeen/requestMenu/" + std::to_string(other)), menu) << n << " vs " << other;
    }
    for (int k = 0; k < 11; ++k) {
        const std::string n = std::to_string(k);
        // Ingredients share one numbering in the recipe book and on the shelf, so the same index
        // must give the same look in both.
        EXPECT_EQ(LookOf("Recipe/0/ingredient/" + n), LookOf("Kanomjeen/Shelf/" + n)) << n;
        for (int other = 0; other < k; ++other) EXPECT_NE(LookOf("Kanomjeen/Shelf/" + std::to_string(other)), LookOf("Kanomjeen/Shelf/" + n));
    }
}

// Takes the look from a real order in a customer's bubble, cooks that order by pressing shelf
// items, and expects the plate to end with the same look.
TEST_F(KanomjeenTest, ACookedPlateLooksLikeTheOrderItAnswers) {
    OpenPlaying(4);
    CustomerContoller* waiting = nullptr;
    ASSERT_TRUE(d.RunUntil([&] {
        // The customer must have a menu and an open bubble, since the bubble's slot is read next.
        // The loop does not stop at a match, so with several waiting customers the last in the
        // list is taken.
        for (CustomerContoller* c : GameCustomer::instance->customer)
            if (c->hasMenu && c->reqBox->gameObject()->activeSelf()) waiting = c;
        return waiting != nullptr;
    }, 8));
    const std::string order = waiting->reqMenu[0];
    // In "Dish|5|c|..." the characters 0 to 6 are "Dish|5|", so index 7 is the curry digit.
    // Subtracting '0' turns it into the number used both for the look and for the item to press.
    const int curry = order[7] - '0';  // "Dish|5|c|..."
    const eng::SpriteRenderer* slot = waiting->reqBox->requestMenu[0];
    ASSERT_TRUE(slot->sprite);
    EXPECT_EQ(slot->sprite->look, KanomjeenMenuLook(curry));
    // The curry's own number goes second, between the items that are the same for any curry. Two
    // frames after each press let the game handle it before the next one.
    for (int item : {7, curry, 8, 9, 10}) {
        Press(item);
        d.Frames(2);
    }
    // The codes must match first, because equal pictures would prove nothing if the plate held
    // another dish.
    ASSERT_EQ(Code(0), order);
    ASSERT_TRUE(Plate(0)->selfSprite->sprite);
    EXPECT_EQ(Plate(0)->selfSprite->sprite->look, slot->sprite->look);
}

}  // namespace kj

namespace fixture {

// Adds nothing to the fixture; it gives the picture tests a suite name of their own.
class PictureMoodTest : public CustomerFixture {};

// Serves a wrong dish to a waiting customer, then checks the reaction's face by its path, its
// glyphs, its size and the absence of words on the model. The second half goes through the models'
// state pictures without a customer.
TEST_F(PictureMoodTest, AWrongDishShowsACryingFaceAndNoWords) {
    Load(Config{1});
    const int slot = SendAndWait({"Dish|A"});
    CustomerAnim* anim = Place(slot)->customerAnim.get();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(ShownLabels(Place(slot)->customerObj.get()).empty());
    Serve("Dish|B", slot);  // a dish of the stage nobody here ordered
    ASSERT_TRUE(anim->emoObj);
    const auto* face = anim->emoObj->GetComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(face && face->sprite);
    const std::string& path = face->sprite->path;
    // The served reaction must be an "_a" picture. The "_b" pictures loaded below are the happy
    // ones it is compared with.
    ASSERT_EQ(path.substr(path.size() - 2), "_a");
    // Without this check an empty glyph list would pass the comparison below, as it differs from a
    // happy face while drawing nothing.
    ASSERT_FALSE(face->sprite->look.glyphs.empty());
    for (const char* happy : {"Emotion/Sprite/Emo0_b", "Emotion/Sprite/Emo1_b"})
        EXPECT_NE(face->sprite->look.glyphs, LookOf(happy).glyphs);
    // The reaction's face is drawn in front of the head it covers.
    const eng::Vec2 faceSize = face->DrawSize();
    EXPECT_GE(faceSize.y, 0.9f);
    EXPECT_TRUE(ShownLabels(Place(slot)->customerObj.get()).empty());
    // No model says who it is or how it feels in words, whichever comes.
    for (const std::string& model : CustomerModelPaths())
        for (const char* state : {"idle", "walk", "angry", "order", "accept_order", "finish"}) {
            eng::SpritePtr s = eng::Resources::LoadSprite(model + "/" + state);
            ASSERT_TRUE(s);
            // A label may stay on the sprite as long as its look does not draw it.
            EXPECT_TRUE(s->label.empty() || !s->look.showLabel) << s->path << ": " << s->label;
        }
    EXPECT_NE(LookOf("Customer/Korea_0/angry"), LookOf("Customer/Korea_0/idle"));
}

// The picture of the money and the collider that takes the tap belong to different objects, so
// moving or resizing one without the other breaks this test.
TEST_F(PictureMoodTest, TheMoneyTakesTheTapWhereItIsDrawn) {
    Load(Config{1});
    const int slot = SendAndWait({"Dish|A"});
    Serve("Dish|A", slot);
    RequestBoxControl* bubble = Place(slot)->reqBox;
    ASSERT_TRUE(bubble->moneyGroup->activeSelf());
    const auto* money = bubble->moneyGroup->GetComponent<eng::SpriteRenderer>();
    const eng::Vec3 at = money->transform().position();
    // Half the drawn size reaches from the centre to an edge. The probes stop at 80 percent of
    // that: for a picture 1 unit wide they lie 0.4 to the left and right of the centre, clear of
    // the border.
    const eng::Vec2 half = money->DrawSize() * 0.5f;
    auto* getter = Place(slot)->itemGetter->gameObject()->GetComponent<eng::Collider2D>();
    for (eng::Vec2 p : {eng::Vec2{at.x, at.y}, eng::Vec2{at.x - half.x * 0.8f, at.y - half.y * 0.8f},
                        eng::Vec2{at.x + half.x * 0.8f, at.y + half.y * 0.8f}})
        EXPECT_TRUE(getter->OverlapPoint(p)) << p.x << ", " << p.y;
    driver.TapAt({at.x, at.y});
    EXPECT_EQ(gp->money, 6);  // one coin plus the dish's five
    // Taking the money also ends the visit, so the slot no longer holds a customer.
    EXPECT_FALSE(Place(slot)->customerObj);
}

}  // namespace fixture

namespace {

// Pictures whose placeholder would otherwise write a word of ours in one language only: they
// draw a picture and no word, in either language.
TEST(PlaceholderWordsTest, PicturesWithoutAWordOfTheirOwn) {
    testglobals::SavedSettings saved;
    for (const char* lang : {"TH", "EN"}) {
        GlobalSettings::SetLang(lang);
        // Registration follows SetLang in each round, so that pictures whose words depend on the
        // language are set up for the one under test.
        RegisterAllScenes();
        RegisterPictureLooks();
        // The list comes to 83 paths: 3 single pictures, 10 upgrade icons, and 3 loading pictures
        // and 4 trophies for each of 10 stalls.
        std::vector<std::string> paths = {"Login/Logo", "Store/buyButton", "SelectTutorial/MissionTH"};
        for (int i = 0; i < 10; ++i) paths.push_back("upgradeIcon/" + std::to_string(i));
        for (int s = 0; s < 10; ++s) {
            for (int n = 0; n < 3; ++n) paths.push_back("Loading/" + std::to_string(s) + "/" + std::to_string(n));
            for (int k = 0; k < 4; ++k) paths.push_back("Trophy/" + std::to_string(s) + "/" + std::to_string(k));
        }
        for (const std::string& p : paths) {
            eng::SpritePtr s = eng::Resources::LoadSprite(p);
            ASSERT_TRUE(s) << p;
            EXPECT_TRUE(s->label.empty() || !s->look.showLabel) << lang << " " << p << ": " << s->label;
        }
    }
    RegisterAllScenes();
}

// The map's nameplates and the stall shop's place pictures name the place in the player's
// language, the one chosen when the map loads.
TEST(PlaceholderWordsTest, PlaceNamesFollowTheLanguage) {
    testglobals::SavedSettings saved;
    for (const char* lang : {"TH", "EN"}) {
        GlobalSettings::SetLang(lang);
        // The language must be set before this call, because the names are put on the pictures
        // here. Calling it again in the second round must replace the first round's labels.
        mapparts::RegisterPlaceNames();
        const std::vector<std::string> names = GameData::GetPlaceName();
        for (int p = 0; p < 10; ++p)
            for (const char* picture : {"Map/nameplate/", "Map/nameplate_lock/", "Map/buildingIcon/"}) {
                eng::SpritePtr s = eng::Resources::LoadSprite(picture + std::to_string(p));
                ASSERT_TRUE(s);
                // A Thai label is expected in the form SetThai gives it, not as GameData returns
                // it; an English one is compared unchanged.
                const std::string want = std::string(lang) == "TH" ? UtilityScript::SetThai(names[static_cast<size_t>(p)]) : names[static_cast<size_t>(p)];
                EXPECT_EQ(s->label, want) << lang << " " << picture << p;
            }
    }
}

}  // namespace

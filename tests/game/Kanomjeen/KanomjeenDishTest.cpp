// The shelf and the plates: which plate a pressed shelf item reaches, the codes and pictures it
// leaves, the cancel shake, lifting and binning plates.
#include "KanomjeenFixture.h"

#include "engine/core/tween.h"
#include "game/Gameplay/ItemCode.h"
#include "game/Gameplay/StallDef.h"

namespace {

using namespace kj;

// Adds nothing; the type gives these tests their own suite name.
struct KanomjeenDishTest : KanomjeenTest {};

// The second field is the step the plate has reached and the third the curry's index: step 2 has
// curry on the noodles, step 3 below has vegetables as well.
const std::string kGreen2 = "Dish|2|0|greenCurry";
const std::string kGreen3 = "Dish|3|0|greenCurry|vegetable";

TEST_F(KanomjeenDishTest, ShelfPressesAdvanceThePlatesInPlateOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> start;  // plate codes before the presses
        std::vector<int> presses;        // shelf items
        std::vector<std::string> end;
        // How many presses found no plate to change, measured by the Cancel sounds played.
        int cancels;
    };
    // Items 0 to 6 are the curries, 7 noodles, 8 vegetables, 9 chili and 10 egg. Presses 7, 0, 8,
    // 10, 9 take plate 0 through steps 1, 2, 3, 4 with egg and 5 with Done. A press goes to the
    // first plate in order that can use the item, not to the one touched last.
    const std::vector<Case> cases = {
        {"curry, vegetables and toppings need a plate that is ready", {kEmpty, kEmpty, kEmpty}, {0, 8, 9, 10},
         {kEmpty, kEmpty, kEmpty}, 4},
        {"rice noodles fill plate 0, 1, 2, then cancel", {kEmpty, kEmpty, kEmpty}, {7, 7, 7, 7},
         {"Dish|1|-1|noodle", "Dish|1|-1|noodle", "Dish|1|-1|noodle"}, 1},
        {"a whole dish on plate 0, egg first", {kEmpty, kEmpty, kEmpty}, {7, 0, 8, 10, 9},
         {"Dish|5|0|greenCurry|Done", kEmpty, kEmpty}, 0},
        {"the same dish, chilies first", {kEmpty, kEmpty, kEmpty}, {7, 0, 8, 9, 10},
         {"Dish|5|0|greenCurry|Done", kEmpty, kEmpty}, 0},
        {"curry to the plate with noodles, vegetables to the plate with curry", {kGreen2, "Dish|1|-1|noodle", kEmpty},
         {1, 8}, {kGreen3, "Dish|2|1|namPrik", kEmpty}, 0},
        {"a topping passes over a plate that has it", {"Dish|4|0|greenCurry|egg", "Dish|3|6|namyaPaktai|vegetable", kEmpty},
         {10}, {"Dish|4|0|greenCurry|egg", "Dish|4|6|namyaPaktai|egg", kEmpty}, 0},
        {"the other topping finishes it", {"Dish|4|0|greenCurry|egg", "Dish|3|6|namyaPaktai|vegetable", kEmpty},
         {9}, {"Dish|5|0|greenCurry|Done", "Dish|3|6|namyaPaktai|vegetable", kEmpty}, 0},
        {"the same topping again with no other plate cancels", {"Dish|4|3|namyaKati|chili", kEmpty, kEmpty}, {9},
         {"Dish|4|3|namyaKati|chili", kEmpty, kEmpty}, 1},
        {"a finished plate takes nothing", {"Dish|5|2|saoNam|Done", kEmpty, kEmpty}, {2, 8, 9, 10},
         {"Dish|5|2|saoNam|Done", kEmpty, kEmpty}, 4},
        {"curries of later menus", {"Dish|1|-1|noodle", "Dish|1|-1|noodle", kEmpty}, {5, 6, 8, 8},
         {"Dish|3|5|namyaPah|vegetable", "Dish|3|6|namyaPaktai|vegetable", kEmpty}, 0},
    };
    // The scene is opened once for all the cases. Stage 4 is used because it has the later curries
    // 5 and 6 as well.
    OpenPlaying(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Overwrites what the previous case left. Only the code is set, so this test does not look
        // at the pictures.
        for (int i = 0; i < 3; ++i) Plate(i)->selfText = c.start[static_cast<size_t>(i)];
        // Lets a shake from the previous case run out, then the sounds so far are taken away so
        // that only this case's cancels are counted.
        d.Seconds(0.3f);
        d.TakeSounds();
        for (int item : c.presses) {
            Press(item);
            d.Seconds(0.25f);  // past the shake, so each cancel shakes
        }
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Code(i), c.end[static_cast<size_t>(i)]) << "plate " << i;
        EXPECT_EQ(CountSound(d.TakeSounds(), "Cancel"), c.cancels);
    }
}

TEST_F(KanomjeenDishTest, PlatePicturesFollowTheSteps) {
    OpenPlaying(4);
    // Fetches the renderer anew at each use, so the checks after a press read its current state.
    auto food = [&] { return Plate(0)->selfSprite; };
    EXPECT_FALSE(food()->enabled());
    // The first digit of a numbered picture is the curry and the second its state: 0 curry alone,
    // 1 vegetables, 2 chili, 4 finished. So 62 is curry 6 with chili.
    const std::vector<std::pair<int, std::string>> steps = {
        {7, "Kanomjeen/Dish/noodle"}, {6, "Kanomjeen/Dish/60"}, {8, "Kanomjeen/Dish/61"},
        {9, "Kanomjeen/Dish/62"},     {10, "Kanomjeen/Dish/64"},
    };
    for (const auto& [item, picture] : steps) {
        Press(item);
        ASSERT_TRUE(food()->enabled());
        ASSERT_TRUE(food()->sprite);
        EXPECT_EQ(food()->sprite->path, picture);
    }
    EXPECT_EQ(Code(0), "Dish|5|6|namyaPaktai|Done");
    // The egg first shows the egg picture.
    Plate(1)->selfText = kGreen3;
    // Plate 0 is finished and cannot take the egg, so the press reaches plate 1. State 3 is egg
    // without chili, which gives 03 for curry 0.
    Press(10);
    EXPECT_EQ(Plate(1)->selfSprite->sprite->path, "Kanomjeen/Dish/03");
}

TEST_F(KanomjeenDishTest, RepeatedCancelsPlayEachTimeButShakeOnce) {
    OpenPlaying(4);
    eng::GameObject* pic = ctrl->kanomjeenPicker->GetIngreObj(8);
    ASSERT_NE(pic, nullptr);
    // The plates are empty, so vegetables have nowhere to go and the press cancels.
    Press(8);
    EXPECT_TRUE(eng::TweenIsTweening(pic));
    Press(8);  // within the 0.1 s shake
    EXPECT_EQ(CountSound(d.TakeSounds(), "Cancel"), 2);
    // The second press adds a sound but no second entry, because the item is still listed as
    // shaking.
    EXPECT_EQ(ctrl->kanomjeenDish->animItems.size(), 1u);
    d.Seconds(0.2f);
    // The entry has to go once the shake ends, or this item could not shake again.
    EXPECT_TRUE(ctrl->kanomjeenDish->animItems.empty());
    EXPECT_FALSE(eng::TweenIsTweening(pic));
    // Compared exactly: the shake must leave the scale at 1 with no remainder that could build up
    // over many cancels.
    EXPECT_EQ(pic->transform().localScale(), (eng::Vec3{1, 1, 1}));
}

TEST_F(KanomjeenDishTest, StagesOpenOnlyTheirCurries) {
    Open(3);
    d.Seconds(0.4f);
    auto* picker = ctrl->kanomjeenPicker;
    for (int k = 0; k < 11; ++k) {
        SCOPED_TRACE(k);
        // Stage 3 lacks curries 5 and 6; noodles, vegetables and both toppings are open.
        const bool open = k != 5 && k != 6;
        // A locked item has its collider switched off, besides showing the picture named "locked"
        // plus its number.
        EXPECT_EQ(picker->allItem[static_cast<size_t>(k)]->GetComponent<eng::Collider2D>()->enabled(), open);
        const auto* sprite = picker->GetIngreObj(k)->GetComponent<eng::SpriteRenderer>()->sprite.get();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->path, open ? "Kanomjeen/Shelf/" + std::to_string(k) : "Kanomjeen/Shelf/locked" + std::to_string(k));
    }
}

TEST_F(KanomjeenDishTest, EmptyPlatesStayPutUnfinishedOnesCanBeBinned) {
    OpenPlaying(4);
    // Marks the current end of the log, so an older line with the same text cannot satisfy the
    // search below.
    const size_t mark = d.LogMark();
    d.DragWorld(PlatePos(1), kBinPos, 8);
    d.Frame();
    EXPECT_EQ(Code(1), kEmpty);
    // Shows that the drag left nothing in the controller's hand.
    EXPECT_TRUE(gc->CheckPickable());
    bool logged = false;
    for (const auto& l : d.LogSince(mark)) logged = logged || l == "Nothing to pick on dish";
    EXPECT_TRUE(logged);

    Press(7);  // plate 0: noodles
    // Taken after the press and before the drag, so the difference comes from binning alone.
    const int before = gc->score;
    d.DragWorld(PlatePos(0), kBinPos, 8);
    d.Frame();
    EXPECT_EQ(Code(0), kEmpty);
    EXPECT_FALSE(Plate(0)->selfSprite->enabled());
    // Binning this plate costs 100 points but the score stops at 0: 250 would become 150, and 40
    // would become 0.
    EXPECT_EQ(gc->score, std::max(0, before - 100));
    const eng::Vec3 home = Plate(0)->transform().position();
    // The plate must be back at its own place, since later presses and drags look for it there.
    EXPECT_NEAR(home.x, PlatePos(0).x, 1e-4f);
    EXPECT_NEAR(home.y, PlatePos(0).y, 1e-4f);
}

TEST_F(KanomjeenDishTest, APlateReleasedOverNothingOrAnotherPlateGoesHome) {
    OpenPlaying(4);
    // Noodles, curry 0, vegetables, chili and egg make a finished dish on plate 0.
    for (int item : {7, 0, 8, 9, 10}) Press(item);
    ASSERT_EQ(Code(0), "Dish|5|0|greenCurry|Done");
    // The targets are an empty spot, another plate and a shelf item. The same plate is dragged
    // each time, so a failed return would also upset the next round.
    for (Vec2 to : {Vec2{0, 4.0f}, PlatePos(2), ShelfPos(3)}) {
        d.DragWorld(PlatePos(0), to, 8);
        d.Frame();
        EXPECT_TRUE(gc->CheckPickable());
        EXPECT_EQ(Code(0), "Dish|5|0|greenCurry|Done");
        EXPECT_EQ(Code(2), kEmpty);
        const eng::Vec3 at = Plate(0)->transform().position();
        EXPECT_NEAR(at.x, PlatePos(0).x, 1e-4f);
        EXPECT_NEAR(at.y, PlatePos(0).y, 1e-4f);
    }
}

}  // namespace

namespace {

// Needs no scene, as it only builds and parses texts.
TEST(KanomjeenCodesTest, EveryPlateAndMenuCodeRoundTripsByteForByte) {
    std::vector<std::string> codes = {KanomjeenDish::EmptyCode(), KanomjeenDish::NoodleCode()};
    const StallDef& def = KanomjeenDef();
    // Each curry adds five codes in step order: curry, vegetables, chili, egg, done. With the two
    // in front that makes 37, and the fixed positions checked further down depend on this order.
    for (int c = 0; c < 7; ++c) {
        const std::string i = std::to_string(c);
        const std::string curry = KanomjeenDish::CurryName(def.ingredients[static_cast<size_t>(c)].code);
        codes.push_back(KanomjeenDish::CurryCode(i, curry));
        codes.push_back(KanomjeenDish::VegetableCode(i, curry));
        for (int t : {9, 10})
            codes.push_back(KanomjeenDish::ToppingCode(i, curry, KanomjeenDish::ToppingName(def.ingredients[static_cast<size_t>(t)].code)));
        codes.push_back(KanomjeenDish::DoneCode(i, curry));
        // The code just added is the finished one, which must equal the menu's code or a finished
        // plate would not match the order.
        EXPECT_EQ(def.menus[static_cast<size_t>(c)].code, codes.back());
    }
    for (const std::string& code : codes) {
        EXPECT_EQ(ItemCode::Parse(code).Text(), code);
        // Two ways of reading the step must agree: "Dish|3|0|greenCurry|vegetable" gives 3 from
        // both.
        EXPECT_EQ(KanomjeenDish::DishStep(code), ItemCode::Parse(code).IntField(1));
    }
    // The texts customers, the bin and the lesson compare.
    EXPECT_EQ(codes[0], "Dish|0|-1|Empty");
    EXPECT_EQ(codes[1], "Dish|1|-1|noodle");
    EXPECT_EQ(codes[2], "Dish|2|0|greenCurry");
    EXPECT_EQ(codes[3], "Dish|3|0|greenCurry|vegetable");
    EXPECT_EQ(codes[4], "Dish|4|0|greenCurry|chili");
    EXPECT_EQ(codes[5], "Dish|4|0|greenCurry|egg");
    EXPECT_EQ(codes.back(), "Dish|5|6|namyaPaktai|Done");
    const std::vector<std::string> menus = {"Dish|5|0|greenCurry|Done", "Dish|5|1|namPrik|Done",   "Dish|5|2|saoNam|Done",
                                            "Dish|5|3|namyaKati|Done",  "Dish|5|4|namNgau|Done",   "Dish|5|5|namyaPah|Done",
                                            "Dish|5|6|namyaPaktai|Done"};
    // Literal texts are compared as well, because the check in the loop would still pass if the
    // builders and the menu table changed together.
    for (size_t m = 0; m < menus.size(); ++m) EXPECT_EQ(def.menus[m].code, menus[m]);
}

}  // namespace

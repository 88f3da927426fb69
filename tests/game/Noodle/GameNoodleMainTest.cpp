// The stall controller's hand-over and orders, and the plates.
#include "NoodleFixture.h"

#include <set>

#include "game/Gameplay/GameCustomer.h"
#include "game/Main/PictureLooks.h"

namespace {

using namespace nd;

TEST_F(NoodleTest, TheStageHandsOverItsMenusInTableOrder) {
    Open(1);
    d.Seconds(0.5f);
    // The three lists run in parallel: entry i of allScore and allCoin belongs to the dish at
    // entry i of allMenu.
    EXPECT_EQ(gc->allMenu, (std::vector<std::string>{"Dish|DumplingNoodle", "Dish|MiiClearSoup", "Dish|LekDuckNoodle"}));
    EXPECT_EQ(gc->allScore, (std::vector<int>{50, 50, 50}));
    EXPECT_EQ(gc->allCoin, (std::vector<int>{40, 40, 40}));
    EXPECT_EQ(ctrl->featRange, 4);
    // Pictures are loaded for all seven dishes although this stage serves three, so a sprite's
    // index stays the menu's number at any stage.
    ASSERT_EQ(ctrl->allSprite.size(), 7u);
    EXPECT_EQ(ctrl->allSprite[6]->path, "Noodle/requestMenu/6");
    // This value arrives later than the lists, hence the separate wait of up to 8 seconds.
    ASSERT_TRUE(d.RunUntil([&] { return gc->comboTime == 15; }, 8));
}

TEST_F(NoodleTest, OrdersDrawFeaturedMenusFirstAndOnlyFromTheStagesList) {
    struct Case {
        int stage;
        std::string first;  // "" : no featured dish
        std::vector<std::string> served;
    };
    const std::vector<std::string> all = {"Dish|DumplingNoodle", "Dish|LekDuckNoodle", "Dish|MiiClearSoup",
                                          "Dish|GuayjubThickSoup", "Dish|Yentafo", "Dish|LekTomYum", "Dish|YaiNamtok"};
    // The cases cover a short list without a featured dish, a short list with one, and the full
    // list with and without one.
    for (const Case& c : {Case{0, "", {"Dish|DumplingNoodle", "Dish|MiiClearSoup"}},
                          Case{1, "Dish|LekDuckNoodle", {"Dish|DumplingNoodle", "Dish|MiiClearSoup", "Dish|LekDuckNoodle"}},
                          Case{5, "Dish|YaiNamtok", all}, Case{7, "", all}}) {
        SCOPED_TRACE(c.stage);
        Open(c.stage);
        d.Seconds(0.5f);
        // Has to be the first request after Open, because the featured dish is expected in the
        // opening order.
        const MenuData first = ctrl->CreateRequestMenu(1);
        ASSERT_EQ(first.menuName.size(), 1u);
        if (!c.first.empty()) {
            EXPECT_EQ(first.menuName[0], c.first);
        }
        std::set<std::string> seen;
        // Draws are random, so many are made to let each listed dish turn up. Comparing whole sets
        // then fails both on a dish that never comes and on one the stage does not serve.
        for (int i = 0; i < 200; ++i)
            for (const auto& m : ctrl->CreateRequestMenu(3).menuName) seen.insert(m);
        EXPECT_EQ(seen, std::set<std::string>(c.served.begin(), c.served.end()));
    }
}

struct NoodlePlateTest : NoodleTest {
    void SetUp() override {
        NoodleTest::SetUp();
        // Stage 5 serves all seven dishes, so any recipe can be made and plated.
        OpenPlaying(5);
        gc->noCustomerRun = gc->noFalseDish = false;
    }
    void Make(int menu) {
        // MakingOf splits the recipe by ingredient number into pot, toppings and soup. The soup
        // goes in last, as in NoodleHands; after it the bowl carries the dish's code instead of
        // "Prepare".
        const Making mk = MakingOf(menu);
        Blanch(mk.pot);
        for (int t : mk.toppings) DragOnBowl(t);
        DragOnBowl(mk.soup);
    }
};

TEST_F(NoodlePlateTest, AClosedBowlBecomesTheMenuCodeOnAPlate) {
    Make(6);
    ASSERT_EQ(Bowl(), "YaiNamtok");
    d.DragWorld(kBowlPos, PlatePos(1));
    d.Frame();
    // The plate's text is "Dish|" followed by the bowl's code, and the bowl goes back to "Bowl",
    // ready for the next dish.
    EXPECT_EQ(Plate(1)->selfText, "Dish|YaiNamtok");
    EXPECT_TRUE(Plate(1)->selfSprite->enabled());
    EXPECT_EQ(Plate(1)->selfSprite->sprite, ctrl->allSprite[6]);  // the order's picture
    EXPECT_EQ(Bowl(), "Bowl");
    EXPECT_FALSE(st->bowlDone->enabled());
    // A second bowl on the taken plate goes back, and so does a plate dropped on a plate.
    Make(0);
    d.DragWorld(kBowlPos, PlatePos(1));
    d.Frames(2);
    EXPECT_EQ(Bowl(), "DumplingNoodle");
    EXPECT_EQ(Plate(1)->selfText, "Dish|YaiNamtok");
    d.DragWorld(PlatePos(1), PlatePos(2));
    d.Frames(2);
    EXPECT_EQ(Plate(1)->selfText, "Dish|YaiNamtok");
    EXPECT_EQ(Plate(2)->selfText, "Dish");
    // The refused plate must also return to its own spot, not just keep its dish.
    EXPECT_NEAR(Plate(1)->transform().position().x, PlatePos(1).x, 1e-4f);
}

TEST_F(NoodlePlateTest, AnOpenBowlIsRefusedAndAnEmptyPlateLiftsNothing) {
    // Without toppings and soup the bowl stays at "Prepare", which no plate accepts.
    Blanch({0, 4, 6});
    d.DragWorld(kBowlPos, PlatePos(0));
    d.Frames(2);
    EXPECT_EQ(Bowl(), "Prepare");
    EXPECT_EQ(Plate(0)->selfText, "Dish");
    // After the refusal nothing may remain held, or the next pick would be blocked.
    EXPECT_TRUE(gc->CheckPickable());
    const size_t mark = d.LogMark();
    d.TapAt(PlatePos(2));
    EXPECT_TRUE(Logged("Nothing to pick on dish", mark));
}

TEST_F(NoodlePlateTest, FailedAndLuckyBowlsArePlatedAsTheWildAndSpecialDishes) {
    for (uint32_t roll : {50u, 0u}) {
        // Fixes each random draw to one value: 50 gives the failed bowl for plate 0, and 0 the
        // lucky one for plate 2. The roll is captured by value because the source stays installed
        // after this pass of the loop.
        eng::Random::SetSource([roll] { return roll; });
        Blanch({0, 3, 4});
        d.DragWorld(kBowlPos, PlatePos(roll == 0 ? 2 : 0));
        d.Frame();
    }
    EXPECT_EQ(Plate(0)->selfText, "Dish|Mour");
    EXPECT_EQ(Plate(2)->selfText, "Dish|Special");
    EXPECT_TRUE(gc->ContainsWild(Plate(0)->selfText));
    EXPECT_TRUE(gc->ContainsSpecial(Plate(2)->selfText));
    // Binned, a plate is empty again and back home.
    d.DragWorld(PlatePos(0), kBinPos);
    d.Frame();
    EXPECT_EQ(Plate(0)->selfText, "Dish");
    EXPECT_FALSE(Plate(0)->selfSprite->enabled());
}

}  // namespace

namespace {

// A dish looks the same in the order bubble, on the plate (the same sprite, see above) and in
// the recipe book, whose order differs from the menus'.
TEST_F(NoodleTest, EachBowlLooksTheSameInTheBubbleAndInTheBook) {
    // Must come before the sprites are loaded, as the looks compared below come with them.
    RegisterPictureLooks();
    Open(9);
    d.Seconds(0.5f);
    const StallDef& def = NoodleDef();
    const std::vector<const MenuDef*> book = def.Book();
    ASSERT_EQ(book.size(), 7u);
    std::set<std::string> seen;
    for (size_t k = 0; k < book.size(); ++k) {
        // Book entries point into def.menus, so subtracting its start gives the menu's index. k is
        // the position in the book and m the menu's number; the two orders differ.
        const int m = static_cast<int>(book[k] - def.menus.data());
        const eng::SpritePtr order = eng::Resources::LoadSprite(def.OrderPicture(m));
        const eng::SpritePtr inBook = eng::Resources::LoadSprite(def.BookFoodPicture(static_cast<int>(k)));
        ASSERT_TRUE(order && inBook);
        EXPECT_EQ(order->look, inBook->look) << def.menus[static_cast<size_t>(m)].en;
        EXPECT_FALSE(order->look.glyphs.empty());
        // The key joins the first glyph's text and the red part of the accent colour, so two bowls
        // may share one of them but not both.
        seen.insert(order->look.glyphs.front().text + std::to_string(order->look.accent.r));
    }
    EXPECT_EQ(seen.size(), 7u);  // no two bowls alike
}

}  // namespace

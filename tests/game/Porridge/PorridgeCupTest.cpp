// The cup: what each sequence of tray items dropped on it makes, what it refuses, and how a
// customer, the bin and the trays take it back; the trays that each stage opens.
#include <algorithm>

#include "PorridgeFixture.h"
#include "game/Porridge/PorridgeLooks.h"

namespace {

using namespace pc;

// Tray numbers are the common index here: the same n picks a tray in allItem, a child picture
// under insideCup and an ingredient in CheckAddIngre. A change to the numbering has to move all
// three together.
struct PorridgeCupTest : PorridgeTest {
    // Stage 2 opens every tray.
    void OpenAll() { OpenPlaying(2); }
    // Compares whole lines, so a search for "Cant put: 1" is not met by "Cant put: 10". Lines
    // logged before the mark are left out.
    bool Logged(const std::string& line, size_t mark) const {
        const auto lines = d.LogSince(mark);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Reads the child's own active flag, so a hidden parent would not turn the answer to false.
    bool Shows(int cup, int n) const {
        return Cup(cup)->insideCup->GetChild(n)->gameObject()->activeSelf();
    }
    // Takes n as a valid index without checking it; a caller that cannot rely on the list's length
    // has to test the size first.
    InteractListener* Tray(int n) const { return ctrl->picker->allItem[static_cast<size_t>(n)]; }
};

TEST_F(PorridgeCupTest, DropSequencesGiveTheirCodesStatesAndRefusals) {
    struct Case {
        std::vector<int> drops;
        std::string code;
        int state;
        // One entry per refusal, because the length of this list is compared with the number of
        // refusal lines in the log.
        std::vector<int> refused;  // logged as "Cant put: " + the tray number
        int done = -1;             // the finished picture shown, by menu index
    };
    // The rows show that a state outlives many drops: toppings leave kRiceBase as it is, and the
    // same four after rice finish the dish in either order. After congee, the first meat moves the
    // cup to kCongeeMeat, where a second meat is refused. A refusal does not spoil the cup: in the
    // last row the egg is turned away, yet the shrimp after it is taken.
    const std::vector<Case> cases = {
        {{}, "Cup|-", C::kEmpty, {}},
        {{C::Rice}, "Cup|Rice", C::kRiceBase, {}},
        {{C::Rice, C::Radish}, "Cup|-", C::kRiceBase, {}},
        {{C::Rice, C::Radish, C::Coriander, C::Fish, C::Soup}, "Cup|FishGruel", C::kRiceBase, {}, 1},
        {{C::Rice, C::Soup, C::Fish, C::Coriander, C::Radish}, "Cup|FishGruel", C::kRiceBase, {}, 1},
        {{C::Soup}, "Cup|-", C::kSoupBase, {}},
        {{C::Soup, C::GourdLeaves, C::MincedPork, C::BloodPudding, C::PorkOrgans}, "Cup|BloodSoup", C::kSoupBase, {}, 5},
        {{C::Congee}, "Cup|-", C::kCongeeBase, {}},
        {{C::Congee, C::Chicken, C::MincedPork}, "Cup|-", C::kCongeeMeat, {C::MincedPork}},
        {{C::Congee, C::Chicken, C::MincedPork, C::Ginger, C::Coriander, C::Egg}, "Cup|ChickenPorridge", C::kCongeeMeat,
         {C::MincedPork}, 3},
        {{C::Congee, C::MincedPork, C::Egg, C::Ginger, C::Coriander}, "Cup|PorkPorridge", C::kCongeeMeat, {}, 2},
        {{C::Congee, C::Shrimp, C::Coriander, C::Egg, C::Ginger}, "Cup|ShrimpPorridge", C::kCongeeMeat, {}, 4},
        // The same item twice, items out of turn, and a base where it no longer fits.
        {{C::Rice, C::Soup, C::Soup}, "Cup|-", C::kRiceBase, {C::Soup}},
        {{C::Rice, C::Rice}, "Cup|Rice", C::kRiceBase, {C::Rice}},
        {{C::Fish, C::Egg}, "Cup|-", C::kEmpty, {C::Fish, C::Egg}},
        {{C::Soup, C::Rice, C::Ginger}, "Cup|-", C::kSoupBase, {C::Rice, C::Ginger}},
        {{C::Congee, C::Egg, C::Shrimp}, "Cup|-", C::kCongeeMeat, {C::Egg}},
    };
    OpenAll();
    for (const Case& c : cases) {
        std::string name;
        for (int n : c.drops) name += std::to_string(n) + " ";
        SCOPED_TRACE("drops " + name);
        // All rows share cup 0 in one opened stage, so it has to be emptied first or the last
        // row's dish would carry over. The mark comes after this, which keeps anything logged by
        // the cleaning out of the refusal count.
        Cup(0)->CleanCup(Cup(0)->cup);
        const size_t mark = d.LogMark();
        for (int n : c.drops) Put(n);
        EXPECT_EQ(Code(0), c.code);
        EXPECT_EQ(Cup(0)->curMenu, c.state);
        // This proves that the expected refusals happened, and the count below proves that there
        // were no others. Both are needed, since a search for a line cannot tell one occurrence
        // from two.
        for (int n : c.refused) EXPECT_TRUE(Logged("Cant put: " + std::to_string(n), mark)) << n;
        size_t refusals = 0;
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a prefix test.
        for (const auto& l : d.LogSince(mark)) refusals += l.rfind("Cant put: ", 0) == 0 ? 1 : 0;
        EXPECT_EQ(refusals, c.refused.size());
        // What was taken shows in the cup until the dish is finished; then the dish's picture shows.
        for (int n = 0; n < C::TrayCount; ++n) {
            const auto times = [n](const std::vector<int>& v) { return std::count(v.begin(), v.end(), n); };
            // An item is in the cup when it was dropped more often than refused. Rice, Soup, Soup
            // with one Soup refused gives 2 > 1, so Soup is in; Congee, Chicken, MincedPork with
            // the pork refused gives 1 > 1, so the pork is not.
            const bool in = times(c.drops) > times(c.refused);
            EXPECT_EQ(Cup(0)->CheckAddIngre(n), in) << n;
            // Finishing hides the ingredient pictures but does not clear the record of what was
            // added, so CheckAddIngre stays true while Shows turns false.
            EXPECT_EQ(Shows(0, n), in && c.done < 0) << n;
        }
        EXPECT_EQ(Cup(0)->cupDone->enabled(), c.done >= 0);
        if (c.done >= 0) {
            EXPECT_EQ(Cup(0)->cupDone->sprite, Cup(0)->foodDone[static_cast<size_t>(c.done)]);
        }
        // Every tray item went back to its tray.
        for (int n : c.drops) EXPECT_EQ(Tray(n)->transform().position(), Tray(n)->originPos) << n;
        EXPECT_FALSE(gc->objPicking);
    }
}

TEST_F(PorridgeCupTest, AFinishedCupRefusesEverythingSilently) {
    OpenAll();
    for (int n : {C::Rice, C::Radish, C::Coriander, C::Fish, C::Soup}) Put(n);
    ASSERT_EQ(Code(0), "Cup|FishGruel");
    // With nothing left to listen for, the next drop causes neither a refusal line nor a pick
    // line, unlike a wrong item on an unfinished cup, which logs "Cant put: ".
    EXPECT_TRUE(Cup(0)->listenIngre.empty());
    const size_t mark = d.LogMark();
    Put(C::Egg);
    EXPECT_EQ(Code(0), "Cup|FishGruel");
    // The 10 here and in the next line is the tray number of C::Egg as it appears in the log; keep
    // it in step with that constant.
    EXPECT_FALSE(Logged("Cant put: 10", mark));
    EXPECT_FALSE(Logged("Pickitem = 10", mark));
    EXPECT_EQ(Tray(C::Egg)->transform().position(), Tray(C::Egg)->originPos);
}

TEST_F(PorridgeCupTest, AnEmptyCupCannotBeLiftedAndOthersGoHomeWhenLetGo) {
    OpenAll();
    size_t mark = d.LogMark();
    d.DragWorld(CupPos(0), PlacePos(0), 8);
    // The drop is handled in the frame after the drag, so without this step the checks would read
    // the cup too early.
    d.Frame();
    EXPECT_TRUE(Logged("Nothing to pick on dish", mark));
    EXPECT_EQ(Cup(0)->cup->transform().position(), Cup(0)->cup->originPos);

    // A started cup can be lifted; let go over nothing or over another cup, it comes home as it was.
    Put(C::Congee, 0);
    // A different base in the second cup makes any mixing visible: after a drop of one on the
    // other, both states must be unchanged.
    Put(C::Soup, 1);
    for (Vec2 to : {Vec2{0, 4.5f}, CupPos(1)}) {
        // Marked afresh for each drag, because the empty cup's drag above has already logged the
        // line that must now be absent.
        mark = d.LogMark();
        d.DragWorld(CupPos(0), to, 8);
        d.Frame();
        EXPECT_FALSE(Logged("Nothing to pick on dish", mark));
        EXPECT_FALSE(gc->objPicking);
        EXPECT_EQ(Cup(0)->cup->transform().position(), Cup(0)->cup->originPos);
        EXPECT_EQ(Cup(0)->curMenu, C::kCongeeBase);
        EXPECT_EQ(Cup(1)->curMenu, C::kSoupBase);
    }
}

TEST_F(PorridgeCupTest, TheBinEmptiesACupAndSendsATrayItemHome) {
    OpenAll();
    // Sets a known balance for the bin to draw on: throwing away the cup of three items brings 150
    // to 50, and the fish then brings 50 to 0.
    gc->score = 150;
    for (int n : {C::Congee, C::Chicken, C::Egg}) Put(n);
    d.DragWorld(CupPos(0), kBinPos, 8);
    d.Frame();
    EXPECT_EQ(Code(0), "Cup|-");
    EXPECT_EQ(Cup(0)->curMenu, C::kEmpty);
    // Emptying must also restore what the cup listens for; a cleared cup with an old list would
    // refuse a new base.
    EXPECT_EQ(Cup(0)->listenIngre, PorridgeCup::AcceptList(C::kEmpty));
    for (int n = 0; n < C::TrayCount; ++n) {
        EXPECT_FALSE(Cup(0)->CheckAddIngre(n)) << n;
        EXPECT_FALSE(Shows(0, n)) << n;
    }
    EXPECT_FALSE(Cup(0)->cupDone->enabled());
    EXPECT_EQ(Cup(0)->cup->transform().position(), Cup(0)->cup->originPos);
    EXPECT_EQ(gc->score, 50);

    d.DragWorld(TrayPos(C::Fish), kBinPos, 8);
    d.Frame();
    EXPECT_EQ(Tray(C::Fish)->transform().position(), Tray(C::Fish)->originPos);
    EXPECT_EQ(gc->score, 0);
    // The tray is endless: the same item goes into a cup straight after.
    for (int n : {C::Rice, C::Fish}) Put(n);
    EXPECT_TRUE(Cup(0)->CheckAddIngre(C::Fish));
}

TEST_F(PorridgeCupTest, ACookieDroppedOnACupGoesBackAndLeavesTheCup) {
    Open(2);
    PlayerData::instance->cookies = 5;
    // The time condition stops the wait from ending at once if the blocker is not yet active
    // during the first second. The cookies are set before this wait, and the count at the end
    // expects the stage to hold all 5.
    ASSERT_TRUE(d.RunUntil([&] { return gc->blocker && !gc->blocker->activeSelf() && eng::Time::time() > 1; }, 8));
    Put(C::Congee);
    d.DragWorld(kCookiePos, CupPos(0), 8);
    d.Frame();
    EXPECT_FALSE(gc->objPicking);
    EXPECT_EQ(gc->cookiesItem->transform().position(), gc->cookiesItem->originPos);
    EXPECT_EQ(Cup(0)->curMenu, C::kCongeeBase);
    EXPECT_EQ(gc->curCookies, 5);
}

TEST_F(PorridgeCupTest, AServedCupIsEmptiedAndPaysItsMenu) {
    OpenAll();
    // Whoever comes first: make what they ask for.
    ASSERT_TRUE(d.RunUntil([&] {
        for (CustomerContoller* c : GameCustomer::instance->customer)
            if (c->hasMenu && c->itemGetter->selfCollider->enabled()) return true;
        return false;
    }, 10));
    CustomerContoller* place = nullptr;
    // There is no break, so if several places are ready the last one is used. The condition
    // repeats the one waited for above, including the enabled collider that the dish is to be
    // dropped on.
    for (CustomerContoller* c : GameCustomer::instance->customer)
        if (c->hasMenu && c->itemGetter->selfCollider->enabled()) place = c;
    const int m = PorridgeHands::MenuOfCode(place->reqMenu[0]);
    // Has to stop the test here, as a negative menu number would go on to the recipe lookup.
    ASSERT_GE(m, 0);
    for (int n : Recipes().at(m)) Put(n);
    // Checks the cooking apart from the serving: if the recipe gave another code, a refused dish
    // would say nothing about the customer.
    ASSERT_EQ(Code(0), place->reqMenu[0]);
    const eng::Vec3 at = place->itemGetter->transform().position();
    d.DragWorld(CupPos(0), {at.x, at.y}, 8);
    d.Frame();
    EXPECT_EQ(place->menuStatus[0], 0);
    EXPECT_EQ(Code(0), "Cup|-");
    EXPECT_EQ(Cup(0)->curMenu, C::kEmpty);
    EXPECT_EQ(Cup(0)->cup->transform().position(), Cup(0)->cup->originPos);
    EXPECT_GT(gc->score, 0);
}

TEST_F(PorridgeCupTest, EachStageOpensExactlyItsTrays) {
    struct Case {
        int stage;
        std::vector<int> open;
    };
    // Stage 0 leaves half of the 14 trays shut, stage 1 only 1 and 5, and stages 2 and 9 none.
    const std::vector<Case> cases = {
        {0, {2, 3, 6, 7, 8, 10, 12}},
        {1, {0, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}},
        {2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {9, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        Open(c.stage);
        d.Seconds(0.4f);
        // Tray indexes the list unchecked, so a wrong size must end the test before the loop.
        ASSERT_EQ(ctrl->picker->allItem.size(), static_cast<size_t>(C::TrayCount));
        const auto locked = eng::Resources::LoadSprite("Porridge/Tray/locked");
        for (int n = 0; n < C::TrayCount; ++n) {
            const bool open = std::find(c.open.begin(), c.open.end(), n) != c.open.end();
            EXPECT_EQ(Tray(n)->GetComponent<eng::Collider2D>()->enabled(), open) << n;
            EXPECT_EQ(Tray(n)->selfText, std::to_string(n));
            auto* pic = ctrl->picker->picGroup->GetChild(n)->gameObject()->GetComponent<eng::SpriteRenderer>();
            // Compares both ways: a shut tray must show the locked picture and an open one must
            // not. This relies on two loads of the same path comparing equal.
            EXPECT_EQ(pic->sprite == locked, !open) << n;
        }
    }
}

}  // namespace

namespace {

using namespace pc;

// EXPECT does not stop the test, so a missing picture yields the static empty look, and the caller
// still has something valid to compare.
const eng::PlaceholderLook& LookOf(const std::string& path) {
    static const eng::PlaceholderLook none;
    eng::SpritePtr s = eng::Resources::LoadSprite(path);
    EXPECT_TRUE(s) << path;
    return s ? s->look : none;
}

TEST_F(PorridgeTest, EachMenuHasOnePictureInTheBubbleInTheCupAndInTheBook) {
    Open(2, false, "EN");
    const StallDef& def = PorridgeDef();
    for (int m = 0; m < 6; ++m) {
        const eng::PlaceholderLook& menu = LookOf(def.OrderPicture(m));
        EXPECT_FALSE(menu.glyphs.empty()) << m;
        EXPECT_EQ(menu, PorridgeMenuLook(m)) << m;
        EXPECT_EQ(Cup(0)->foodDone[static_cast<size_t>(m)]->look, menu) << m;
        // Comparing with lower numbers alone covers each pair once: menu 2 is held against 0 and
        // 1, and menu 3 later against 2.
        for (int other = 0; other < m; ++other) EXPECT_NE(LookOf(def.OrderPicture(other)), menu) << m << " vs " << other;
    }
    // The book has its own order, so page k is compared with the menu that bookOrder names for it,
    // not with menu k.
    for (size_t k = 0; k < def.bookOrder.size(); ++k)
        EXPECT_EQ(LookOf(def.BookFoodPicture(static_cast<int>(k))), PorridgeMenuLook(def.bookOrder[k])) << k;
    // A tray, the item lifted from it, the same item in a cup and in the book look alike; trays differ.
    for (int n = 0; n < C::TrayCount; ++n) {
        const std::string k = std::to_string(n);
        // Only the glyphs are compared from here on, which leaves the rest of the look free to
        // differ between tray, item, cup and book.
        const auto& tray = LookOf("Porridge/Tray/" + k).glyphs;
        EXPECT_FALSE(tray.empty()) << n;
        for (const std::string& same : {"Porridge/Item/" + k, "Porridge/InCup/" + k, def.BookIngredientPicture(n)})
            EXPECT_EQ(LookOf(same).glyphs, tray) << same;
        for (int other = 0; other < n; ++other) EXPECT_NE(LookOf("Porridge/Tray/" + std::to_string(other)).glyphs, tray) << n;
    }
}

}  // namespace

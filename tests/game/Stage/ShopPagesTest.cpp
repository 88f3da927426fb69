// The stall shop's pages: the stalls not built yet in shop order, each page's price, the place's
// surcharge, and whether the purse pays for it.
#include "tests/game/Stage/MapFixture.h"

#include <algorithm>

#include "game/Main/GameData.h"
#include "game/Utility/UtilityScript.h"

using namespace map_test;

namespace {

// The map is opened on a free place, its buy plate is tapped, and the shop's pages are read back.
// The pages hold the stalls that have no place yet, in a fixed shop order that is not the numeric
// one. What must be paid is the page's stall price plus the surcharge of the place, and the buy
// button and the not-enough picture swap on that sum. The later tests walk the pages and go into
// the confirmation box and back, during which the shop keeps its page and its blocker.
const std::string kShopTitleTH = "ร\xEF\x9C\x86าน";

// The fixture does not open the map by itself: prices and pages depend on built stalls, coins and
// language, so a test sets those first and then calls OpenShopAt.
struct ShopPagesTest : MapTest {
    // Opens the map centred on a free place and taps its buy plate.
    void OpenShopAt(int place) {
        // The place is chosen before the map opens, so the map comes up centred on it and its
        // plate can be tapped without dragging.
        GlobalSettings::selPlace = place;
        Open();
        ASSERT_TRUE(Place(place)->isLocked);
        TapBuyPlate(place);
        d.Frames(8);
        ASSERT_EQ(shop->focusPlaceID, place);
    }
    bool CanBuy() const { return shop->purchaseBtn->gameObject()->activeSelf(); }
    bool ShortShown() const { return shop->localizeImg[1]->gameObject()->activeSelf(); }
};

TEST_F(ShopPagesTest, PagesAndPricesByBuiltStallsPlaceAndPurse) {
    const struct {
        const char* lang;
        // Pairs of stall and place, in that order: {7, 5} puts stall 7 on place 5. The place of
        // the case must stay free, or OpenShopAt stops at its check for a locked place.
        std::vector<std::pair<int, int>> built;
        int place;
        int coins;
        std::vector<int> pages;  // stall of each page
        const char* price;       // page 0
        const char* surcharge;
        bool canBuy;
    } cases[] = {
        {"EN", {}, 0, 500, {0, 1, 2, 7, 5, 4, 6, 3, 8, 9}, "500", "0", true},
        {"EN", {}, 0, 499, {0, 1, 2, 7, 5, 4, 6, 3, 8, 9}, "500", "0", false},
        {"TH", {}, 7, 2499, {0, 1, 2, 7, 5, 4, 6, 3, 8, 9}, "500", "2,000", false},
        {"TH", {}, 7, 2500, {0, 1, 2, 7, 5, 4, 6, 3, 8, 9}, "500", "2,000", true},
        {"EN", {{0, 2}, {7, 5}}, 1, 1999, {1, 2, 5, 4, 6, 3, 8, 9}, "1,000", "1,000", false},
        {"TH", {{0, 2}, {7, 5}}, 6, 1500, {1, 2, 5, 4, 6, 3, 8, 9}, "1,000", "500", true},
        {"EN", {{0, 0}, {1, 1}, {2, 2}, {7, 3}, {5, 4}, {4, 5}, {6, 6}, {3, 7}}, 9, 4999, {8, 9}, "4,000", "1,000", false},
    };
    for (const auto& c : cases) {
        const std::string at = std::string(c.lang) + " place " + std::to_string(c.place) + " coins " +
                               std::to_string(c.coins);
        // The cases share one profile, so stalls built by the case before are taken off the map
        // first.
        for (int s = 0; s < 10; ++s) pd->GetStageInfo(s).placeID = -1;
        Build(c.built);
        pd->coin = c.coins;
        GlobalSettings::SetLang(c.lang);
        OpenShopAt(c.place);
        EXPECT_EQ(shop->storeList, c.pages) << at;
        EXPECT_EQ(shop->maxPage, static_cast<int>(c.pages.size())) << at;
        EXPECT_EQ(shop->priceText->text, c.price) << at;
        EXPECT_EQ(shop->extraPriceText->text, c.surcharge) << at;
        // The edge is the exact sum: at place 7, 500 + 2,000 makes 2,500 coins enough and 2,499
        // too few. With stalls 0 and 7 built, page 0 is stall 1, and 1,000 + 1,000 is out of reach
        // for 1,999 coins.
        EXPECT_EQ(CanBuy(), c.canBuy) << at;
        EXPECT_EQ(ShortShown(), !c.canBuy) << at;
        const std::string name = GameData::GetGameName()[static_cast<size_t>(c.pages[0])];
        EXPECT_EQ(shop->storeName->text, std::string(c.lang) == "TH" ? kShopTitleTH + name : name) << at;
        ASSERT_NE(shop->storeImage->sprite, nullptr);
        EXPECT_EQ(shop->storeImage->sprite->path, "Store/" + std::to_string(c.pages[0])) << at;
        ASSERT_NE(shop->placeImage->sprite, nullptr);
        EXPECT_EQ(shop->placeImage->sprite->path, "Map/buildingIcon/" + std::to_string(c.place)) << at;
        // The dots of built stalls are hidden, the others kept in shop order.
        for (int k = 0; k < 10; ++k) {
            // A dot belongs to a position in the shop order, not to a page number. Stall 7 comes
            // fourth in that order, so building it hides dot 3 and the other dots keep their
            // places.
            const int stall = shop->storeStep[static_cast<size_t>(k)];
            const bool forSale = std::find(c.pages.begin(), c.pages.end(), stall) != c.pages.end();
            EXPECT_EQ(shop->dotsGroup->GetChild(k)->gameObject()->activeSelf(), forSale) << at << " dot " << k;
        }
        ResetGlobals();
    }
}

TEST_F(ShopPagesTest, PageButtonsWalkThePages) {
    GlobalSettings::SetLang("EN");
    // With the surcharge of 1,000 a 2,500 stall comes to 3,500 and can be paid, while a 4,000
    // stall comes to 5,000 and cannot.
    pd->coin = 4500;
    OpenShopAt(4);  // surcharge 1,000
    EXPECT_FALSE(shop->prevBtn->interactable);
    EXPECT_TRUE(shop->nextBtn->interactable);
    const struct {
        int stall;
        const char* price;
        bool canBuy;
    } pages[] = {{0, "500", true},     {1, "1,000", true},  {2, "2,000", true},  {7, "2,000", true},  {5, "2,500", true},
                 {4, "2,500", true},   {6, "2,500", true},  {3, "4,000", false}, {8, "4,000", false}, {9, "4,000", false}};
    for (int k = 0; k < 10; ++k) {
        if (k > 0) {
            ASSERT_TRUE(d.TapOn(kNext));
        }
        EXPECT_EQ(shop->curpage, k);
        EXPECT_EQ(shop->storeName->text, GameData::GetGameName()[static_cast<size_t>(pages[k].stall)]) << k;
        EXPECT_EQ(shop->priceText->text, pages[k].price) << k;
        EXPECT_EQ(CanBuy(), pages[k].canBuy) << k;
        // Exactly one dot is lit. Page and dot numbers agree here because no stall is built and so
        // no dot is hidden.
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(shop->dotList[static_cast<size_t>(j)]->sprite, shop->dotSprite[j == k ? 1 : 0]) << k << " " << j;
        EXPECT_EQ(shop->prevBtn->interactable, k != 0);
        EXPECT_EQ(shop->nextBtn->interactable, k != 9);
    }
    ASSERT_TRUE(d.TapOn(kPrev));
    EXPECT_EQ(shop->curpage, 8);
    // The English pictures replace the Thai ones.
    EXPECT_EQ(shop->localizeImg[0]->sprite->path, "Store/extraTag_EN");
    EXPECT_EQ(shop->localizeImg[1]->sprite->path, "Store/notEnough_EN");
}

// Nine stalls are built, so the single page is both the first and the last one.
TEST_F(ShopPagesTest, OneStallLeftDisablesBothPageButtons) {
    Build({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}});
    OpenShopAt(9);
    EXPECT_EQ(shop->storeList, std::vector<int>{9});
    EXPECT_FALSE(shop->prevBtn->interactable);
    EXPECT_FALSE(shop->nextBtn->interactable);
}

TEST_F(ShopPagesTest, CancelShowsTheSamePageAndCloseLowersTheBlock) {
    GlobalSettings::SetLang("EN");
    pd->coin = 3000;
    OpenShopAt(5);
    ASSERT_TRUE(d.TapOn(kNext));
    ASSERT_TRUE(d.TapOn(kNext));
    ASSERT_TRUE(d.TapOn(kPurchase));
    d.Frames(8);
    EXPECT_TRUE(box->isOpen);
    EXPECT_TRUE(box->hasChoice);
    EXPECT_EQ(box->header->text, GameData::GetGameName()[2]);
    // Two steps forward lead to stall 2 at 2,000 coins, and place 5 adds 500, so the box names the
    // total and not the price on the page.
    EXPECT_EQ(box->detailText->text, "Are you sure you want to open at Hua Lamphong?\nCost 2,500 coins.");
    EXPECT_TRUE(PanelHidden(shop->selfCanvas));
    // The shop is hidden behind the question but not closed: the blocker stays up until the close
    // button is pressed.
    EXPECT_TRUE(shop->blocker->activeSelf());

    ASSERT_TRUE(d.TapOn(kCancel));
    d.Frames(8);
    EXPECT_FALSE(box->isOpen);
    EXPECT_TRUE(PanelShown(shop->selfCanvas));
    EXPECT_EQ(shop->curpage, 2);
    EXPECT_TRUE(shop->blocker->activeSelf());
    EXPECT_EQ(pd->coin, 3000);

    ASSERT_TRUE(d.TapOn(kClose));
    d.Frames(8);
    EXPECT_FALSE(GlobalSettings::isBlock);
    EXPECT_FALSE(shop->blocker->activeSelf());
    EXPECT_TRUE(PanelHidden(shop->selfCanvas));
    EXPECT_EQ(shop->focusPlaceID, -1);
    // Back on the map, which still works.
    Drag(-0.6f * W());
    Settle();
    EXPECT_EQ(sel->centerPos, 6);
}

TEST_F(ShopPagesTest, ThaiConfirmationNamesThePlaceAndTotal) {
    pd->coin = 9000;
    OpenShopAt(7);
    ASSERT_TRUE(d.TapOn(kPurchase));
    d.Frames(4);
    const std::string body = "แน่ใจหรือไม่ที่จะสร้างร้านนี้ที่\n" + GameData::GetPlaceName()[7] + "\nในราคา 2,500 เหรียญ?";
    // The expected sentence is joined first and converted as a whole, place name included, as the
    // box shows it. The total is 500 for stall 0 plus 2,000 for place 7.
    EXPECT_EQ(box->detailText->text, UtilityScript::SetThai(body));
    EXPECT_EQ(box->header->text, UtilityScript::SetThai(kShopTitleTH + GameData::GetGameName()[0]));
}

}  // namespace

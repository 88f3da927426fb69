// Buying a stall: the profile and the save file, the opening on the map, the message and the
// reload, and the back key that closes the message instead.
#include "tests/game/Stage/MapFixture.h"

#include "game/Main/CurrencyDisplay.h"
#include "game/Main/GameData.h"
#include "game/Utility/UtilityScript.h"

using namespace map_test;

namespace {

int CountSound(const std::vector<std::string>& played, const std::string& key) {
    int n = 0;
    for (const auto& p : played)
        if (p.ends_with("_" + key)) ++n;
    return n;
}

struct ShopPurchaseTest : MapTest {
    void OpenShopAt(int place) {
        TapBuyPlate(place);
        d.Frames(8);
        ASSERT_EQ(shop->focusPlaceID, place);
    }
    // Page `page` of the open shop, bought through the confirmation.
    void Buy(int page = 0) {
        for (int k = 0; k < page; ++k) ASSERT_TRUE(d.TapOn(kNext));
        ASSERT_TRUE(d.TapOn(kPurchase));
        d.Frames(4);
        ASSERT_TRUE(box->isOpen);
        ASSERT_TRUE(d.TapOn(kConfirm));
    }
};

TEST_F(ShopPurchaseTest, PurchasePaysSavesOpensAndReloads) {
    GlobalSettings::SetLang("EN");
    pd->coin = 2500;
    GlobalSettings::selPlace = 7;  // Siam: 2,000 on top
    Open();
    OpenShopAt(7);
    d.TakeSounds();
    Buy();
    EXPECT_EQ(CountSound(d.TakeSounds(), "Unlock"), 1);
    EXPECT_EQ(pd->coin, 0);
    EXPECT_EQ(pd->GetStageInfo(0).placeID, 7);
    EXPECT_EQ(pd->GetStageInfo(0).unlockNum, 0);
    EXPECT_EQ(pd->baseTutorial, 2);
    EXPECT_EQ(GlobalSettings::selPlace, 0);
    EXPECT_EQ(sel->currency->moneyText->text, "0");
    const PlayerForm disk = OnDisk();
    EXPECT_EQ(disk.coin, 0);
    ASSERT_TRUE(disk.stageInfo);
    EXPECT_EQ((*disk.stageInfo)[0]->placeID, 7);
    EXPECT_EQ((*disk.stageInfo)[0]->unlockNum, 0);
    EXPECT_EQ(disk.baseTutorial, 2);

    // The opening plays on the place; a second later it stands built, untappable until reloaded.
    EXPECT_FALSE(GlobalSettings::isBlock);
    EXPECT_TRUE(Place(7)->animObj->activeSelf());
    EXPECT_FALSE(PlateShown(7));
    d.Seconds(1.1f);
    EXPECT_TRUE(Place(7)->storePlate->activeSelf());
    EXPECT_EQ(Place(7)->storeName->text, "Khanom Chin");
    EXPECT_EQ(Place(7)->refID, -1);
    EXPECT_EQ(Place(7)->placeImg->sprite->path, "Map/building/7");
    EXPECT_FALSE(box->isOpen);
    d.Seconds(2);
    ASSERT_TRUE(box->isOpen);
    EXPECT_FALSE(box->hasChoice);
    EXPECT_EQ(box->header->text, "Successful!");
    EXPECT_EQ(box->detailText->text, "Khanom Chin\n has been opened.");
    EXPECT_TRUE(sel->selfCanvas->interactable);

    mark = d.LogMark();
    ASSERT_TRUE(d.TapOn(kConfirm));
    EXPECT_TRUE(Logged("Change scene: MapScene"));
    Open("");  // already asked for
    EXPECT_EQ(sel->centerPos, 0);
    EXPECT_FALSE(Place(7)->isLocked);
    EXPECT_EQ(Place(7)->storeName->text, "Khanom Chin");
    EXPECT_EQ(shop->storeList.front(), 1);
}

TEST_F(ShopPurchaseTest, ThaiSuccessMessage) {
    pd->coin = 1000;
    Open();
    OpenShopAt(0);
    Buy(1);  // congee, 1,000 at the floating market
    EXPECT_EQ(pd->coin, 0);
    EXPECT_EQ(pd->GetStageInfo(1).placeID, 0);
    d.Seconds(3.1f);
    ASSERT_TRUE(box->isOpen);
    const std::string name = GameData::GetGameName()[1];
    EXPECT_EQ(box->header->text, UtilityScript::SetThai("เรียบร้อย!"));
    EXPECT_EQ(box->detailText->text, UtilityScript::SetThai("ร้าน" + name + "\nได้สร้างขึ้นแล้ว!"));
}

TEST_F(ShopPurchaseTest, BackKeyOnTheSuccessMessageLeavesAShopWithoutTheBoughtStall) {
    GlobalSettings::SetLang("EN");
    pd->coin = 5000;
    Open();
    OpenShopAt(0);
    Buy();  // khanom chin at the floating market, 500
    d.Seconds(3.1f);
    ASSERT_TRUE(box->isOpen);
    mark = d.LogMark();
    d.BackKey();
    d.Frames(8);
    EXPECT_FALSE(box->isOpen);
    EXPECT_FALSE(Logged("Change scene: MapScene"));
    EXPECT_EQ(ActiveScene(), "MapScene");
    EXPECT_EQ(pd->coin, 4500);

    // The shop no longer sells it, here or at any other place.
    EXPECT_EQ(shop->storeList, (std::vector<int>{1, 2, 7, 5, 4, 6, 3, 8, 9}));
    EXPECT_FALSE(shop->dotsGroup->GetChild(0)->gameObject()->activeSelf());
    Drag(-1.6f * W());  // on to the giant swing
    Settle();
    ASSERT_EQ(sel->centerPos, 2);
    OpenShopAt(2);
    EXPECT_EQ(shop->storeName->text, "Congee");
    EXPECT_EQ(shop->priceText->text, "1,000");
    Buy();
    EXPECT_EQ(pd->coin, 3500);
    EXPECT_EQ(pd->GetStageInfo(0).placeID, 0);
    EXPECT_EQ(pd->GetStageInfo(1).placeID, 2);
    EXPECT_EQ((*OnDisk().stageInfo)[0]->placeID, 0);
    d.Seconds(3.1f);
    EXPECT_EQ(Place(2)->storeName->text, "Congee");
    EXPECT_EQ(Place(0)->storeName->text, "Khanom Chin");
}

TEST_F(ShopPurchaseTest, AStallThePurseCannotPayIsNeverBought) {
    pd->coin = 499;
    Open();
    OpenShopAt(0);
    EXPECT_FALSE(shop->purchaseBtn->gameObject()->activeSelf());
    shop->PurchaseStore();  // pressed anyway
    shop->BuildStore();
    d.Seconds(3.5f);
    EXPECT_FALSE(box->isOpen);
    EXPECT_EQ(pd->coin, 499);
    EXPECT_EQ(pd->GetStageInfo(0).placeID, -1);
}

}  // namespace

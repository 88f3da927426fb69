// The upgrade panel: slot rows by level (titles, effect texts, prices, icons, backgrounds), the
// confirmation box, and buying with enough coins and with one coin short.
#include "tests/game/Stage/SelectFixture.h"

#include "game/Main/GameData.h"
#include "game/Utility/NumberFormat.h"

using namespace select_test;

namespace {

// The tests drive the panel by taps, as a player would, and then read its public state in up, its
// labels and the profile.
struct UpgradeTest : SelectTest {
    // Language, selection and levels are written before Open(), so the panel is built from them
    // and no test has to refresh it. The pointer up is taken again on each call, because a test
    // may open several stalls in turn. The log mark comes last, which keeps what opening logs out
    // of later checks. A failed ASSERT here leaves only this helper, not the test that called it.
    void OpenStall(int stall, std::vector<int> levels, const char* lang = "TH") {
        GlobalSettings::SetLang(lang);
        GlobalSettings::stageSel = stall;
        pd->GetStageInfo(stall).placeID = 1;
        *pd->GetStageInfo(stall).upgradeLevel = levels;
        Open();
        up = sm->stageUpgrade;
        ASSERT_TRUE(d.TapOn("SelectCanvas/MainPanel/UpgradeBtn"));
        d.Frames(6);
        ASSERT_EQ(up->selfCanvas->alpha, 1.f);
        mark = d.LogMark();
    }
    std::string Row(int i) const { return kRows + "/Slot" + std::to_string(i); }
    bool BoxShown() const { return up->confirmBox->alpha == 1 && up->confirmBox->interactable; }
    // Not the negation of BoxShown: halfway through a fade, or with alpha and interactable out of
    // step, both are false. Tests therefore run six frames before asking either.
    bool BoxHidden() const { return up->confirmBox->alpha == 0 && !up->confirmBox->interactable; }
    // An inactive icon object and a missing sprite both count as "none", and the null check comes
    // before the path is read.
    std::string IconOf(const StageUpgradeSlot* s) const {
        if (!s->upgradeIcon->gameObject()->activeSelf() || !s->upgradeIcon->sprite) return "none";
        return s->upgradeIcon->sprite->path;
    }

    StageUpgrade* up = nullptr;
};

TEST_F(UpgradeTest, RowsShowEachSlotAtItsLevel) {
    // Each levels list has four entries even for a stall with three rows; the last is then not
    // read. In the expected icons, slot i has picture 2i once bought and 2i+1 at level 0, so
    // levels 0, 1, 2 give 1, 2, 4. The fourth slot of stall 8 departs from this with 8 and 9 where
    // stalls 2 and 3 have 6 and 7.
    const struct {
        int stall;
        std::vector<int> levels;
        const char* lang;
        std::vector<const char*> icons;
    } cases[] = {
        {0, {0, 1, 2, 0}, "TH", {"upgradeIcon/1", "upgradeIcon/2", "upgradeIcon/4"}},
        {1, {3, 0, 1, 0}, "EN", {"upgradeIcon/0", "upgradeIcon/3", "upgradeIcon/4"}},
        {2, {1, 1, 0, 2}, "EN", {"upgradeIcon/0", "upgradeIcon/2", "upgradeIcon/5", "upgradeIcon/6"}},
        {3, {0, 0, 0, 0}, "TH", {"upgradeIcon/1", "upgradeIcon/3", "upgradeIcon/5", "upgradeIcon/7"}},
        {8, {2, 3, 1, 1}, "TH", {"upgradeIcon/0", "upgradeIcon/2", "upgradeIcon/4", "upgradeIcon/8"}},
        {8, {0, 0, 0, 0}, "EN", {"upgradeIcon/1", "upgradeIcon/3", "upgradeIcon/5", "upgradeIcon/9"}},
        {9, {3, 3, 3, 0}, "EN", {"upgradeIcon/0", "upgradeIcon/2", "upgradeIcon/4"}},
    };
    for (const auto& c : cases) {
        OpenStall(c.stall, c.levels, c.lang);
        // Read after OpenStall has set the language, since the topics and effect texts are
        // compared with what the rows show in that language.
        const auto data = GameData::GetStageData(c.stall);
        const std::string at = std::string(c.lang) + " stall " + std::to_string(c.stall);
        // These two sizes must stop the test on a mismatch, because the loop below indexes slot
        // and icons by the position in data.
        ASSERT_EQ(up->slot.size(), data.size()) << at;
        ASSERT_EQ(up->slot.size(), c.icons.size()) << at;
        for (size_t i = 0; i < data.size(); ++i) {
            const StageUpgradeSlot* s = up->slot[i];
            const int lv = c.levels[i];
            EXPECT_EQ(s->topicTxt->text, data[i].topic) << at << " slot " << i;
            EXPECT_EQ(s->upgradeLv->text, lv >= 3 ? "Lv.Max" : "Lv." + std::to_string(lv)) << at << " slot " << i;
            EXPECT_EQ(s->effectTopic->text, data[i].effectDesc) << at << " slot " << i;
            EXPECT_EQ(s->effectValue->text, data[i].effectText[lv]) << at << " slot " << i;
            // The effect text is indexed by the level owned, the price by the level to be bought:
            // a row at level 0 shows cost[1]. At level 3 the condition picks "MAX" and index 4 is
            // never read.
            EXPECT_EQ(s->costTxt->text, lv >= 3 ? "MAX" : NumberFormat::Grouped(data[i].cost[lv + 1])) << at << " slot " << i;
            EXPECT_EQ(IconOf(s), c.icons[i]) << at << " slot " << i;
            EXPECT_EQ(s->bgImg->sprite->path, lv == 0 ? "UI/Upgrade/SlotBG0" : "UI/Upgrade/SlotBG1") << at << " slot " << i;
            EXPECT_EQ(s->upgradeLv->color, s->colors[lv == 0 ? 0 : 2]) << at << " slot " << i;
            // Rows at the top level are left out here: their effect colours and outlines are not
            // pinned by this test.
            if (lv < 3) {
                EXPECT_EQ(s->effectValue->color, s->colors[lv == 0 ? 0 : 2]) << at << " slot " << i;
                EXPECT_EQ(s->effectTopic->color, s->colors[0]) << at << " slot " << i;
                EXPECT_EQ(s->effectValue->outline, lv > 0) << at << " slot " << i;
                EXPECT_EQ(s->effectTopic->outline, lv > 0) << at << " slot " << i;
            }
            EXPECT_EQ(d.Find(Row(static_cast<int>(i)))->transform().localScale().x, 1.1f);
        }
    }
}

TEST_F(UpgradeTest, ASlotOfAnotherStallHasNoCookingIcon) {
    OpenStall(0, {0, 0, 0, 0});
    up->selStage = 4;
    // Stall 0 has three entries, so a copy of the first is added to make index 3 exist before it
    // is asked for.
    up->upgradeData.push_back(up->upgradeData[0]);
    up->SetUpgradeDetail(up->slot[0], 3, 1);
    // Slot 0 showed upgradeIcon/1 when the stall opened at level 0, so "none" means the call took
    // the picture away.
    EXPECT_EQ(IconOf(up->slot[0]), "none");
}

// Levels outside 0 to 3 are shown as the nearest end: 9 reads as level 3, and -3 as level 0 with
// the price of level 1, which is 100.
TEST_F(UpgradeTest, DamagedLevelsAreShownWithinTheTable) {
    OpenStall(0, {9, -3, 2, 0});
    EXPECT_EQ(up->slot[0]->upgradeLv->text, "Lv.Max");
    EXPECT_EQ(up->slot[0]->costTxt->text, "MAX");
    EXPECT_EQ(up->slot[1]->upgradeLv->text, "Lv.0");
    EXPECT_EQ(up->slot[1]->costTxt->text, "100");
}

// Purse and price are both 1200, so the purchase passes only if the comparison lets equal amounts
// through, and it must leave exactly 0.
TEST_F(UpgradeTest, BuyingWithExactlyThePrice) {
    OpenStall(2, {0, 2, 0, 0});
    pd->coin = 1200;  // rad na's coin slot, level 2 to 3: price row C
    ASSERT_TRUE(d.TapOn(Row(1)));
    d.Frames(6);
    EXPECT_TRUE(Logged("Enter upgradeDetail: 1"));
    EXPECT_TRUE(Logged("curLevel: 2 maxLevel:3"));
    ASSERT_TRUE(BoxShown());
    // These three fields carry the choice from the tapped row to PurchaseUpgrade; closing the box
    // puts them back to -1, -1 and 0.
    EXPECT_EQ(up->curSel, 1);
    EXPECT_EQ(up->curSlotLv, 2);
    EXPECT_EQ(up->curCost, 1200);
    EXPECT_EQ(Label(kConfirm + "/NowSlot/Level"), "Lv.2");
    EXPECT_EQ(Label(kConfirm + "/NowSlot/Cost"), "1,200");
    // The right-hand side shows the row as it would be after buying: level 3 has no further price,
    // so both level and cost read as the maximum.
    EXPECT_EQ(Label(kConfirm + "/NextSlot/Level"), "Lv.Max");
    EXPECT_EQ(Label(kConfirm + "/NextSlot/Cost"), "MAX");
    EXPECT_EQ(Label(kConfirm + "/NextSlot/EffectValue"), "+15%");
    EXPECT_EQ(Label(kConfirm + "/NowSlot/Topic"), "ราคาดีขึ้น");
    EXPECT_TRUE(up->purchaseBtn->interactable);

    d.TakeSounds();
    // The map may have changed the selection meanwhile: the purchase is for the stall shown.
    GlobalSettings::stageSel = 7;
    ASSERT_TRUE(d.TapOn(kConfirm + "/PurchaseBtn"));
    d.Frames(6);
    EXPECT_EQ(pd->coin, 0);
    EXPECT_EQ((*pd->GetStageInfo(2).upgradeLevel)[1], 3);
    EXPECT_EQ(*pd->GetStageInfo(7).upgradeLevel, std::vector<int32_t>(4, 0));
    // Nothing here asks for a save, so finding the new purse and level in the file shows that the
    // purchase wrote them itself.
    const PlayerForm disk = OnDisk();
    EXPECT_EQ(disk.coin, 0);
    EXPECT_EQ((*(*disk.stageInfo)[2]->upgradeLevel)[1], 3);
    EXPECT_EQ(up->slot[1]->upgradeLv->text, "Lv.Max");
    EXPECT_EQ(up->slot[1]->costTxt->text, "MAX");
    EXPECT_EQ(Label("SelectCanvas/MainPanel/Currency/MoneyText"), "0");
    EXPECT_TRUE(BoxHidden());
    EXPECT_EQ(up->curSel, -1);
    EXPECT_EQ(up->curSlotLv, -1);
    EXPECT_EQ(up->curCost, 0);

    // The box is closed: a second press buys nothing.
    pd->coin = 5000;
    // Called directly, with curSel at -1, to test the method's own guard and not just the closed
    // box.
    up->PurchaseUpgrade();
    EXPECT_EQ(pd->coin, 5000);

    // The slot is at its top now: tapping it opens nothing.
    mark = d.LogMark();
    ASSERT_TRUE(d.TapOn(Row(1)));
    d.Frames(6);
    // The log line proves that the tap reached the row, so the box stayed closed by decision and
    // not because the tap missed.
    EXPECT_TRUE(Logged("curLevel: 3 maxLevel:3"));
    EXPECT_TRUE(BoxHidden());
}

TEST_F(UpgradeTest, OneCoinShortCannotBuy) {
    OpenStall(0, {0, 0, 0, 0}, "EN");
    pd->coin = 99;
    ASSERT_TRUE(d.TapOn(Row(0)));
    d.Frames(6);
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(up->curCost, 100);
    EXPECT_EQ(Label(kConfirm + "/NextSlot/Level"), "Lv.1");
    // The next side gives the price of the step after this one: buying level 1 costs 100, and
    // going on to level 2 would cost 300.
    EXPECT_EQ(Label(kConfirm + "/NextSlot/Cost"), "300");
    EXPECT_EQ(Label(kConfirm + "/NowSlot/Topic"), "More\nScore");
    EXPECT_FALSE(up->purchaseBtn->interactable);
    // TapOn succeeds although the button is not interactable; the refusal shows in the box staying
    // open.
    ASSERT_TRUE(d.TapOn(kConfirm + "/PurchaseBtn"));
    EXPECT_TRUE(BoxShown());
    // Even called directly, it never pays more than the purse holds.
    up->PurchaseUpgrade();
    EXPECT_EQ(pd->coin, 99);
    EXPECT_EQ((*pd->GetStageInfo(0).upgradeLevel)[0], 0);
    // The message ties the refusal to the coin check, as a slot is still selected at this point.
    EXPECT_TRUE(Logged("PurchaseUpgrade: not enough coin"));

    ASSERT_TRUE(d.TapOn(kConfirm + "/CancelBtn"));
    d.Frames(6);
    EXPECT_TRUE(BoxHidden());
    // Cancelling clears the selection just as a purchase does.
    EXPECT_EQ(up->curSel, -1);
    ASSERT_TRUE(d.TapOn("SelectCanvas/UpgradePanel/Window/CloseBtn"));
    d.Frames(6);
    EXPECT_EQ(up->selfCanvas->alpha, 0.f);
    EXPECT_FALSE(d.Active("SelectCanvas/UpgradeBlocker"));
    EXPECT_TRUE(d.Active("SelectCanvas/UpgradePanel"));  // faded, not deactivated
}

TEST_F(UpgradeTest, TheUpgradePanelCoversTheStagePoints) {
    SetStars(0, {1, 1});
    OpenStall(0, {0, 0, 0, 0});
    // The point is tapped while the upgrade panel is still open; the stage panel staying hidden
    // shows that the tap did not get through to it.
    TapPoint(1);
    EXPECT_TRUE(PanelHidden());
}

}  // namespace

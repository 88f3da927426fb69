/*
 * Pins the game's built-in tables: stage rows, money multipliers, upgrade slots, and the names,
 * hints and lesson titles in Thai and English. GetStageData has two forms: a stall and a stage
 * give one stage's row, a stall alone gives its list of upgrade slots. The texts depend on a
 * language code shared by the whole program, so tests that change it use the GameDataTest fixture,
 * which sets it back. Much of the rest is about the edges: numbers outside 0 to 9, unknown
 * languages, and results that callers may change without touching the tables.
 */
#include "game/Main/GameData.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/Main/GlobalSettings.h"
#include "game/Utility/UtilityScript.h"

namespace {

// Restores the language so that tests do not leak into one another.
class GameDataTest : public ::testing::Test {
protected:
    // SetLang sets the code in both classes, so this also undoes a test that changed only GameData
    // through SetLanguage.
    void TearDown() override { GlobalSettings::SetLang("TH"); }
};

// One expected row of the stage table. Stall and stage count from 0, while the stage's name counts
// from 1: stage 9 is "STAGE 10".
struct RowCase {
    int stall;
    int stage;
    int playTime;
    int modeNum;
    std::vector<int> starPoint;
    std::vector<bool> restrict;
    int maxMenu;
    int customerCap;
    int cooldown;
    float waitRate;
};

class GameDataStageRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(GameDataStageRowTest, MatchesTable) {
    const RowCase& c = GetParam();
    const StageData d = GameData::GetStageData(c.stall, c.stage);
    EXPECT_EQ(d.stageName, "STAGE " + std::to_string(c.stage + 1));
    EXPECT_EQ(d.menuID, std::vector<std::string>{""});
    EXPECT_EQ(d.playTime, c.playTime);
    EXPECT_EQ(d.modeNum, c.modeNum);
    EXPECT_EQ(d.starPoint, c.starPoint);
    EXPECT_EQ(d.restrict, c.restrict);
    EXPECT_EQ(d.maxMenu, c.maxMenu);
    EXPECT_EQ(d.customerCap, c.customerCap);
    EXPECT_EQ(d.cooldown, c.cooldown);
    // Compared exactly, so the table has to hold the same float: 1.2 kept as a double would not be
    // equal to 1.2f.
    EXPECT_EQ(d.waitRate, c.waitRate);
}

constexpr bool F = false;
constexpr bool T = true;

// GoogleTest finds this function because it is in the same namespace as RowCase. A failing row is
// then shown as, for example, "stall7_stage3" instead of raw bytes.
void PrintTo(const RowCase& c, std::ostream* os) { *os << "stall" << c.stall << "_stage" << c.stage; }

INSTANTIATE_TEST_SUITE_P(
    Rows, GameDataStageRowTest,
    ::testing::Values(
        RowCase{0, 0, 120, 2, {8, 12, 15}, {F, F, F}, 1, 2, 6, 1.0f},
        RowCase{0, 9, 240, 0, {1500, 2000, 2500}, {T, T, T}, 3, 3, 5, 1.2f},
        RowCase{1, 4, 180, 2, {17, 22, 28}, {T, F, F}, 3, 3, 5, 1.0f},
        RowCase{2, 5, 210, 1, {7, 10, 12}, {F, F, T}, 2, 3, 5, 1.2f},
        RowCase{3, 8, 270, 1, {10, 15, 18}, {T, T, F}, 2, 3, 8, 1.5f},
        RowCase{4, 2, 180, 0, {500, 600, 900}, {F, F, F}, 2, 2, 8, 1.0f},
        RowCase{5, 3, 180, 2, {10, 15, 20}, {F, F, F}, 2, 3, 8, 1.2f},
        RowCase{6, 7, 240, 2, {20, 25, 30}, {T, F, T}, 2, 3, 5, 1.0f},
        RowCase{7, 3, 180, 2, {7, 12, 17}, {F, F, F}, 2, 2, 8, 1.2f},
        RowCase{7, 1, 150, 1, {4, 5, 8}, {F, F, F}, 1, 2, 8, 1.0f},
        RowCase{8, 6, 180, 1, {8, 12, 15}, {F, T, F}, 2, 3, 5, 0.8f},
        RowCase{8, 9, 240, 0, {2000, 3500, 5000}, {T, T, T}, 3, 3, 5, 1.2f},
        RowCase{9, 0, 120, 2, {3, 5, 8}, {F, F, F}, 1, 2, 10, 1.0f},
        RowCase{9, 9, 300, 0, {2000, 3000, 4000}, {T, T, T}, 2, 3, 5, 1.2f}));

// An unknown stall gives one fixed row whatever the stage is, and the stage number appears only in
// the name: -5 gives "STAGE -4" and 42 gives "STAGE 43". The smallest and largest int make sure
// that the range check itself holds at the limits.
TEST(GameDataStageTest, UnknownStallGivesFallbackRowForAnyStage) {
    for (int stall : {-1, 10, INT_MIN, INT_MAX}) {
        for (int stage : {3, -5, 42}) {
            const StageData d = GameData::GetStageData(stall, stage);
            EXPECT_EQ(d.stageName, "STAGE " + std::to_string(stage + 1));
            EXPECT_EQ(d.menuID, std::vector<std::string>{""});
            EXPECT_EQ(d.playTime, 120);
            EXPECT_EQ(d.modeNum, 0);
            EXPECT_EQ(d.starPoint, (std::vector<int>{100, 200, 300}));
            EXPECT_EQ(d.restrict, (std::vector<bool>{F, F, F}));
            EXPECT_EQ(d.maxMenu, 1);
            EXPECT_EQ(d.customerCap, 3);
            EXPECT_EQ(d.cooldown, 10);
            EXPECT_EQ(d.waitRate, 1.0f);
        }
    }
}

// A known stall with an unknown stage is a different case from an unknown stall: there is no
// fallback row, only the name and a play time of 180. The lists stay empty, so a caller must not
// index starPoint or restrict without checking the stage first.
TEST(GameDataStageTest, UnknownStageSetsOnlyNameAndPlayTime) {
    for (int stage : {-1, 10, INT_MIN}) {
        const StageData d = GameData::GetStageData(2, stage);
        EXPECT_EQ(d.playTime, 180);
        EXPECT_TRUE(d.menuID.empty());
        EXPECT_TRUE(d.starPoint.empty());
        EXPECT_TRUE(d.restrict.empty());
        EXPECT_EQ(d.modeNum, 0);
        EXPECT_EQ(d.maxMenu, 0);
        EXPECT_EQ(d.customerCap, 0);
        EXPECT_EQ(d.cooldown, 0);
        EXPECT_EQ(d.waitRate, 0.0f);
    }
    EXPECT_EQ(GameData::GetStageData(2, 10).stageName, "STAGE 11");
    EXPECT_EQ(GameData::GetStageData(2, -1).stageName, "STAGE 0");
    // The number in the name is the stage plus one, worked out in a type wider than int: INT_MAX +
    // 1 gives 2147483648, where a plain int would overflow.
    EXPECT_EQ(GameData::GetStageData(2, INT_MAX).stageName, "STAGE 2147483648");
    EXPECT_EQ(GameData::GetStageData(2, INT_MIN).stageName, "STAGE -2147483647");
}

TEST(GameDataStageTest, ModeAndRestrictionsFollowTheStageInEveryStall) {
    // Indexed by stage and valid for all ten stalls: stage 0 has mode 2 everywhere and stage 9 has
    // mode 0. Changing the mode of one stall's stage alone breaks this rule.
    const std::vector<int> modes = {2, 1, 0, 2, 2, 1, 1, 2, 1, 0};
    for (int stall = 0; stall < 10; ++stall) {
        for (int stage = 0; stage < 10; ++stage) {
            const StageData d = GameData::GetStageData(stall, stage);
            EXPECT_EQ(d.modeNum, modes[stage]) << stall << "/" << stage;
            EXPECT_EQ(d.restrict, GameData::GetStageData(0, stage).restrict) << stall << "/" << stage;
            // This has to stop the test, since the next lines index all three values. Those must
            // rise strictly, so two equal star limits would fail.
            ASSERT_EQ(d.starPoint.size(), 3u);
            EXPECT_LT(d.starPoint[0], d.starPoint[1]) << stall << "/" << stage;
            EXPECT_LT(d.starPoint[1], d.starPoint[2]) << stall << "/" << stage;
            EXPECT_GE(d.maxMenu, 1);
            EXPECT_LE(d.maxMenu, 3);
        }
    }
}

// Changes a number, a flag and the length of a list in one record, then asks for the same row
// again. The second record must show the table's own values, such as 8 for the first star.
TEST(GameDataStageTest, RecordsAreIndependent) {
    StageData a = GameData::GetStageData(0, 0);
    a.starPoint[0] = 999;
    a.restrict[0] = true;
    a.menuID.push_back("x");
    const StageData b = GameData::GetStageData(0, 0);
    EXPECT_EQ(b.starPoint[0], 8);
    EXPECT_FALSE(b.restrict[0]);
    EXPECT_EQ(b.menuID.size(), 1u);
}

// These multipliers are all exact in binary, so comparing them with EXPECT_EQ is sound. A place
// outside 0 to 9 gets 1.0, which leaves an amount as it is.
TEST(GameDataMoneyTest, MultiplierByPlace) {
    const std::vector<float> expected = {1.0f, 1.5f, 1.0f, 1.0f, 1.5f, 1.25f, 1.25f, 1.75f, 1.5f, 1.5f};
    for (int place = 0; place < 10; ++place) EXPECT_EQ(GameData::GetPlaceMoneyMultiply(place), expected[place]);
    for (int place : {-1, 10, INT_MIN, INT_MAX}) EXPECT_EQ(GameData::GetPlaceMoneyMultiply(place), 1.0f);
}

TEST_F(GameDataTest, UpgradeSlotCountsAndPrices) {
    const std::vector<int> a = {0, 100, 300, 500, 1000};
    const std::vector<int> b = {0, 100, 500, 1000, 2000};
    const std::vector<int> c = {0, 200, 500, 1200, 2500};
    const std::vector<int> d = {0, 100, 200, 300, 400};
    // One entry for each stall, and in it one price list for each slot. Stalls 2, 3 and 8 have
    // four slots and the others three, so code that walks the slots has to use the list's size.
    // The list d belongs only to the fallback for unknown stalls.
    const std::vector<std::vector<std::vector<int>>> prices = {
        {a, a, a}, {b, a, a}, {c, c, a, b}, {c, c, c, c}, {c, c, b},
        {c, c, b}, {c, c, b}, {c, c, b},    {c, c, c, c}, {c, c, c},
    };
    for (int stall = 0; stall < 10; ++stall) {
        const auto slots = GameData::GetStageData(stall);
        ASSERT_EQ(slots.size(), prices[stall].size()) << stall;
        for (std::size_t s = 0; s < slots.size(); ++s) EXPECT_EQ(slots[s].cost, prices[stall][s]) << stall << "/" << s;
    }
    for (int stall : {-1, 10, 12, INT_MIN, INT_MAX}) {
        const auto slots = GameData::GetStageData(stall);
        ASSERT_EQ(slots.size(), 3u) << stall;
        for (const auto& slot : slots) EXPECT_EQ(slot.cost, d);
    }
}

// The multipliers must be stored as floats, because the rounding shows in scores: 1.07f times 100
// is the next float above 107, so rounding it up gives 108 and not 107.
TEST_F(GameDataTest, UpgradeMultipliersAreExactFloats) {
    const auto slots = GameData::GetStageData(8);
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[0].muliplier, (std::vector<float>{1.0f, 1.02f, 1.04f, 1.07f, 1.1f}));
    EXPECT_EQ(slots[1].muliplier, (std::vector<float>{1.0f, 1.05f, 1.1f, 1.15f, 1.2f}));
    EXPECT_EQ(slots[2].muliplier, (std::vector<float>{1.0f, 0.95f, 0.92f, 0.85f, 0.8f}));
    EXPECT_EQ(slots[3].muliplier, (std::vector<float>{1.0f, 0.95f, 0.9f, 0.85f, 0.8f}));
    // Single precision shows through when a score is scaled and rounded up.
    EXPECT_EQ(slots[0].muliplier[3] * 100.0f, 107.00000762939453f);
    // The text shows the gain as a positive number even though the multiplier falls: 0.95 is shown
    // as "+5%" and 0.92 as "+8%". The two lists have to be changed together.
    EXPECT_EQ(slots[2].effectText, (std::vector<std::string>{"+0%", "+5%", "+8%", "+15%", "+20%"}));
    EXPECT_TRUE(slots[0].multiplyText.empty());
}

TEST_F(GameDataTest, UpgradeTextsByLanguageAsWritten) {
    auto th = GameData::GetStageData(2);
    EXPECT_EQ(th[0].topic, "คะแนนมากขึ้น");
    EXPECT_EQ(th[2].effectDesc, "เวลารอ");
    EXPECT_EQ(th[3].topic, "ทำอาหารเร็วขึ้น");
    EXPECT_EQ(th[3].effectDesc, "อาหารสุกไว");

    GlobalSettings::SetLang("EN");
    auto en = GameData::GetStageData(2);
    EXPECT_EQ(en[0].topic, "More\nScore");
    EXPECT_EQ(en[1].topic, "Better Price");
    EXPECT_EQ(en[1].effectDesc, "Coin");
    EXPECT_EQ(en[2].topic, "Customer waits longer");
    EXPECT_EQ(en[3].effectDesc, "Faster cooking food");

    // SetLanguage changes only GameData's own code. With a language that has no texts the topic
    // and description are empty, but the five effect texts and multipliers are still there, so the
    // upgrades go on working.
    GameData::SetLanguage("JP");
    for (const auto& slot : GameData::GetStageData(2)) {
        EXPECT_TRUE(slot.topic.empty());
        EXPECT_TRUE(slot.effectDesc.empty());
        EXPECT_EQ(slot.effectText.size(), 5u);
        EXPECT_EQ(slot.muliplier.size(), 5u);
    }
}

TEST_F(GameDataTest, NamesInBothLanguages) {
    const auto thStalls = GameData::GetGameName();
    ASSERT_EQ(thStalls.size(), 10u);
    EXPECT_EQ(thStalls[0], "ขนมจีน");
    // Names with certain Thai marks are stored as SetThai returns them. The check after this one
    // makes sure that SetThai really changes this word; otherwise the comparison would hold for
    // the plain text as well.
    EXPECT_EQ(thStalls[4], UtilityScript::SetThai("ต้มยำ"));
    EXPECT_NE(thStalls[4], "ต้มยำ");
    EXPECT_EQ(thStalls[9], UtilityScript::SetThai("ก๋วยเตี๋ยว"));
    const auto thPlaces = GameData::GetPlaceName();
    ASSERT_EQ(thPlaces.size(), 10u);
    EXPECT_EQ(thPlaces[7], "สยาม");
    EXPECT_EQ(thPlaces[6], UtilityScript::SetThai("สามย่าน"));
    EXPECT_EQ(thPlaces[9], "จุตจักร");

    GlobalSettings::SetLang("EN");
    EXPECT_EQ(GameData::lang, "EN");
    const auto enStalls = GameData::GetGameName();
    EXPECT_EQ(enStalls[4], "Tom Yum Soup");
    EXPECT_EQ(enStalls[7], "Pad Krapao");
    const auto enPlaces = GameData::GetPlaceName();
    EXPECT_EQ(enPlaces[0], "Floating Market");
    EXPECT_EQ(enPlaces[3], "Phu Khao Thong Temple");
    EXPECT_EQ(enPlaces[8], "Victory Monument");

    GameData::SetLanguage("FR");
    // An unknown language still gives ten entries, all of them empty, so indexing by stall or
    // place stays valid.
    for (const auto& list : {GameData::GetGameName(), GameData::GetPlaceName()}) {
        ASSERT_EQ(list.size(), 10u);
        for (const auto& name : list) EXPECT_TRUE(name.empty());
    }
}

// Hints hold the plain Thai text: the same word that goes through SetThai in the stall's name is
// left alone here. A stall outside 0 to 9 or an unknown language gives an empty text.
TEST_F(GameDataTest, HintsAreShownAsWritten) {
    EXPECT_EQ(GameData::GetHint(4), "ร้านต้มยำ");
    EXPECT_EQ(GameData::GetHint(0), "ร้านขนมจีนน้ำยา");
    EXPECT_EQ(GameData::GetHint(-1), "");
    EXPECT_EQ(GameData::GetHint(10), "");
    GlobalSettings::SetLang("EN");
    EXPECT_EQ(GameData::GetHint(4), "Tom Yum stall");
    EXPECT_EQ(GameData::GetHint(3), "Omelette on rice stall");
    EXPECT_EQ(GameData::GetHint(INT_MAX), "");
    GameData::SetLanguage("XX");
    EXPECT_EQ(GameData::GetHint(4), "");
}

TEST_F(GameDataTest, LessonCountsMatchTitleLists) {
    // The count includes lessons without a title: stall 5 has 4, although its second title is
    // empty. It must not depend on the language, and each title list has to be just as long, so a
    // lesson added to one list needs adding to the other list and to the count.
    const std::vector<int> counts = {1, 3, 4, 6, 5, 4, 5, 1, 8, 6};
    for (const char* language : {"TH", "EN", "XX"}) {
        GameData::SetLanguage(language);
        for (int stall = 0; stall < 10; ++stall) {
            EXPECT_EQ(GameData::GetMaxTutorialCount(stall), counts[stall]);
            EXPECT_EQ(GameData::GetTutorialName(stall).size(), static_cast<std::size_t>(counts[stall]))
                << language << " " << stall;
        }
    }
    for (int stall : {-1, 10, INT_MIN, INT_MAX}) {
        EXPECT_EQ(GameData::GetMaxTutorialCount(stall), 0);
        EXPECT_TRUE(GameData::GetTutorialName(stall).empty());
    }
}

TEST_F(GameDataTest, LessonTitles) {
    auto th = GameData::GetTutorialName(5);
    EXPECT_EQ(th[0], UtilityScript::SetThai("เปิดร้านผัดไทยครั้งแรก"));
    // The empty title is part of the table and holds the place of the second lesson. Taking it out
    // would move the later titles to the wrong lesson numbers.
    EXPECT_EQ(th[1], "");
    EXPECT_EQ(th[3], UtilityScript::SetThai("สอน เมนูผัดไทยห่อไข่"));
    EXPECT_NE(th[3], "สอน เมนูผัดไทยห่อไข่");
    EXPECT_EQ(GameData::GetTutorialName(9)[2], UtilityScript::SetThai("สอน เมนูก๋วยจั็บน้ำข้น"));

    GlobalSettings::SetLang("EN");
    auto en = GameData::GetTutorialName(5);
    EXPECT_EQ(en[1], "");
    EXPECT_EQ(en[2], "How to make Pad Thai with prawns and Fried wonton.");
    EXPECT_EQ(GameData::GetTutorialName(1)[0], "Opened the first Congee Chin stall.");
    EXPECT_EQ(GameData::GetTutorialName(8)[3],
              "How to make Som tum with rice vermicelli noodles and Yard long bean spicy salad.");

    // Any other language gets the English titles.
    GameData::SetLanguage("XX");
    EXPECT_EQ(GameData::GetTutorialName(3)[4], "How to make Egg soup.");
}

// Every call has to build its own list. If the getters handed out a shared one, the changes made
// here would show up in the next call and in all later tests.
TEST_F(GameDataTest, ResultsAreFreshCopies) {
    auto names = GameData::GetGameName();
    names[0] = "changed";
    EXPECT_EQ(GameData::GetGameName()[0], "ขนมจีน");
    auto slots = GameData::GetStageData(0);
    slots[0].muliplier[1] = 5.0f;
    slots[0].cost[1] = 0;
    EXPECT_EQ(GameData::GetStageData(0)[0].muliplier[1], 1.02f);
    EXPECT_EQ(GameData::GetStageData(0)[0].cost[1], 100);
    auto titles = GameData::GetTutorialName(1);
    titles[1] = "";
    EXPECT_FALSE(GameData::GetTutorialName(1)[1].empty());
}

// Reads the values that the static fields are given at program start, with nothing set up first.
// It holds only as long as no test that runs earlier in the same program changes them.
TEST(GameDataGlobalSettingsTest, StartValues) {
    EXPECT_EQ(GlobalSettings::curStage, "LoginScene");
    EXPECT_EQ(GlobalSettings::stageSel, 0);
    EXPECT_EQ(GlobalSettings::stageID, 0);
    EXPECT_FALSE(GlobalSettings::isPause);
    EXPECT_FALSE(GlobalSettings::isBlock);
    // -1 stands outside the places 0 to 9, so at the start no place is selected.
    EXPECT_EQ(GlobalSettings::selPlace, -1);
}

// The two classes each keep a language code of their own, and SetLang is the call that changes
// both. The first two checks also rely on the tear-down of the earlier tests having put "TH" back.
TEST_F(GameDataTest, SetLangKeepsBothCodesEqual) {
    EXPECT_EQ(GlobalSettings::lang, "TH");
    EXPECT_EQ(GameData::lang, "TH");
    GlobalSettings::SetLang("EN");
    EXPECT_EQ(GlobalSettings::lang, "EN");
    EXPECT_EQ(GameData::lang, "EN");
}

}  // namespace

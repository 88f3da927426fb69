// The scripted player wins every stage of the stall from its table with three stars, and the
// results are stored.
#include "PorridgeFixture.h"

#include "game/Main/GameData.h"

namespace {

using namespace pc;

struct PorridgePlayTest : PorridgeTest, ::testing::WithParamInterface<int> {};

TEST_P(PorridgePlayTest, ScriptedPlayerWinsTheStageWithThreeStars) {
    const int stage = GetParam();
    Open(stage);
    player::ScriptedPlayer p(d);
    PorridgeHands hands;
    const StageData row = GameData::GetStageData(1, stage);
    ASSERT_TRUE(p.Play(hands, static_cast<float>(row.playTime) + 90));
    const GameplayComponent::StageResult r = gc->lastResult;
    EXPECT_TRUE(r.isWin) << "objective " << r.objective << " of " << row.starPoint[0];
    EXPECT_EQ(r.star, 3) << "objective " << r.objective << " of " << row.starPoint[2];
    EXPECT_EQ(r.cookies, 3);  // the first clear
    const StageInfo& info = PlayerData::instance->GetStageInfo(1);
    EXPECT_EQ((*info.clearStars)[static_cast<size_t>(stage)], r.star);
    EXPECT_EQ((*info.stageScore)[static_cast<size_t>(stage)], r.score);
    EXPECT_EQ((*info.stagePoints)[static_cast<size_t>(stage)], r.objective);
    EXPECT_TRUE(d.Active("StallHud/ResultPanel"));
    EXPECT_GT(p.drags, 0);
}

INSTANTIATE_TEST_SUITE_P(AllStages, PorridgePlayTest, ::testing::Range(0, 10));

}  // namespace

// The scripted player wins every stage of the stall from its table, and the results are stored.
#include "KanomjeenFixture.h"

#include "game/Main/GameData.h"

namespace {

using namespace kj;

struct KanomjeenPlayTest : KanomjeenTest, ::testing::WithParamInterface<int> {};

TEST_P(KanomjeenPlayTest, ScriptedPlayerWinsTheStage) {
    const int stage = GetParam();
    Open(stage);
    player::ScriptedPlayer p(d);
    KanomjeenHands hands;
    const StageData row = GameData::GetStageData(0, stage);
    ASSERT_TRUE(p.Play(hands, static_cast<float>(row.playTime) + 90));
    const GameplayComponent::StageResult r = gc->lastResult;
    EXPECT_TRUE(r.isWin) << "objective " << r.objective << " of " << row.starPoint[0];
    EXPECT_GE(r.star, 1);
    EXPECT_GE(r.objective, row.starPoint[0]);
    EXPECT_EQ(r.cookies, 3);  // the first clear
    // The stored best results.
    const StageInfo& info = PlayerData::instance->GetStageInfo(0);
    EXPECT_EQ((*info.clearStars)[static_cast<size_t>(stage)], r.star);
    EXPECT_EQ((*info.stageScore)[static_cast<size_t>(stage)], r.score);
    EXPECT_EQ((*info.stagePoints)[static_cast<size_t>(stage)], r.objective);
    EXPECT_TRUE(d.Active("StallHud/ResultPanel"));
    EXPECT_GT(p.drags, 0);
}

INSTANTIATE_TEST_SUITE_P(AllStages, KanomjeenPlayTest, ::testing::Range(0, 10));

}  // namespace

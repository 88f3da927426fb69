// Every stall's scripted run: the player wins each stage from the table with three stars, the
// stage was handed over from the stall's definition, and the result is in the save file.
#include "tests/game/StallKit/StallKit.h"

#include "tests/game/Player/ScreenCheck.h"

namespace stallkit {

TEST_P(StallPlayTest, ScriptedPlayerWinsTheStageWithThreeStars) {
    const StallCase& c = GetParam();
    Open(*c.def, c.stage);
    d.Seconds(0.4f);  // the three set-up steps
    ExpectHandedOver(*c.def, c.stage);
    player::ScriptedPlayer p(d);
    std::unique_ptr<player::StallHands> hands = c.hands();
    const StageData row = GameData::GetStageData(c.def->index, c.stage);
    ASSERT_TRUE(p.Play(*hands, static_cast<float>(row.playTime) + 90));
    const GameplayComponent::StageResult r = gc->lastResult;
    EXPECT_TRUE(r.isWin) << "objective " << r.objective << " of " << row.starPoint[0];
    EXPECT_EQ(r.star, 3) << "objective " << r.objective << ", stars at " << row.starPoint[0] << " "
                         << row.starPoint[1] << " " << row.starPoint[2];
    EXPECT_GE(r.objective, row.starPoint[0]);
    EXPECT_GE(r.objective, row.starPoint[2]);
    EXPECT_EQ(r.cookies, 3);  // the first clear
    EXPECT_TRUE(d.Active("StallHud/ResultPanel"));
    d.Seconds(3.0f);  // the panel counts up its figures
    player::ExpectReadable(c.def->PlayScene() + " result");
    EXPECT_GT(p.drags, 0);
    // The best results, in the profile and in the file.
    const StageInfo& info = PlayerData::instance->GetStageInfo(c.def->index);
    const StageInfo saved = SavedStall(c.def->index);
    const auto s = static_cast<size_t>(c.stage);
    for (const StageInfo* i : {&info, &saved}) {
        ASSERT_TRUE(i->clearStars && i->stageScore && i->stagePoints);
        EXPECT_EQ((*i->clearStars)[s], r.star);
        EXPECT_EQ((*i->stageScore)[s], r.score);
        EXPECT_EQ((*i->stagePoints)[s], r.objective);
    }
}

}  // namespace stallkit

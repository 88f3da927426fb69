// The trophy shelf: ranks by total stars, the shine of a full trophy, the stall's detail panel,
// and scene data with fewer places or pictures than stalls.
#include <algorithm>

#include "engine/core/resources.h"
#include "game/Main/GameData.h"
#include "game/Main/TrophyDetail.h"
#include "game/Main/TrophyManager.h"
#include "game/Utility/UtilityScript.h"
#include "tests/game/Main/ShellTestUtil.h"

using namespace shell_test;

namespace {

// A missing sprite gives an empty path, so a comparison fails with a readable message instead of
// crashing on a null pointer.
std::string PathOf(const eng::SpritePtr& s) { return s ? s->path : std::string(); }

struct TrophyTest : ShellTest {
    void SetUp() override {
        // The order matters: the base set-up comes first, MapScene is registered before the shell
        // starts, and the profile pointer is read only when the shell has created PlayerData.
        ShellTest::SetUp();
        RegisterFixture("MapScene");
        StartShell();
        pd = PlayerData::instance.get();
    }
    // Total stars of a stall, three a stage from the first.
    void SetStars(int stall, int total) {
        // A reference, so the profile itself changes. A total of 25 gives eight stages 3 stars,
        // the ninth 1 and the tenth 0. Later stages are overwritten with 0, which clears earlier
        // values, and anything above three per stage is dropped.
        auto& stars = *pd->GetStageInfo(stall).clearStars;
        for (auto& s : stars) {
            s = std::min(3, total);
            total -= s;
        }
    }
    TrophyManager* EnterTrophies() {
        gs->GotoScene("TrophyScene");
        // Null reports a failed entry, because ASSERT cannot be used in a function that returns a
        // value. Callers assert on the result.
        if (!UntilScene("TrophyScene")) return nullptr;
        auto* tm = d.Find("TrophyManager")->GetComponent<TrophyManager>();
        // The scene is handed over only when the load block is at rest again, within 2 seconds.
        if (!d.RunUntil([&] { return load->blockStyle == -1; }, 2)) return nullptr;
        return tm;
    }

    PlayerData* pd = nullptr;
};

TEST_F(TrophyTest, RanksFollowTotalStars) {
    // The totals sit on both sides of each step: 9 and 10, 19 and 20, 29 and 30. The expected rank
    // equals the total divided by ten, rounded down.
    const int stars[10] = {9, 10, 19, 20, 29, 30, 0, 3, 25, 30};
    const int ranks[10] = {0, 1, 1, 2, 2, 3, 0, 0, 2, 3};
    // Stars are set before the scene is entered, so the shelf is built from them.
    for (int i = 0; i < 10; ++i) SetStars(i, stars[i]);
    const size_t mark = d.LogMark();
    TrophyManager* tm = EnterTrophies();
    ASSERT_NE(tm, nullptr);
    const auto lines = d.LogSince(mark);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "gameCount: 10"), lines.end());
    const auto names = GameData::GetGameName();
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tm->GetTrophyRank(i), ranks[i]);
        EXPECT_EQ(tm->tropyRank[static_cast<size_t>(i)], ranks[i]);
        const std::string place = "TrophyCanvas/Shelf/Place" + std::to_string(i) + "/Trophy";
        // Rank 0 leaves the trophy object in place but inactive, so its picture is not checked.
        EXPECT_EQ(d.Active(place), ranks[i] > 0);
        if (ranks[i] > 0) {
            // Pictures count from 0 and ranks from 1: stall 3 with 20 stars has rank 2 and shows
            // "Trophy/3/1".
            EXPECT_EQ(PathOf(tm->shelfTrophy[static_cast<size_t>(i)]->sprite),
                      "Trophy/" + std::to_string(i) + "/" + std::to_string(ranks[i] - 1));
        }
        auto* shine = d.Find(place + "/Shine");
        // The shine must not exist at all below rank 3; here only stalls 5 and 9, with 30 stars
        // each, have one.
        EXPECT_EQ(shine != nullptr, ranks[i] == 3);
        if (shine) {
            EXPECT_EQ(shine->transform().localPosition(), (eng::Vec3{0, 100, -100}));
        }
        EXPECT_EQ(d.Find("TrophyCanvas/Labels/Label" + std::to_string(i) + "/Text")->GetComponent<eng::Text>()->text,
                  UtilityScript::SetThai(names[static_cast<size_t>(i)]));
    }
}

TEST_F(TrophyTest, DetailShowsTheStallsTrophiesScoreAndStars) {
    // 25 stars make rank 2, so the first two images show pictures 0 and 1, and the other two show
    // picture 3, the one for a trophy not earned.
    SetStars(3, 25);
    auto& scores = *pd->GetStageInfo(3).stageScore;
    // Two separate stages, so the panel has to add them: 12000 + 345 = 12345, shown with a
    // thousands separator.
    scores[0] = 12000;
    scores[4] = 345;
    ASSERT_NE(EnterTrophies(), nullptr);
    auto* detail = d.Find("TrophyCanvas/TrophyDetail")->GetComponent<TrophyDetail>();
    EXPECT_EQ(detail->trophyCount, 4);
    EXPECT_FALSE(d.Active("TrophyCanvas/TrophyDetail/Panel"));
    ASSERT_TRUE(d.TapOn("TrophyCanvas/Shelf/Place3"));
    // Leaves time for the panel to reach full alpha, which is checked below.
    d.Frames(6);
    EXPECT_TRUE(d.Active("TrophyCanvas/TrophyDetail/Panel"));
    EXPECT_EQ(detail->selfCanvas->alpha, 1.f);
    EXPECT_EQ(detail->topicText->text, UtilityScript::SetThai(GameData::GetGameName()[3]));
    const char* shown[4] = {"Trophy/3/0", "Trophy/3/1", "Trophy/3/3", "Trophy/3/3"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(PathOf(detail->trophyImg[static_cast<size_t>(k)]->sprite), shown[k]) << k;
    EXPECT_EQ(detail->totalScoreText->text, "12,345");
    EXPECT_EQ(detail->totalStarText->text, "25/30");

    ASSERT_TRUE(d.TapOn("TrophyCanvas/TrophyDetail/Panel/Window/CloseBtn"));
    d.Frames(6);
    EXPECT_FALSE(d.Active("TrophyCanvas/TrophyDetail/Panel"));

    // A stall without trophies shows four not-earned pictures.
    ASSERT_TRUE(d.TapOn("TrophyCanvas/Shelf/Place0"));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(PathOf(detail->trophyImg[static_cast<size_t>(k)]->sprite), "Trophy/0/3") << k;
    EXPECT_EQ(detail->totalStarText->text, "0/30");
    EXPECT_EQ(detail->totalScoreText->text, "0");
}

TEST_F(TrophyTest, SceneDataShorterThanTheStallsIsTolerated) {
    // Three labels, two shelf places (one without its image), pictures for two stalls only, one
    // of them with a single picture, and a detail with two images.
    eng::Resources::AddSprite("TestTrophy/1/0", 50, 50, "only");
    for (int k = 0; k < 4; ++k) eng::Resources::AddSprite("TestTrophy/2/" + std::to_string(k), 50, 50);
    // Rank 3 calls for picture 2, which stall 1 lacks and stall 2 has. Stall 5 reaches rank 1 with
    // no label, place or picture of its own.
    SetStars(1, 30);
    SetStars(2, 30);
    SetStars(5, 15);
    eng::World::RegisterScene("TrophyFixture", [](eng::Scene&) {
        scenekit::AddCamera();
        auto* canvas = scenekit::NewCanvas("Canvas");
        auto* ct = &canvas->transform();
        auto* tm = eng::GameObject::Create("TrophyManager")->AddComponent<TrophyManager>();
        tm->trophyPath = "TestTrophy/";
        // Names a template the scene does not contain, so no shine can be made for a full trophy.
        tm->shinyObj = "NoSuchTemplate";
        auto* labels = scenekit::Ui("Labels", ct, {0, 0}, {10, 10});
        for (int i = 0; i < 3; ++i) scenekit::Label("L" + std::to_string(i), &labels->transform(), "", {0, 0}, {10, 10});
        auto* shelf = scenekit::Ui("Shelf", ct, {0, 0}, {10, 10});
        // Has no Trophy child, so entry 0 of shelfTrophy must stay null without shifting Place1 to
        // its index.
        scenekit::Ui("Place0", &shelf->transform(), {0, 0}, {10, 10});
        auto* p1 = scenekit::Ui("Place1", &shelf->transform(), {0, 0}, {10, 10});
        scenekit::AddImage(scenekit::Ui("Trophy", &p1->transform(), {0, 0}, {10, 10}), "");
        tm->labelGroup = &labels->transform();
        tm->trophyGroup = &shelf->transform();
        auto* holder = scenekit::Fill("Detail", ct);
        auto* detail = holder->AddComponent<TrophyDetail>();
        // topicText is left unset on this detail, so SetShow must cope with a null title as well.
        detail->selfCanvas = scenekit::AddGroup(scenekit::Fill("Panel", &holder->transform()), false);
        auto* group = scenekit::Ui("Trophies", &detail->selfCanvas->transform(), {0, 0}, {10, 10});
        for (int k = 0; k < 2; ++k) scenekit::AddImage(scenekit::Ui("T" + std::to_string(k), &group->transform(), {0, 0}, {10, 10}), "");
        detail->trophyGroup = &group->transform();
        detail->totalScoreText = scenekit::Label("Score", &holder->transform(), "", {0, 0}, {10, 10});
        detail->totalStarText = scenekit::Label("Stars", &holder->transform(), "", {0, 0}, {10, 10});
        tm->trophyDetail = detail;
    });
    gs->GotoScene("TrophyFixture");
    ASSERT_TRUE(UntilScene("TrophyFixture"));
    auto* tm = d.Find("TrophyManager")->GetComponent<TrophyManager>();
    // There must be one entry per stall, ten in all, even though pictures exist for only two.
    ASSERT_TRUE(d.RunUntil([&] { return tm->allSprite.size() == 10; }, 2));
    d.Frames(2);
    EXPECT_EQ(tm->tropyRank[1], 3);
    EXPECT_EQ(tm->shelfTrophy[0], nullptr);
    ASSERT_NE(tm->shelfTrophy[1], nullptr);
    EXPECT_EQ(tm->shelfTrophy[1]->sprite, nullptr);  // its third picture is missing
    auto* detail = tm->trophyDetail;
    // 10 and -1 are outside the stalls and must be ignored, so the panel keeps showing stall 9.
    for (int id : {1, 2, 5, 9, 10, -1}) tm->ShowInfo(id);
    EXPECT_EQ(detail->trophyCount, 2);
    EXPECT_EQ(detail->totalStarText->text, "0/30");  // stall 9, the last one shown
    tm->ShowInfo(1);
    EXPECT_EQ(PathOf(detail->trophyImg[0]->sprite), "TestTrophy/1/0");
    EXPECT_EQ(detail->trophyImg[1]->sprite, nullptr);
    // The image is switched off too, so no blank box is drawn where a picture is missing.
    EXPECT_FALSE(detail->trophyImg[1]->enabled());
    // More pictures than images, and fewer.
    detail->SetShow("x", {nullptr, nullptr, nullptr, nullptr, nullptr}, 1, 2);
    // Two images get five pictures in the call above and none here. The score must still be
    // written in both cases.
    detail->SetShow("y", {}, 1234567, 30);
    EXPECT_EQ(detail->totalScoreText->text, "1,234,567");
    EXPECT_EQ(detail->topicText, nullptr);
}

}  // namespace

/*
 * Builds the tutorial list on a canvas and checks which lesson buttons it offers, which are
 * locked, and what pressing one does. Open picks the stall, loads the scene, stores the seen count
 * and only then fills the list, because the list depends on that count. Tests then read the
 * buttons from the list's children or tap one, and compare the global stage, the stored count and
 * the log.
 */
#include <gtest/gtest.h>

#include "LessonFixture.h"
#include "game/Main/GameData.h"
#include "game/Tutorial/TutorialButton.h"
#include "game/Tutorial/TutorialList.h"

namespace {

using lesson_fixture::ResetGlobals;

// Has its own small scene with just a camera, the persistent root and the list, since no lesson is
// played here.
struct TutorialListTest : ::testing::Test {
    void SetUp() override {
        ResetGlobals();
        GlobalSettings::SetLang("EN");
        eng::Resources::Clear();
        RegisterPersistentResources();
        lessonparts::RegisterLessonResources();
        eng::World::RegisterScene("ListFixture", [](eng::Scene&) {
            scenekit::AddCamera();
            if (!GameSystem::instance && !eng::World::Get().Find("GameSystem")) BuildPersistentRoot();
            auto* canvas = scenekit::NewCanvas("Canvas");
            lessonparts::BuildTutorialList(&canvas->transform());
        });
    }
    void TearDown() override { ResetGlobals(); }

    // The list of stall `stall` with `seen` lessons seen.
    void Open(int stall, int seen, const std::string& game) {
        GlobalSettings::stageSel = stall;
        ASSERT_TRUE(d.LoadScene("ListFixture"));
        d.Frames(2);
        // Must come after the load, when PlayerData is sure to exist, and before SetList, which
        // decides from it what to lock.
        PlayerData::instance->GetStageInfo(stall).tutorialCount = seen;
        list = eng::World::Get().Find("Canvas/TutorialList")->GetComponent<TutorialList>();
        list->SetShow(true);
        list->SetList(game);
        d.Frames(2);
    }
    std::vector<TutorialButton*> Buttons() const {
        std::vector<TutorialButton*> out;
        // Children without a TutorialButton are skipped. The result keeps child order, which the
        // tests rely on when they index it.
        for (int i = 0; i < list->listGroup->childCount(); ++i)
            if (auto* b = list->listGroup->GetChild(i)->gameObject()->GetComponent<TutorialButton>()) out.push_back(b);
        return out;
    }
    int Seen() const { return PlayerData::instance->GetStageInfo(GlobalSettings::stageSel).tutorialCount; }

    eng::TestDriver d;
    TutorialList* list = nullptr;
};

TEST_F(TutorialListTest, SeenLessonsAndTheNextShowTheirTitlesTheRestAreLocked) {
    size_t mark = d.LogMark();
    Open(3, 1, "GameOmlet");
    const auto titles = GameData::GetTutorialName(3);
    auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(buttons[i]->selfID, i);
        EXPECT_EQ(buttons[i]->targetScene, "GameOmlet_Tutorial");
        EXPECT_EQ(buttons[i]->selfText->text, i <= 1 ? titles[i] : "???");
        EXPECT_EQ(buttons[i]->selfButton->interactable, i <= 1);
    }
    auto lines = d.LogSince(mark);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "tutorialCount: 1"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "tutorialName: " + titles[0]), lines.end());
    EXPECT_EQ(list->selfCanvas->interactable, true);
    // Listing again replaces the buttons.
    list->SetList("GameOmlet");
    d.Frame();
    // Still six, not twelve, so the old buttons are gone once a frame has passed.
    EXPECT_EQ(Buttons().size(), 6u);
}

TEST_F(TutorialListTest, PadThaiHasNoButtonForItsMissingLesson) {
    Open(5, 0, "GamePadThai");
    auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    // selfID is the lesson number, not the position in the list: 0, 2, 3, with 1 left out.
    EXPECT_EQ(buttons[0]->selfID, 0);
    EXPECT_EQ(buttons[1]->selfID, 2);
    EXPECT_EQ(buttons[2]->selfID, 3);
    // The second button is lesson 2, which stays locked while nothing has been seen.
    EXPECT_EQ(buttons[1]->selfText->text, "???");
}

TEST_F(TutorialListTest, EnteringLessonsSetsTheStageAndCountsUnseenOnesFirst) {
    struct Case {
        int stall, seen, pick;
        int stored;       // the count after the press
        bool logsCount;   // "Now count = " written
    };
    const Case cases[] = {
        {3, 1, 1, 2, true},   // the next lesson: counted before it is played
        {3, 2, 0, 2, false},  // a replay: nothing changes
        {5, 0, 0, 2, true},   // pad thai's first lesson counts its missing lesson 1 as well
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stall) + "/" + std::to_string(c.pick));
        Open(c.stall, c.seen, "GameX");
        // No case picks 9, so the stage check below passes only if the press wrote the stage.
        GlobalSettings::stageID = 9;
        auto buttons = Buttons();
        TutorialButton* pick = nullptr;
        // Searched by lesson number, because position and number differ for stall 5.
        for (auto* b : buttons)
            if (b->selfID == c.pick) pick = b;
        ASSERT_NE(pick, nullptr);
        size_t mark = d.LogMark();
        ASSERT_TRUE(d.TapOn(pick->gameObject()->Path()));
        auto lines = d.LogSince(mark);
        EXPECT_EQ(GlobalSettings::stageID, c.pick);
        EXPECT_EQ(Seen(), c.stored);
        const std::string counted = "Now count = " + std::to_string(c.stored);
        // Compares presence with the expectation, so for a replay the count line must be absent.
        EXPECT_EQ(std::find(lines.begin(), lines.end(), counted) != lines.end(), c.logsCount);
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Change scene: GameX_Tutorial"), lines.end());
        // The list stops taking input once a lesson is chosen. The next case gets a fresh list
        // from its own Open.
        EXPECT_FALSE(list->selfCanvas->interactable);
    }
}

}  // namespace

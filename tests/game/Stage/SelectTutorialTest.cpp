// The selection tutorial played through by a scripted player in both languages, and its waits on
// the upgrade panel.
#include <algorithm>
#include <cstddef>

#include "tests/game/Player/ConversationPlayer.h"
#include "tests/game/Player/ScreenCheck.h"
#include "tests/game/Stage/SelectFixture.h"
#include "tests/game/StallKit/LessonBoxCheck.h"
#include "tests/game/Tutorial/LessonScript.h"

using namespace select_test;

namespace {

// A scripted player reads the selection tutorial line by line through the step button and does
// what it asks for between lines: tap stage 0, open the upgrade panel, close it, press start.
// ReadStep drives ReadLine, which waits for a line, checks that it can be read and stores it;
// PlayThrough compares the whole collection with the script at the end. Steps are indexed from
// zero here, so entry 8 is step 9. The last two tests stop at the wait for the upgrade panel and
// try unusual ways of showing it.
const std::string kStep = "TutorialCanvas/ConverBox/Step";

// Lines by step as the player reads them, each language with its own wording.
const std::vector<std::vector<std::string>> kEnglish = {
    {"There are 10 stages in each location", "Each stage add more difficulty."},
    {"Let's start"},
    {"Mission is number of menu.", "They're 3 types of mission.\nNumber of menu, hearts\nor points."},
    {"Difficult stage has penalty condition.", "Do not burnt food"},
    {"Do not throw away food"},
    {"Do not send a wrong order to customer"},
    {"Every stage has time limit."},
    {"Purchase boosters will\nhelp your success of missions."},
    {"Improve the stall to increase\nthe achievement of missions.", "throughout every stage.", "Tap to see improvement list."},
    {"Improvement help you earn more money, more score", "or make customers to be more patient", "Let's go back and try it."},
    {"Press to begin."},
};
const std::vector<std::vector<std::string>> kThai = {
    {"แต่ละสถานที่มีทั้งหมด 10 ด่าน", "ยิ่งด่านสูงขึ้น ก็ยิ่งยากขึ้น"},
    {"มาเริ่มกันเลย"},
    {"ภารกิจด่านนี้คือเสิร์ฟอาหาร\nให้ครบตามจำนวน", "ภารกิจมีทั้งหมด 3 แบบ\nจำนวนเมนู จำนวนหัวใจ\nหรือคะแนน"},
    {"ด่านยากๆ จะมีข้อห้ามด้วยนะ", "ห้ามทำอาหารไหม้"},
    {"ห้ามทิ้งอาหาร"},
    {"ห้ามเสิร์ฟอาหารผิดให้ลูกค้า"},
    {"ทุกด่านมีเวลาจำกัด"},
    {"ซื้อบูสเตอร์ไว้ช่วย\nให้ทำภารกิจสำเร็จง่ายขึ้น"},
    {"อัปเกรดร้านเพื่อให้ทำภารกิจ\nได้ง่ายขึ้นในทุกๆ ด่าน", "แตะเพื่อดูรายการอัปเกรด"},
    {"การอัปเกรดช่วยให้ได้เงินและคะแนนมากขึ้น", "หรือทำให้ลูกค้ารอได้นานขึ้น", "กลับไปลองเล่นกันเลย"},
    {"กดเพื่อเริ่มเล่น"},
};
// Who says each line, by step.
using Speakers = std::vector<std::vector<int>>;
// The number of speakers in a step must equal the number of its lines, because ReadStep copies at
// most that many and the lists are compared whole.
const Speakers kEnglishSpeakers = {{0, 1}, {0}, {0, 1}, {0, 0}, {0}, {0}, {0}, {0}, {0, 0, 0}, {0, 0, 0}, {0}};
// Besides the shorter step 9, this differs from the English list in step 3, where speaker 0 says
// both lines.
const Speakers kThaiSpeakers = {{0, 1}, {0}, {0, 0}, {0, 0}, {0}, {0}, {0}, {0}, {0, 0}, {0, 0, 0}, {0}};

// Each conversation whole, as handed to the box ("[WAIT]" and its speaker included).
using lesson_script::kOurs;
const std::vector<lesson_script::Said> kEnglishScript = {
    {{"There are 10 stages in each location", "Each stage add more difficulty.", "[WAIT]"}, {0, 1, 0}},
    {{"Let's start", "[WAIT]"}, {0, 0}},
    {{"Mission is number of menu.", "They're 3 types of mission.\nNumber of menu, hearts\nor points."}, {0, 1}},
    {{"Difficult stage has penalty condition.", "Do not burnt food"}, {0, 0}},
    {{"Do not throw away food"}, {0}},
    {{"Do not send a wrong order to customer"}, {0}},
    {{"Every stage has time limit."}, {0}},
    {{"Purchase boosters will\nhelp your success of missions.", "[WAIT]"}, {0, 0}},
    {{"Improve the stall to increase\nthe achievement of missions.", "throughout every stage.", "Tap to see improvement list.",
      "[WAIT]"},
     {0, 0, 0, 0}},
    {{"Improvement help you earn more money, more score", "or make customers to be more patient",
      "Let's go back and try it.", "[WAIT]"},
     {0, 0, 0, 0}},
    {{"Press to begin.", "[WAIT]"}, {0, 0}},
};
const std::vector<lesson_script::Said> kThaiScript = {
    {{kOurs, kOurs, "[WAIT]"}, {0, 1, 0}},
    {{kOurs, "[WAIT]"}, {0, 0}},
    {{kOurs, kOurs}, {0, 0}},
    {{kOurs, kOurs}, {0, 0}},
    {{kOurs}, {0}},
    {{kOurs}, {0}},
    {{kOurs}, {0}},
    {{kOurs, "[WAIT]"}, {0, 0}},
    {{kOurs, kOurs, "[WAIT]"}, {0, 0, 0}},
    {{kOurs, kOurs, kOurs, "[WAIT]"}, {0, 0, 0, 0}},
    {{kOurs, "[WAIT]"}, {0, 0}},
};

struct SelectTutorialTest : SelectTest {
    void Begin(const char* lang) {
        GlobalSettings::SetLang(lang);
        GlobalSettings::stageSel = 4;  // whatever the map had: the tutorial is about khanom chin
        pd->baseTutorial = 1;
        pd->GetStageInfo(0).placeID = 3;
        Open("SelectScene_Tutorial");
        tut = sm->tutorialGuide;
        ASSERT_NE(tut, nullptr);
        conv = tut->converBox;
        ASSERT_NE(conv, nullptr);
    }
    bool LineWaiting() const {
        return conv->converGroup->interactable && conv->stepBtn->interactable && !conv->isReady;
    }
    // Reads the next line through the step button: the first tap shows it whole, the next goes on.
    std::string ReadLine() {
        EXPECT_TRUE(d.RunUntil([&] { return LineWaiting(); }, 5)) << "no line after: " << (shown.empty() ? "" : shown.back());
        if (conv->isPlaying) {
            EXPECT_TRUE(d.TapOn(kStep)) << player::Unseen(kStep);
        }
        const std::string line = conv->converText->text;
        EXPECT_EQ(line, conv->curText);
        const std::string where = "selection tutorial, " + screen + ", line " + std::to_string(shown.size());
        player::ExpectReadable(where);
        player::ExpectGuidesSeen("TutorialCanvas/Overlay", where, "TutorialCanvas/ConverBox");
        player::ExpectBoxOnScreen("TutorialCanvas/ConverBox", where);
        player::ExpectNoHandWhileALineWaits(conv, where);
        if (eng::Transform* own = tut->targetGuide ? tut->targetGuide->transform().Find("Pointer") : nullptr) {
            EXPECT_FALSE(own->gameObject()->activeInHierarchy()) << where << ": the guide's own hand shows";
        }
        // The conversation in play, before the tap that may end it and start the next.
        if (keepWhole) whole.push_back({tut->conver, tut->charanum});
        keepWhole = false;
        // Where a person taps: beside the box, not on its button.
        d.PressScreen(player::BesideTheBox(conv));
        d.Frame();
        d.Release();
        d.Frame();
        shown.push_back(line);
        return line;
    }
    void ReadStep(const std::vector<std::vector<std::string>>& script, size_t step) {
        for (size_t i = 0; i < script[step].size(); ++i) {
            keepWhole = i == 0;
            ReadLine();
            // The step's speakers, while its lines are still the ones in play.
            if (i == 0) {
                const size_t n = std::min(script[step].size(), tut->charanum.size());
                said.emplace_back(tut->charanum.begin(), tut->charanum.begin() + static_cast<std::ptrdiff_t>(n));
            }
        }
    }
    // Waits until the conversation has let go of the screen (its last line stepped past).
    bool Idle(float seconds = 2) {
        return d.RunUntil([&] { return !LineWaiting(); }, seconds);
    }
    eng::CanvasGroup* UpgradeGroup() const { return sm->stageUpgrade->selfCanvas; }
    eng::CanvasGroup* StageGroup() const { return sm->stageDetail->selfCanvas; }

    void PlayThrough(const stallkit::LessonScreen& on) {
        const bool thai = std::string(on.lang) == "TH";
        const auto& script = thai ? kThai : kEnglish;
        const Speakers& speakers = thai ? kThaiSpeakers : kEnglishSpeakers;
        screen = on.Name();
        on.Use();
        d.strictVisibility = true;
        Begin(on.lang);

        // Step 1: stage 0 is playable, but the talk keeps it from taps.
        EXPECT_TRUE(Playable(0));
        ASSERT_TRUE(d.RunUntil([&] { return LineWaiting(); }, 2));
        TapPoint(0);
        EXPECT_TRUE(PanelHidden());
        ReadStep(script, 0);
        ReadStep(script, 1);
        ASSERT_TRUE(Idle());
        EXPECT_TRUE(d.Active("TutorialCanvas/Overlay/Guide0"));

        // The player taps stage 0, the only stage that takes a tap.
        TapPoint(3);
        EXPECT_TRUE(PanelHidden());
        {
            const eng::Vec2 p0 = selectscreen::StagePointPos(0);
            const eng::Vec3 at = eng::Camera::main()->WorldToScreenPoint({p0.x, p0.y, 0});
            player::ExpectCueAt(conv, {at.x, at.y}, "stage 0");
        }
        TapPoint(0);
        EXPECT_TRUE(PanelShown());
        EXPECT_EQ(sm->stageDetail->curSel, 0);
        for (int i = 0; i < 10; ++i) EXPECT_FALSE(Playable(i)) << i;

        ReadStep(script, 2);
        EXPECT_FALSE(d.Active("TutorialCanvas/Overlay/Guide0"));
        EXPECT_EQ(d.Active(kPanel + "/Window/MissionTH"), thai);
        for (size_t s = 3; s <= 8; ++s) ReadStep(script, s);
        ASSERT_TRUE(Idle());

        // Step 9's wait: the panels let touches through to the upgrade button.
        EXPECT_TRUE(d.Active("TutorialCanvas/Overlay/Guide7"));
        EXPECT_FALSE(StageGroup()->blocksRaycasts);
        EXPECT_FALSE(tut->selfCanvas->blocksRaycasts);
        d.Seconds(1);
        EXPECT_FALSE(LineWaiting());
        player::ExpectCueOn(conv, d.Find("SelectCanvas/MainPanel/UpgradeBtn"), "the upgrade button");
        ASSERT_TRUE(d.TapOn("SelectCanvas/MainPanel/UpgradeBtn")) << player::Unseen("SelectCanvas/MainPanel/UpgradeBtn");
        ReadStep(script, 9);
        EXPECT_EQ(UpgradeGroup()->alpha, 1.f);
        ASSERT_TRUE(Idle());
        EXPECT_TRUE(d.Active("TutorialCanvas/Overlay/Guide8"));
        d.Seconds(1);
        EXPECT_FALSE(LineWaiting());
        player::ExpectCueOn(conv, d.Find(kUpgrade + "/Window/CloseBtn"), "the upgrade panel's close button");
        ASSERT_TRUE(d.TapOn(kUpgrade + "/Window/CloseBtn"));
        ReadStep(script, 10);
        ASSERT_TRUE(Idle());
        EXPECT_FALSE(d.Active("TutorialCanvas/Overlay/Guide9"));
        EXPECT_TRUE(StageGroup()->interactable);
        EXPECT_FALSE(tut->selfCanvas->blocksRaycasts);

        // Start leads into the first khanom chin lesson.
        GlobalSettings::stageID = 5;
        mark = d.LogMark();
        d.TakeSounds();
        player::ExpectCueOn(conv, d.Find(kPanel + "/Window/StartBtn"), "the start button");
        ASSERT_TRUE(d.TapOn(kPanel + "/Window/StartBtn"));
        EXPECT_TRUE(Logged("Change scene: GameKanomjeen_Tutorial"));
        EXPECT_EQ(GlobalSettings::stageID, 0);
        EXPECT_EQ(GlobalSettings::stageSel, 0);
        EXPECT_EQ(pd->baseTutorial, 2);
        EXPECT_EQ(OnDisk().baseTutorial, 2);

        std::vector<std::string> want;
        for (const auto& step : script)
            for (const auto& line : step) want.push_back(thai ? UtilityScript::SetThai(line) : line);
        EXPECT_EQ(shown, want);
        EXPECT_EQ(said, speakers);
        lesson_script::ExpectSaid(whole, thai ? kThaiScript : kEnglishScript);
    }

    SelectTutorial* tut = nullptr;
    ConversationBox* conv = nullptr;
    std::vector<std::string> shown;
    Speakers said;
    std::vector<Conversation> whole;
    bool keepWhole = false;
    std::string screen = "1280x720";
};

// On every screen shape, in each language: each wait shows its cue whole on the screen before the
// player taps what it stands on, and no line needs more than a tap beside the box.
struct SelectTutorialPlayTest : SelectTutorialTest, ::testing::WithParamInterface<stallkit::LessonScreen> {};

TEST_P(SelectTutorialPlayTest, PlayerGoesThroughToTheFirstLesson) { PlayThrough(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Screens, SelectTutorialPlayTest, ::testing::ValuesIn(stallkit::LessonScreens()),
                         [](const ::testing::TestParamInfo<stallkit::LessonScreen>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h) + i.param.lang;
                         });

TEST_F(SelectTutorialTest, ThaiScriptHasOneLineLessAtTheUpgradeStep) {
    EXPECT_EQ(kEnglish.size(), kThai.size());
    for (size_t s = 0; s < kEnglish.size(); ++s)
        EXPECT_EQ(kThai[s].size() + (s == 8 ? 1 : 0), kEnglish[s].size()) << "step " << s + 1;
}

// Plays up to step 9's wait for the upgrade panel.
struct UpgradeWaitTest : SelectTutorialTest {
    // Reads steps 1 to 9, 14 English lines in all, with the tap on stage 0 after step 2. On return
    // no line is waiting and the tutorial is looking for the upgrade panel.
    void ToUpgradeWait() {
        Begin("EN");
        for (size_t s = 0; s <= 1; ++s) ReadStep(kEnglish, s);
        ASSERT_TRUE(Idle());
        TapPoint(0);
        for (size_t s = 2; s <= 8; ++s) ReadStep(kEnglish, s);
        ASSERT_TRUE(Idle());
    }
};

TEST_F(UpgradeWaitTest, APanelClosedBeforeItIsFullyShownStillCounts) {
    ToUpgradeWait();
    ASSERT_TRUE(d.TapOn("SelectCanvas/MainPanel/UpgradeBtn"));
    ASSERT_TRUE(d.TapOn(kUpgrade + "/Window/CloseBtn"));
    // The panel was closed while still fading in, so its alpha has not reached 1, yet the tutorial
    // must take it as seen.
    EXPECT_LT(UpgradeGroup()->alpha, 1.f);
    EXPECT_EQ(ReadLine(), kEnglish[9][0]);
    ReadLine();
    ReadLine();
    // Closed already: the tutorial goes straight on to the start button.
    EXPECT_EQ(ReadLine(), kEnglish[10][0]);
}

TEST_F(UpgradeWaitTest, APanelLeftHalfFadedKeepsTheTutorialWaiting) {
    ToUpgradeWait();
    eng::CanvasGroup* g = UpgradeGroup();
    // The panel takes input but is not fully opaque. Nothing else changes when alpha is later set
    // to 1, which shows that the wait depends on alpha and not on the two flags.
    g->alpha = 0.6f;
    g->interactable = true;
    g->blocksRaycasts = true;
    d.Seconds(2);
    EXPECT_FALSE(LineWaiting());
    g->alpha = 1;
    EXPECT_EQ(ReadLine(), kEnglish[9][0]);
}

// A box the player opens over what a wait's cue stands on takes the cue to its way back, drawn
// over it, and once it is closed the cue is back where it was.
TEST_F(UpgradeWaitTest, ABoxOpenedDuringAWaitTakesTheCueToItsWayBack) {
    pd->coin = 0;
    ToUpgradeWait();
    const std::string close = kUpgrade + "/Window/CloseBtn", start = kPanel + "/Window/StartBtn";
    ASSERT_TRUE(d.TapOn("SelectCanvas/MainPanel/UpgradeBtn"));
    for (size_t i = 0; i < kEnglish[9].size(); ++i) ReadLine();
    ASSERT_TRUE(Idle());
    d.Seconds(1);
    const struct {
        std::string opener, wayBack, waitedOn;
    } cases[] = {
        {kRows + "/Slot1", kConfirm + "/CancelBtn", close},
        {kPanel + "/Window/Booster0", "GameSystem/MessageBox/Box/Window/Buttons/ConfirmBtn", start},
        {"SelectCanvas/MainPanel/UpgradeBtn", close, start},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opener);
        if (c.waitedOn == start && tut->converBox->curText != kEnglish[10][0]) {
            ASSERT_TRUE(d.TapOn(close));
            EXPECT_EQ(ReadLine(), kEnglish[10][0]);
            ASSERT_TRUE(Idle());
            d.Seconds(1);
        }
        player::ExpectCueOn(conv, d.Find(c.waitedOn), "before the box");
        ASSERT_TRUE(d.TapOn(c.opener));
        d.Seconds(1);
        player::ExpectCueOn(conv, d.Find(c.wayBack), "on the box");
        EXPECT_GT(eng::RectOf(LessonCue::Of(conv)->gameObject())->canvas()->sortingOrder,
                  eng::RectOf(d.Find(c.wayBack))->canvas()->sortingOrder)
            << "the cue is drawn under the box";
        ASSERT_TRUE(d.TapOn(c.wayBack)) << player::Unseen(c.wayBack);
        d.Seconds(1);
        player::ExpectCueOn(conv, d.Find(c.waitedOn), "after the box");
    }
}

}  // namespace

// A guide marks what its lines speak of with no hand of its own (the cue's comes with the wait),
// and a rule line's guide shows the rule it speaks of in the player's language, though the first
// stage's panel shows none.
TEST_F(SelectTutorialTest, GuidesShowNoHandAndShowTheRulesTheySpeakOf) {
    const struct {
        int guide;
        const char* th;
        const char* en;
    } cases[] = {{0, nullptr, nullptr},
                 {1, nullptr, nullptr},
                 {2, "ห้ามทำอาหารไหม้", "No burnt food"},
                 {3, "ห้ามทิ้งอาหาร", "No food thrown away"},
                 {4, "ห้ามเสิร์ฟผิดเมนู", "No wrong dish"},
                 {5, nullptr, nullptr},
                 {6, nullptr, nullptr},
                 {7, nullptr, nullptr},
                 {8, nullptr, nullptr},
                 {9, nullptr, nullptr}};
    for (const char* lang : {"EN", "TH"}) {
        Begin(lang);
        for (const auto& c : cases) {
            const std::string g = "TutorialCanvas/Overlay/Guide" + std::to_string(c.guide);
            SCOPED_TRACE(std::string(lang) + " guide " + std::to_string(c.guide));
            tut->SetGuideActive(c.guide);
            d.Frame();
            EXPECT_EQ(d.Find(g + "/Pointer"), nullptr);
            player::ExpectNoHandWhileALineWaits(conv, "guide " + std::to_string(c.guide));
            eng::GameObject* words = d.Find(g + "/Rule/What");
            if (!c.th) {
                EXPECT_EQ(words, nullptr);
                continue;
            }
            ASSERT_NE(words, nullptr);
            EXPECT_TRUE(words->activeInHierarchy());
            const std::string want = std::string(lang) == "TH" ? UtilityScript::SetThai(c.th) : c.en;
            EXPECT_EQ(words->GetComponent<eng::Text>()->text, want);
            player::ExpectReadable("selection tutorial rule " + std::to_string(c.guide));
        }
    }
}

/*
 * Plays conversations through a ConversationBox in a small scene and checks the typed text, the
 * answers to taps, the closing and the placing on screen. The conversation cases call Play, which
 * starts the PlayConver coroutine, then step frames or tap the step button and read the box's
 * public state. A conversation that ends in a command such as "[WAIT]" leaves the box up, while
 * one without closes it. The TextCompile cases need no scene, since they call static functions.
 */
#include <gtest/gtest.h>

#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Main/GlobalSettings.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Utility/UtilityScript.h"
#include "scenes/SceneKit.h"
#include "scenes/parts/LessonParts.h"

namespace {

const std::string kStep = "Canvas/ConverBox/Step";

// English is chosen so that lines are shown as written; TearDown puts Thai back because the
// language setting is process-wide.
struct ConversationBoxTest : ::testing::Test {
    void SetUp() override {
        GlobalSettings::SetLang("EN");
        eng::Resources::Clear();
        lessonparts::RegisterLessonResources();
        eng::World::RegisterScene("BoxFixture", [](eng::Scene&) {
            scenekit::AddCamera();
            auto* canvas = scenekit::NewCanvas("Canvas");
            // At 1/32 s an element takes exactly two of the driver's 1/64 s frames. Both are
            // powers of two, so adding up frame times brings no rounding and the frame counts in
            // the tests hold.
            auto* box = lessonparts::BuildConversationBox(&canvas->transform(), 1.0f / 32.0f);
            box->hideList = {eng::ObjRef(scenekit::Ui("Hud", &canvas->transform(), {0, 300}, {100, 50}))};
            eng::GameObject::Create("Spot")->transform().SetLocalPosition({3, 2, 0});
        });
        ASSERT_TRUE(d.LoadScene("BoxFixture"));
        d.Frame();
        box = eng::World::Get().Find("Canvas/ConverBox")->GetComponent<ConversationBox>();
    }
    void TearDown() override { GlobalSettings::SetLang("TH"); }

    // Without speakers, gives every entry speaker 0, commands included, so both lists have the
    // same length. The coroutine runs up to its first wait inside this call, so the first
    // character can be read before a frame passes.
    void Play(std::vector<std::string> lines, std::vector<int> speakers = {}) {
        if (speakers.empty()) speakers.assign(lines.size(), 0);
        h = box->StartCoroutine(box->PlayConver(std::move(lines), std::move(speakers)));
    }
    void WaitTyped() { ASSERT_TRUE(d.RunUntil([&] { return !box->isPlaying; }, 5)); }
    const std::string& Shown() const { return box->converText->text; }

    eng::TestDriver d;
    ConversationBox* box = nullptr;
    eng::RoutineHandle h;
};

// An element is one visible character with the tags open around it, so typing element by element
// does not show half a tag. Spaces, line breaks and Thai marks are elements of their own, and an
// unfinished tag gives none.
TEST(TextCompile, OneElementPerVisibleCharacterCarryingItsTags) {
    struct Case {
        std::string line;
        std::vector<std::string> elements;
    };
    const Case cases[] = {
        {"<color=#ff0000>ab</color> cdef",
         {"<color=#ff0000>a</color>", "<color=#ff0000>b</color>", " ", "c", "d", "e", "f"}},
        {"<b>ab</b>", {"<b>a</b>", "<b>b</b>"}},
        {"<b><i>x</i></b>y", {"<b><i>x</i></b>", "y"}},
        // A valued tag other than a colour is never closed on the elements.
        {"<size=40>ab</size>", {"<size=40>a", "<size=40>b"}},
        // After a closing tag the rest carries no tags, even inside an outer one.
        {"<b>a<i>b</i>c</b>", {"<b>a", "<b><i>b</i>", "c"}},
        {"ก่า", {"ก", "่", "า"}},
        {"a\nb", {"a", "\n", "b"}},
        {"", {}},
        {"<b", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ConversationBox::TextCompile(c.line), c.elements);
    }
}

// The brackets must be the very first and very last characters, so a leading space makes plain
// text. The empty string is a line, not a command.
TEST(TextCompile, CommandsAreWholeBracketedLines) {
    EXPECT_TRUE(ConversationBox::IsCommand("[WAIT]"));
    EXPECT_TRUE(ConversationBox::IsCommand("[]"));
    EXPECT_FALSE(ConversationBox::IsCommand(""));
    EXPECT_FALSE(ConversationBox::IsCommand("["));
    EXPECT_FALSE(ConversationBox::IsCommand("[WAIT"));
    EXPECT_FALSE(ConversationBox::IsCommand(" [WAIT]"));
}

// The line has five elements, a, b, a space, c and d, so it takes ten frames. The first is there
// when Play returns, hence the loop compares before it steps; isPlaying drops two frames after the
// fifth appears.
TEST_F(ConversationBoxTest, TypesOneWholeElementPerTextSpeed) {
    const std::string line = "<color=#ff0000>ab</color> cd";
    const auto elements = ConversationBox::TextCompile(line);
    Play({line, "[WAIT]"}, {2, 0});
    EXPECT_EQ(box->charaSprite[0]->sprite, box->charaParts[2]);
    EXPECT_FALSE(d.Active("Canvas/ConverBox/StepImg"));
    std::string expect;
    for (size_t k = 0; k < elements.size(); ++k) {
        expect += elements[k];
        EXPECT_EQ(Shown(), expect) << k;
        EXPECT_TRUE(box->isPlaying);
        d.Frames(2);  // 1/32 s at 1/64 s frames
    }
    EXPECT_FALSE(box->isPlaying);
    EXPECT_TRUE(d.Active("Canvas/ConverBox/StepImg"));
    EXPECT_EQ(eng::StripRichText(Shown()), "ab cd");
}

TEST_F(ConversationBoxTest, WaitLeavesTheBoxUpButLetsTouchesThrough) {
    Play({"One", "Two", "[WAIT]"});
    EXPECT_TRUE(box->converGroup->interactable);
    EXPECT_FALSE(d.Active("Canvas/Hud"));
    WaitTyped();
    ASSERT_TRUE(d.TapOn(kStep));
    WaitTyped();
    EXPECT_EQ(Shown(), "Two");
    EXPECT_TRUE(h.Running());
    ASSERT_TRUE(d.TapOn(kStep));
    // Half a second is enough for the closing box of the next test to reach alpha 0, so alpha 1
    // here shows that no closing began.
    d.Seconds(0.5f);
    EXPECT_FALSE(h.Running());
    EXPECT_EQ(Shown(), "Two");
    EXPECT_EQ(box->converGroup->alpha, 1.f);
    EXPECT_FALSE(box->converGroup->interactable);
    EXPECT_FALSE(box->converGroup->blocksRaycasts);
    EXPECT_FALSE(d.Active("Canvas/Hud"));
    // The step mark no longer reads as the way on while the box waits on the game.
    d.Frame();
    EXPECT_LT(box->stepImg->GetComponent<eng::Image>()->color.a, 0.5f);
    Play({"Three"});
    WaitTyped();
    d.Frame();
    EXPECT_EQ(box->stepImg->GetComponent<eng::Image>()->color.a, 1.f);
    // A lesson that waits on the player's move switches the button off, the line still shown.
    box->stepBtn->interactable = false;
    d.Frame();
    EXPECT_LT(box->stepImg->GetComponent<eng::Image>()->color.a, 0.5f);
}

// The tap after the last line closes the box and brings the hideList objects back. Closing works
// through alpha and the input flags; the box object itself stays active.
TEST_F(ConversationBoxTest, WithoutACommandTheBoxClosesAfterTheLastLine) {
    Play({"Only"});
    WaitTyped();
    ASSERT_TRUE(d.TapOn(kStep));
    d.Seconds(0.5f);
    EXPECT_FALSE(h.Running());
    EXPECT_EQ(box->converGroup->alpha, 0.f);
    EXPECT_FALSE(box->converGroup->interactable);
    EXPECT_FALSE(box->stepBtn->interactable);
    EXPECT_TRUE(d.Active("Canvas/Hud"));
    EXPECT_TRUE(d.Active("Canvas/ConverBox"));
}

TEST_F(ConversationBoxTest, AWaitOnlyConversationTypesNothing) {
    Play({"[WAIT]"});
    EXPECT_FALSE(h.Running());
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(box->isPlaying);
    d.Seconds(0.5f);
    EXPECT_EQ(box->converGroup->alpha, 1.f);
    EXPECT_FALSE(box->converGroup->blocksRaycasts);
}

TEST_F(ConversationBoxTest, NextCompletesTheLineThenGoesOn) {
    Play({"<b>Long line here</b>", "Second"}, {0, 1});
    // Three frames leave only "Lo" typed: the second element came at frame 2 and the third is due
    // at frame 4.
    d.Frames(3);
    ASSERT_TRUE(box->isPlaying);
    ASSERT_TRUE(d.TapOn(kStep));
    EXPECT_FALSE(box->isPlaying);
    // The line is set as it was written, with one pair of tags round the whole, not as the joined
    // per-character elements.
    EXPECT_EQ(Shown(), "<b>Long line here</b>");
    EXPECT_TRUE(d.Active("Canvas/ConverBox/StepImg"));
    d.Seconds(1);
    EXPECT_EQ(Shown(), "<b>Long line here</b>");
    ASSERT_TRUE(d.TapOn(kStep));
    EXPECT_TRUE(box->isPlaying);
    EXPECT_EQ(Shown().substr(0, 1), "S");
    EXPECT_EQ(box->charaSprite[0]->sprite, box->charaParts[1]);
}

// An empty line has no elements, so typing is over at once, yet the routine still waits for a tap
// before it closes the box.
TEST_F(ConversationBoxTest, AnEmptyLastLineIsShownEmptyNotReadAsACommand) {
    Play({"A", ""});
    WaitTyped();
    ASSERT_TRUE(d.TapOn(kStep));
    d.Frame();
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(box->isPlaying);
    EXPECT_TRUE(h.Running());
    ASSERT_TRUE(d.TapOn(kStep));
    d.Seconds(0.5f);
    EXPECT_FALSE(h.Running());
    EXPECT_EQ(box->converGroup->alpha, 0.f);
}

TEST_F(ConversationBoxTest, ThaiLinesGoThroughTheFixUpOnlyInThai) {
    const std::string line = "ก่อน";
    // If the fix-up left this line unchanged, both languages would expect the same text and the
    // test would prove nothing.
    ASSERT_NE(UtilityScript::SetThai(line), line);
    for (const std::string lang : {"TH", "EN"}) {
        SCOPED_TRACE(lang);
        GlobalSettings::SetLang(lang);
        Play({line, "[WAIT]"});
        WaitTyped();
        EXPECT_EQ(Shown(), lang == "TH" ? UtilityScript::SetThai(line) : line);
        // Takes the routine on to its "[WAIT]" and its end, so the next round does not start over
        // one that still waits for a tap.
        ASSERT_TRUE(d.TapOn(kStep));
        d.Frame();
    }
}

TEST_F(ConversationBoxTest, SetPosPutsTheBoxOnAWorldSpot) {
    eng::Transform* spot = &eng::World::Get().Find("Spot")->transform();
    box->SetPos(spot);
    eng::Vec3 s = eng::Camera::main()->WorldToScreenPoint(spot->position());
    eng::Rect r = eng::RectOf(box->gameObject())->screenRect();
    EXPECT_NEAR(r.Center().x, s.x, 0.5f);
    EXPECT_NEAR(r.Center().y, s.y, 0.5f);
    // A UI spot is already on the screen.
    eng::Transform* hud = &eng::World::Get().Find("Canvas/Hud")->transform();
    box->SetPos(hud);
    eng::Rect hr = eng::RectOf(hud->gameObject())->screenRect();
    r = eng::RectOf(box->gameObject())->screenRect();
    EXPECT_NEAR(r.Center().x, hr.Center().x, 0.5f);
    EXPECT_NEAR(r.Center().y, hr.Center().y, 0.5f);
}

}  // namespace

// The box keeps off what must stay in sight: one over nothing stays; one over a thing is nudged
// just off it, the shortest way; with no clear place on the screen it takes the one
// it covers least of, whole on the screen.
TEST_F(ConversationBoxTest, PlacedClearOfWhatMustStayInSight) {
    eng::RectTransform* rt = eng::RectOf(box->gameObject());
    struct Case {
        const char* what;
        std::vector<eng::Rect> keep;
        eng::Vec2 centre;  // where the box's centre ends; it starts at (640, 360), 760 x 180
    };
    // The box starts over x 260 to 1020 and y 270 to 450. The bubble overlaps it by 120 across but
    // only 20 in height, so it moves down by 20 and a small margin; the row needs 30 up, the
    // pillar 40 right. In the last case clearing the panel takes 230 up against 250 down, and
    // sideways would leave the screen.
    const Case cases[] = {
        {"nothing in its way", {{0, 600, 200, 100}}, {640, 360}},
        {"a bubble over its top", {{900, 430, 200, 120}}, {640, 338}},
        {"a row under it", {{0, 0, 1280, 300}}, {640, 392}},
        {"a pillar at its left", {{200, 0, 100, 720}}, {682, 360}},
        // No room anywhere off the whole screen: off the panel in its middle at least, upwards.
        {"nowhere clear", {{0, 0, 1280, 720}, {300, 200, 700, 300}}, {640, 592}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt->SetAnchoredPosition({0, 0});
        rt->Sync();
        box->PlaceClearOf(c.keep);
        rt->Sync();
        const eng::Rect r = rt->screenRect();
        // Edges that touch by a pixel lie over nothing.
        EXPECT_NEAR(r.Center().x, c.centre.x, 3);
        EXPECT_NEAR(r.Center().y, c.centre.y, 3);
        EXPECT_EQ(r.w, 760);
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= 1280 && r.y + r.h <= 720);
    }
}

// The reading check the screen tests share: words in the other language, placeholder words over
// texts and in the world, buttons under buttons, buttons over or pressable under an open panel,
// list rows out of their panel and dishes out of their bubble, and the room Thai lines take, each
// on a small screen of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "engine/headless/driver.h"
#include "engine/headless/visibility.h"
#include "game/Gameplay/RequestBoxControl.h"
#include "game/Main/GlobalSettings.h"
#include "scenes/SceneKit.h"
#include "tests/game/Player/ScreenCheck.h"
#include "tests/game/TestGlobals.h"

namespace {

using namespace scenekit;

// Puts small scenes on a bare canvas or in the world, some with a planted fault and some without,
// and looks for the expected piece of text among the lines the checks return. The fixture loads a
// scene with just a camera and a canvas, and the tests add their own objects to it. A frame runs
// after each change, before the faults are read. Cases in a table share one scene, so each either
// destroys what it made or sets anew what it changes.
bool Has(const std::vector<std::string>& faults, const std::string& piece) {
    for (const auto& f : faults)
        if (f.find(piece) != std::string::npos) return true;
    return false;
}

// Puts each fault on a line of its own, so that a failed expectation prints the full list and not
// just the piece it looked for.
std::string All(const std::vector<std::string>& faults) {
    std::string s;
    for (const auto& f : faults) s += "\n  " + f;
    return s;
}

// The screen now shows the fault (a piece of its line), or none for "".
void ExpectFault(const char* fault, const char* what) {
    const auto faults = player::ReadingFaults();
    // The two branches differ in strictness: a named fault may come with others, while "" demands
    // that there be no fault at all. The first character is read, so fault must not be null.
    if (*fault) {
        EXPECT_TRUE(Has(faults, fault)) << what << All(faults);
    } else {
        EXPECT_TRUE(faults.empty()) << what << All(faults);
    }
}

class ReadingFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testglobals::ResetGlobals();
        eng::World::RegisterScene("ReadingFixture", [](eng::Scene&) {
            AddCamera();
            NewCanvas("Canvas");
        });
        // A failed load ends SetUp here, before Find is dereferenced for the canvas.
        ASSERT_TRUE(d.LoadScene("ReadingFixture"));
        canvas = &d.Find("Canvas")->transform();
    }
    void TearDown() override { testglobals::ResetGlobals(); }
    // As a member the driver is built before SetUp runs and destroyed after TearDown, so both
    // resets happen while it lives.
    eng::TestDriver d;
    eng::Transform* canvas = nullptr;
};

TEST_F(ReadingFaultsTest, EveryWordIsInThePlayersLanguage) {
    const struct {
        const char* lang;
        const char* text;
        const char* fault;  // a piece of the fault, "" for none
    } cases[] = {
        {"EN", "ข้าวผัด", "Thai on an English screen"},
        {"EN", "Fried rice", ""},
        {"TH", "Fried rice", "\"Fried\" on a Thai screen"},
        {"TH", "ข้าวผัด", ""},
        {"TH", "คะแนน x1.2 Lv.3", ""},  // letters, not words
        {"TH", "STAGE 3", ""},          // given in one language
        {"EN", "STAGE 10", ""},
    };
    for (const auto& c : cases) {
        // The language changes from case to case, so it is set before the label is made and
        // checked.
        GlobalSettings::SetLang(c.lang);
        eng::Text* t = Label("Words", canvas, c.text, {0, 0}, {600, 60}, 30);
        d.Frame();
        const auto faults = player::ReadingFaults();
        if (*c.fault) {
            EXPECT_TRUE(Has(faults, c.fault)) << c.lang << " " << c.text << All(faults);
        } else {
            EXPECT_TRUE(faults.empty()) << c.lang << " " << c.text << All(faults);
        }
        // The old label must be gone before the next case: the Thai word of the first case would
        // still be a fault on the English screen of the second.
        eng::Destroy(t->gameObject());
        d.Frame();
    }
}

TEST_F(ReadingFaultsTest, APlaceholderWordOverATextAndAButtonOverAButton) {
    // The last argument is the placeholder word the picture shows, the one the expected fault line
    // quotes.
    eng::Resources::AddSprite("Test/Sign", 200, 60, "ป้าย");
    Label("Under", canvas, "ป้ายร้าน", {0, 0}, {300, 60}, 30);
    auto* sign = Ui("Sign", canvas, {40, 0}, {200, 60});
    AddImage(sign, "Test/Sign");
    AddButton("Back", canvas, {300, 200}, {120, 80}, "Test/Sign", "กลับ");
    // Both buttons are 120 by 80 and stand 40 and 10 apart, so they share an area of 80 by 70.
    // Front is added later and is the one expected on top.
    AddButton("Front", canvas, {340, 210}, {120, 80}, "Test/Sign", "ปิด");
    d.Frame();
    const auto faults = player::ReadingFaults();
    EXPECT_TRUE(Has(faults, "placeholder word \"ป้าย\" of Canvas/Sign over the text Canvas/Under")) << All(faults);
    EXPECT_TRUE(Has(faults, "button Canvas/Back under the button Canvas/Front")) << All(faults);

    // Apart, neither is a fault.
    sign->transform().SetLocalPosition({-400, -200, 0});
    // Front now stands 400 to the left of Back, far more than a button's width of 120. With the
    // sign moved off the text as well, the whole canvas must be free of faults.
    d.Find("Canvas/Front")->transform().SetLocalPosition({-100, 250, 0});
    d.Frame();
    EXPECT_TRUE(player::ReadingFaults().empty()) << All(player::ReadingFaults());
}

TEST_F(ReadingFaultsTest, AListRowStaysInsideItsPanel) {
    // The blank label gives the pictures no word of their own to be reported.
    eng::Resources::AddSprite("Test/Panel", 400, 300, " ");
    eng::Resources::AddSprite("Test/Row", 300, 80, " ");
    auto* panel = Ui("Panel", canvas, {0, 0}, {400, 300});
    AddImage(panel, "Test/Panel");
    auto* list = Ui("List", &panel->transform(), {0, 0}, {360, 260});
    auto* layout = list->AddComponent<eng::VerticalLayoutGroup>();
    layout->spacing = 10;
    // Rows start at the top of the list, so one too many sticks out at the bottom only. The list
    // is 260 high in the middle of a panel of 300, which puts its top 20 below the panel's: the
    // third row ends at 20 + 260 = 280, the fourth at 370.
    layout->childAlignment = eng::TextAnchor::UpperCenter;
    for (int rows = 3; rows <= 4; ++rows) {
        SCOPED_TRACE(std::to_string(rows) + " rows");
        // The child count is both the loop's condition and the next row's number, so the second
        // pass keeps Row0 to Row2 and adds just Row3.
        while (list->transform().childCount() < rows)
            AddButton("Row" + std::to_string(list->transform().childCount()), &list->transform(), {0, 0}, {300, 80}, "Test/Row", "แถว");
        d.Frame();
        const auto faults = player::ReadingFaults();
        // Three rows of 80 fill 260 of the panel's 300; the fourth hangs below it.
        EXPECT_EQ(Has(faults, "row Canvas/Panel/List/Row3 reaches out of its panel Canvas/Panel"), rows == 4) << All(faults);
    }
}

TEST_F(ReadingFaultsTest, ThaiLinesTakeTheRoomOfTheirMarks) {
    // Two lines of 30 font units, 45 apart: Latin letters keep apart, Thai marks above and below
    // reach into each other's line.
    const struct {
        const char* lang;
        const char* a;
        const char* b;
        bool overlap;
    } cases[] = {
        {"EN", "Fried rice", "Noodles", false},
        {"TH", "\u0E01\u0E38\u0E49\u0E07\u0E1C\u0E31\u0E14", "\u0E19\u0E49\u0E33\u0E1B\u0E25\u0E32", true},  // กุ้งผัด, น้ำปลา
    };
    for (const auto& c : cases) {
        GlobalSettings::SetLang(c.lang);
        // The boxes are 40 high and 45 apart, which leaves 5 between them. An overlap can
        // therefore come only from the room the letters take, not from the boxes.
        eng::Text* a = Label("Upper", canvas, c.a, {0, 45}, {400, 40}, 30);
        eng::Text* b = Label("Lower", canvas, c.b, {0, 0}, {400, 40}, 30);
        d.Frame();
        // Overlapping texts are read from the engine's own layout check, not from ReadingFaults.
        const auto faults = eng::LayoutFaults();
        EXPECT_EQ(Has(faults, "texts overlap: Canvas/Upper and Canvas/Lower"), c.overlap) << c.lang << All(faults);
        eng::Destroy(a->gameObject());
        eng::Destroy(b->gameObject());
        d.Frame();
    }
}

TEST_F(ReadingFaultsTest, AnOpenPanelIsTheOneThingInFront) {
    eng::Resources::AddSprite("Test/Button", 120, 80, " ");
    AddButton("Top", canvas, {500, 300}, {120, 80}, "Test/Button", "ตั้งค่า");
    auto* panel = Fill("Panel", canvas);
    // The shade is kept in a variable because the cases switch whether it takes presses.
    eng::Image* shade = AddImage(Fill("Dim", &panel->transform()), "", {0, 0, 0, 0.6f});
    AddButton("Close", &panel->transform(), {0, 0}, {120, 80}, "Test/Button", "ปิด");
    // Later is added to the canvas after Panel, so its button is drawn over the shade, while Top,
    // added before, lies beneath it.
    auto* later = Fill("Later", canvas);
    AddButton("Help", &later->transform(), {-500, 300}, {120, 80}, "Test/Button", "วิธีเล่น");
    const struct {
        const char* what;
        // The first flag becomes the shade's raycastTarget and the second switches Later on or
        // off. With Later off in the second case, Help cannot add a fault of its own to that of
        // Top.
        bool shadeTakesPresses, brightOver;
        const char* fault;  // "" for none
    } cases[] = {
        {"a foreign button drawn over the shade", true, true, "button Canvas/Later/Help stays bright over the open panel Canvas/Panel"},
        {"a shade that lets presses through", false, false, "button Canvas/Top takes a press under the open panel Canvas/Panel"},
        {"dimmed and held beneath, the panel's own button in front", true, false, ""},
    };
    for (const auto& c : cases) {
        shade->raycastTarget = c.shadeTakesPresses;
        later->SetActive(c.brightOver);
        d.Frame();
        ExpectFault(c.fault, c.what);
    }
}

TEST_F(ReadingFaultsTest, AWorldPictureSaysItsWordInThePlayersLanguage) {
    GlobalSettings::SetLang("TH");
    const struct {
        const char* label;
        const char* fault;
    } cases[] = {{"path", "placeholder word: \"path\" on a Thai screen: Strip"}, {"ทาง", ""}, {" ", ""}};
    for (const auto& c : cases) {
        // The same sprite path is registered again with another word for each case, so the sprite
        // has to be loaded after this line.
        eng::Resources::AddSprite("Test/Strip", 100, 35, c.label);
        auto* strip = eng::GameObject::Create("Strip");
        strip->AddComponent<eng::SpriteRenderer>()->sprite = eng::Resources::LoadSprite("Test/Strip");
        d.Frame();
        ExpectFault(c.fault, c.label);
        eng::Destroy(strip);
        d.Frame();
    }
}

TEST_F(ReadingFaultsTest, TheDishesOfAnOrderStayInsideTheirBubbleAndApart) {
    eng::Resources::AddSprite("Test/Dish", 100, 77, "");
    auto* bubbleGo = eng::GameObject::Create("Bubble");
    bubbleGo->SetActive(false);  // set up before it wakes
    auto* box = bubbleGo->AddComponent<RequestBoxControl>();
    box->boxBG = bubbleGo->AddComponent<eng::SpriteRenderer>();
    // A width of 3.5 reaches 1.75 to each side of the middle. A dish 1.0 wide at 1.23 ends at 1.73
    // and fits; at 1.5 it ends at 2.0 and spills out.
    box->boxBG->size = {3.5f, 1.6f};
    auto* dishes = eng::GameObject::Create("Dishes", &bubbleGo->transform());
    box->requestGroup = &dishes->transform();
    for (int i = 0; i < 3; ++i) {
        auto* sr = eng::GameObject::Create("Dish" + std::to_string(i), &dishes->transform())->AddComponent<eng::SpriteRenderer>();
        sr->sprite = eng::Resources::LoadSprite("Test/Dish");
        sr->size = {1.0f, 0.77f};
    }
    bubbleGo->SetActive(true);  // the bubble takes its slots and hides itself
    d.Frame();
    ASSERT_EQ(box->requestMenu.size(), 3u);
    // Waking hid the bubble, so it is switched on a second time to have its dishes on show for the
    // check.
    bubbleGo->SetActive(true);
    const struct {
        const char* what;
        float x0, x1, x2;
        const char* fault;
    } cases[] = {
        {"side by side", -0.85f, 0.19f, 1.23f, ""},
        {"the last one past the edge", -0.85f, 0.19f, 1.5f, "dish 2 of 3 spills out"},
        {"two on one another", -0.85f, -0.5f, 1.23f, "dishes 0 and 1 overlap"},
    };
    for (const auto& c : cases) {
        const float xs[] = {c.x0, c.x1, c.x2};
        // Each case sets all three places, so nothing carries over from the one before. Places
        // 1.04 apart leave a gap of 0.04 between dishes 1.0 wide; places 0.35 apart make them
        // overlap.
        for (int i = 0; i < 3; ++i) dishes->transform().GetChild(i)->SetLocalPosition({xs[i], 0, 0});
        d.Frame();
        ExpectFault(c.fault, c.what);
    }
}

}  // namespace

// The rules panel of the map's corner buttons: topics, page buttons, previous and next, and
// scene data with more pages than buttons.
#include <algorithm>

#include "game/Main/RuleViewer.h"
#include "scenes/parts/MetaButtons.h"
#include "tests/game/Main/ShellTestUtil.h"

using namespace shell_test;

namespace {

// On, Shown and Tap put this before the short names they take, so "NextBtn" becomes
// MetaCanvas/RuleViewer/Panel/Window/NextBtn; the closing slash is part of the join.
constexpr const char* kWin = "MetaCanvas/RuleViewer/Panel/Window/";

struct RuleViewerTest : ShellTest {
    void SetUp() override {
        ShellTest::SetUp();
        // The long-lived objects are built only when neither the instance nor an object of that
        // name exists, so loading the fixture does not make a second set.
        eng::World::RegisterScene("MetaFixture", [](eng::Scene&) {
            scenekit::AddCamera();
            if (!GameSystem::instance && !eng::World::Get().Find("GameSystem")) BuildPersistentRoot();
            AddMetaButtons(&scenekit::NewCanvas("MetaCanvas")->transform());
        });
        ASSERT_TRUE(d.LoadScene("MetaFixture"));
        d.Frames(2);
        rv = d.Find("MetaCanvas/RuleViewer")->GetComponent<RuleViewer>();
        ASSERT_NE(rv, nullptr);
    }
    // Whether a button answers, as apart from Shown: the button of the page in view is shown but
    // off.
    bool On(const std::string& rel) const {
        auto* b = d.Find(std::string(kWin) + rel)->GetComponent<eng::Button>();
        return b->IsInteractable();
    }
    bool Shown(const std::string& rel) const { return d.Active(std::string(kWin) + rel); }
    // An empty string stands for no picture, so a test can compare paths without touching a null
    // sprite.
    std::string Page() const { return rv->ruleContent->sprite ? rv->ruleContent->sprite->path : std::string(); }
    // A failed ASSERT leaves this helper only, and the calling test runs on; the streamed name
    // tells which tap failed.
    void Tap(const std::string& rel) { ASSERT_TRUE(d.TapOn(std::string(kWin) + rel)) << rel; }

    RuleViewer* rv = nullptr;
};

TEST_F(RuleViewerTest, PageButtonsAtTheFirstAndLastPage) {
    EXPECT_EQ(rv->maxPage, 4);
    EXPECT_FALSE(d.Active("MetaCanvas/RuleViewer/Panel"));
    ASSERT_TRUE(d.TapOn("MetaCanvas/MetaButtons/RulesBtn"));
    d.Frames(6);
    EXPECT_TRUE(d.Active("MetaCanvas/RuleViewer/Panel"));
    EXPECT_EQ(rv->curTopic, 0);
    // Topic 0 has three pages.
    EXPECT_EQ(Page(), "Rules/Cooking/1");
    EXPECT_FALSE(On("PrevBtn"));
    EXPECT_TRUE(On("NextBtn"));
    EXPECT_FALSE(On("Pages/Page1"));
    EXPECT_TRUE(On("Pages/Page2") && On("Pages/Page3"));
    EXPECT_FALSE(Shown("Pages/Page4"));

    Tap("NextBtn");
    Tap("NextBtn");
    EXPECT_EQ(Page(), "Rules/Cooking/3");
    // curpage counts from 0, pictures and page buttons from 1: two taps on Next give curpage 2,
    // picture 3 and a switched-off Page3.
    EXPECT_EQ(rv->curpage, 2);
    EXPECT_TRUE(On("PrevBtn"));
    EXPECT_FALSE(On("NextBtn"));
    EXPECT_TRUE(On("Pages/Page1"));
    EXPECT_FALSE(On("Pages/Page3"));
    rv->Next();  // past the last page: nothing
    EXPECT_EQ(rv->curpage, 2);

    Tap("Pages/Page2");
    EXPECT_EQ(Page(), "Rules/Cooking/2");
    EXPECT_TRUE(On("PrevBtn") && On("NextBtn"));
    Tap("PrevBtn");
    EXPECT_EQ(Page(), "Rules/Cooking/1");
    rv->Prev();  // before the first page: nothing
    EXPECT_EQ(rv->curpage, 0);

    // A one-page topic offers neither way; each page is headed by its topic.
    GlobalSettings::SetLang("EN");
    Tap("Topics/Topic3");
    EXPECT_EQ(Page(), "Rules/Trophies/1");
    d.Frame();
    EXPECT_EQ(d.Find(std::string(kWin) + "Content/Heading")->GetComponent<eng::Text>()->text, "Trophies");
    EXPECT_FALSE(On("PrevBtn"));
    EXPECT_FALSE(On("NextBtn"));
    EXPECT_TRUE(Shown("Pages/Page1"));
    EXPECT_FALSE(Shown("Pages/Page2"));

    // Closed and opened again: the same topic, from its first page.
    Tap("Topics/Topic1");
    Tap("NextBtn");
    Tap("CloseBtn");
    d.Frames(6);
    EXPECT_FALSE(d.Active("MetaCanvas/RuleViewer/Panel"));
    // Empties the sounds made by the taps so far, so the check below hears only what SetShow does.
    d.TakeSounds();
    rv->SetShow(true);
    EXPECT_EQ(rv->curTopic, 1);
    EXPECT_EQ(Page(), "Rules/Serving/1");
    EXPECT_TRUE(d.TakeSounds().empty());
}

TEST_F(RuleViewerTest, SceneDataBeyondTheButtonsIsTolerated) {
    // One page count for each topic: topic 0 has six pages for four buttons, topic 1 has none, and
    // topic 2 has two pages but no entry in ruleName.
    rv->rulePage = {6, 0, 2};
    rv->ruleName = {"Cooking", "Empty"};  // topic 2 has no folder
    rv->SetShow(true);
    d.Frames(2);
    // SelectPage takes the number on the button, counted from 1, so 6 gives curpage 5, the last
    // page, and Next goes off.
    rv->SelectPage(6);
    EXPECT_EQ(rv->curpage, 5);
    EXPECT_FALSE(On("NextBtn"));
    EXPECT_TRUE(On("PrevBtn"));
    EXPECT_FALSE(rv->ruleContent->enabled());  // no picture for page 6
    // The page in view has no button of its own, so none of the four is switched off.
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(On("Pages/Page" + std::to_string(k))) << k;
    rv->Next();
    // A page out of range is ignored, not moved to the nearest one: curpage stays 5.
    rv->SelectPage(-3);
    EXPECT_EQ(rv->curpage, 5);
    rv->Prev();
    EXPECT_EQ(rv->curpage, 4);

    rv->SelectTopic(1);  // no pages
    EXPECT_EQ(rv->curTopic, 1);
    EXPECT_FALSE(On("PrevBtn"));
    EXPECT_FALSE(On("NextBtn"));
    EXPECT_FALSE(rv->ruleContent->enabled());
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(Shown("Pages/Page" + std::to_string(k))) << k;
    rv->Next();
    rv->Prev();

    // Each of these is refused and topic 1 stays: 2 has pages but no name, 7 and -1 lie outside
    // the list.
    for (int topic : {2, 7, -1}) rv->SelectTopic(topic);
    EXPECT_EQ(rv->curTopic, 1);
    EXPECT_TRUE(eng::LogSink::Contains("No rules topic 2"));
}

}  // namespace

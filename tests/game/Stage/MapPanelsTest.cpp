// The map's panels: each open one is the only thing in front. The buttons beneath it (the top
// buttons, the corner buttons, the places) are dimmed and take no press, so no second panel
// opens over it and no scene opens behind it.
#include "tests/game/Stage/MapFixture.h"

#include "game/Main/RuleViewer.h"
#include "game/Utility/GameSettings.h"
#include "tests/game/Player/ScreenCheck.h"

using namespace map_test;

namespace {

const std::string kTop = "MapCanvas/MapPanel/TopButtons/";
const std::string kCorner = "MapCanvas/MapPanel/MetaButtons/";

struct MapPanelsTest : MapTest {
    bool ShopOpen() const { return shop->focusPlaceID != -1 && shop->selfCanvas->alpha > 0; }
    bool RulesOpen() const {
        auto* v = d.Find("MapCanvas/MapPanel/RuleViewer")->GetComponent<RuleViewer>();
        return v->selfCanvas->gameObject()->activeInHierarchy() && v->selfCanvas->alpha > 0;
    }
    bool HelpOpen() const { return d.Active("HelpCanvas/Menu"); }
    bool SettingsOpen() const { return d.Find("SettingsCanvas")->GetComponent<GameSettings>()->selfCanvas->alpha > 0; }
    std::vector<std::string> OpenPanels() const {
        std::vector<std::string> open;
        if (ShopOpen()) open.push_back("shop");
        if (RulesOpen()) open.push_back("rules");
        if (HelpOpen()) open.push_back("help");
        if (SettingsOpen()) open.push_back("settings");
        return open;
    }
    // "@place1" is the free place beside the built one: the first tap centres it, the second
    // opens the shop.
    void Press(const std::string& what) {
        if (what == "@place1") {
            TapPlace(1);
            d.Seconds(0.5f);
            TapPlace(1);
        } else {
            EXPECT_TRUE(d.TapOn(what)) << what;
        }
        d.Seconds(1.0f);
    }
};

TEST_F(MapPanelsTest, AnOpenPanelHoldsEveryButtonBeneathIt) {
    const struct {
        const char* panel;
        std::string opener;
    } panels[] = {
        {"shop", "@place1"},
        {"rules", kCorner + "RulesBtn"},
        {"help", kTop + "MenuBtn"},
        {"settings", kTop + "SettingsBtn"},
    };
    const std::string others[] = {kTop + "MenuBtn", kTop + "SettingsBtn", kCorner + "RulesBtn", kCorner + "CharaBtn",
                                  kCorner + "TrophyBtn"};
    for (const char* lang : {"TH", "EN"})
        for (const auto& p : panels) {
            ResetGlobals();
            GlobalSettings::SetLang(lang);
            Build({{0, 0}});
            Open();
            Press(p.opener);
            ASSERT_EQ(OpenPanels(), std::vector<std::string>{p.panel}) << lang;
            for (const std::string& other : others) {
                if (other == p.opener) continue;
                Press(other);
                EXPECT_EQ(ActiveScene(), "MapScene") << p.panel << " open, pressed " << other;
                EXPECT_EQ(OpenPanels(), std::vector<std::string>{p.panel}) << lang << " " << p.panel << " open, pressed " << other;
                std::string faults;
                for (const auto& f : player::ReadingFaults()) faults += "\n  " + f;
                EXPECT_TRUE(faults.empty()) << lang << " " << p.panel << " open, pressed " << other << ":" << faults;
            }
        }
}

// How to play marks the page shown, on that page's own number.
TEST_F(MapPanelsTest, HowToPlayMarksThePageShown) {
    Build({{0, 0}});
    Open();
    Press(kTop + "MenuBtn");
    const std::string help = "HelpCanvas/Menu/Help/";
    for (int page : {2, 3, 1}) {
        SCOPED_TRACE(page);
        Press(help + "PageBtn" + std::to_string(page));
        for (int other = 1; other <= 3; ++other)
            EXPECT_EQ(d.Active(help + "Page" + std::to_string(other) + "/Chosen"), other == page);
        const eng::Rect mark = eng::RectOf(d.Find(help + "Page" + std::to_string(page) + "/Chosen"))->screenRect();
        const eng::Rect dot = eng::RectOf(d.Find(help + "PageBtn" + std::to_string(page)))->screenRect();
        EXPECT_TRUE(mark.Contains(dot.Center()));
    }
}

}  // namespace

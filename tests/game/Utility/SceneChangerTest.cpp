// Scene buttons: the map's corner buttons open their scenes through the scene system, put away
// the panels named with them, and show their English pictures in English.
#include <algorithm>

#include "game/Utility/SceneChanger.h"
#include "scenes/parts/MetaButtons.h"
#include "tests/game/Main/ShellTestUtil.h"

using namespace shell_test;

namespace {

// Puts the meta buttons on a canvas in a small scene of their own, so the tests can tap them by
// path through the shared driver d. Each test calls Build itself, which lets it choose settings
// such as the language first.
struct SceneChangerTest : ShellTest {
    void Build() {
        eng::World::RegisterScene("MetaFixture", [](eng::Scene&) {
            scenekit::AddCamera();
            // Skipped when a GameSystem is already there, so loading this scene again doesn't add
            // a second persistent root.
            if (!GameSystem::instance && !eng::World::Get().Find("GameSystem")) BuildPersistentRoot();
            AddMetaButtons(&scenekit::NewCanvas("MetaCanvas")->transform());
        });
        RegisterFixture("MapScene");
        ASSERT_TRUE(d.LoadScene("MetaFixture"));
        d.Frames(2);
    }
    // Gives the path of the sprite shown at the moment, or an empty string for an image without
    // one. The object must exist and carry an Image, as neither lookup is checked.
    std::string Picture(const std::string& path) const {
        auto* img = d.Find(path)->GetComponent<eng::Image>();
        return img->sprite ? img->sprite->path : std::string();
    }
};

TEST_F(SceneChangerTest, TrophyButtonOpensTheTrophySceneAndItsBackButtonTheMap) {
    Build();
    PlayerData::instance->baseTutorial = 2;  // past the map tutorial
    EXPECT_EQ(Picture("MetaCanvas/MetaButtons/TrophyBtn"), "UI/Meta/Trophy");
    d.TakeSounds();
    // Sounds are drained and the log is marked just before the tap, so what is found afterwards
    // came from the tap and not from building the scene.
    const size_t mark = d.LogMark();
    ASSERT_TRUE(d.TapOn("MetaCanvas/MetaButtons/TrophyBtn"));
    const auto lines = d.LogSince(mark);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Change scene: TrophyScene"), lines.end());
    const auto sounds = d.TakeSounds();
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](const std::string& s) { return s.find("Button1") != std::string::npos; }));
    ASSERT_TRUE(UntilScene("TrophyScene"));
    // The back button is tapped only once the loading cover's style is back at -1 and a little
    // more time has passed.
    ASSERT_TRUE(d.RunUntil([] { return LoadBlockControl::instance->blockStyle == -1; }, 2));
    d.Seconds(0.6f);
    ASSERT_TRUE(d.TapOn("TrophyCanvas/BackBtn"));
    EXPECT_TRUE(UntilScene("MapScene"));
}

TEST_F(SceneChangerTest, PanelsArePutAwayAndEnglishPicturesShown) {
    // Set before Build, so the pictures are already the _EN ones at the first look.
    GlobalSettings::SetLang("EN");
    Build();
    EXPECT_EQ(Picture("MetaCanvas/MetaButtons/TrophyBtn"), "UI/Meta/Trophy_EN");
    EXPECT_EQ(Picture("MetaCanvas/MetaButtons/CharaBtn"), "UI/Meta/Chara_EN");
    ASSERT_TRUE(d.TapOn("MetaCanvas/MetaButtons/RulesBtn"));
    d.Frames(6);
    ASSERT_TRUE(d.Active("MetaCanvas/RuleViewer/Panel"));
    auto* chara = d.Find("MetaCanvas/MetaButtons/CharaBtn")->GetComponent<SceneChanger>();
    EXPECT_EQ(chara->gotoScene, "CustomizeScene");
    // Called directly while the rules panel is open. The panel is checked before another frame
    // runs, so it has to be closed within this call and not by the scene change that follows.
    chara->ChangeScene();
    EXPECT_FALSE(d.Active("MetaCanvas/RuleViewer/Panel"));
    EXPECT_TRUE(UntilScene("CustomizeScene"));
}

}  // namespace

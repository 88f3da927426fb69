/*
 * Checks the loading overlay in a running shell: which panel each style shows, when touches are
 * blocked, the stall photos and title, the panel width, and the character picture. Each test calls
 * StartShell before it touches `load`, then drives it through SetStyle, SetLoadSize, SetChara or
 * UpdateLoadChara, or works on the picture that SetChara chose. Pictures are checked by sprite
 * path, so the numbers in a path tell which skin, hair, cloth or apron was loaded. The stall and
 * the language come in through GlobalSettings, which must be set before SetStyle is called.
 */
#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "game/CustomChara/PlayerModelControlUI.h"
#include "game/Main/GameData.h"
#include "tests/game/Main/ShellTestUtil.h"

using namespace shell_test;

namespace {

// An image without a sprite gives an empty string, so a missing picture fails the path comparison
// instead of crashing the test.
std::string PathOf(const eng::Image* img) { return img && img->sprite ? img->sprite->path : std::string(); }

struct LoadBlockControlTest : ShellTest {};

// The cases reach style 1 twice, once from 0 and once from 2, so a panel left on by the style
// before shows up as a wrong alpha.
TEST_F(LoadBlockControlTest, StylesShowTheirPanelAndBlockInput) {
    StartShell();
    EXPECT_EQ(load->blockStyle, -1);
    EXPECT_EQ(load->styleCount, 3);
    EXPECT_EQ(load->loadTextCount, 3);
    EXPECT_FALSE(load->selfCanvas->gameObject()->activeSelf());
    const struct {
        int style;
        float alpha[3];
        bool bar;
    } cases[] = {{0, {1, 0, 0}, false}, {1, {0, 1, 0}, true}, {2, {0, 0, 1}, true}, {1, {0, 1, 0}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        // Filled to 0.7 beforehand, so the zero fill expected below shows that SetStyle empties
        // the bar.
        load->SetLoadBar(0.7f);
        load->SetStyle(c.style);
        EXPECT_EQ(load->blockStyle, c.style);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(load->loadStyle[static_cast<size_t>(i)]->alpha, c.alpha[i]) << i;
        if (c.bar) {
            EXPECT_TRUE(load->loadBar->activeSelf());
            EXPECT_EQ(load->loadFill->fillAmount(), 0.f);
        } else {
            EXPECT_FALSE(load->loadBar->activeSelf());
        }
        EXPECT_TRUE(load->selfCanvas->gameObject()->activeSelf());
        EXPECT_EQ(load->selfCanvas->alpha, 1.f);
        EXPECT_TRUE(OverlayBlocks());
        EXPECT_TRUE(GlobalSettings::isBlock);
    }
    // -1 is also the value the overlay starts with. It has to undo every effect of a style:
    // panels, overlay object, touch block and the isBlock flag.
    load->SetStyle(-1);
    for (auto* panel : load->loadStyle) EXPECT_EQ(panel->alpha, 0.f);
    EXPECT_FALSE(load->selfCanvas->gameObject()->activeSelf());
    EXPECT_FALSE(OverlayBlocks());
    EXPECT_FALSE(GlobalSettings::isBlock);
}

TEST_F(LoadBlockControlTest, OverlayStopsTouchesToTheScene) {
    StartShell();
    // A scene button under the overlay.
    auto* canvas = scenekit::NewCanvas("SceneCanvas");
    int presses = 0;
    auto* b = scenekit::AddButton("Btn", &canvas->transform(), {0, 0}, {200, 100}, "");
    b->onClick = [&] { ++presses; };
    d.Frame();
    // The button is proved to work before the overlay goes up, so the unchanged count after the
    // next tap is due to the overlay.
    ASSERT_TRUE(d.TapOn("SceneCanvas/Btn"));
    EXPECT_EQ(presses, 1);
    load->SetStyle(1);
    // TapOn succeeds although the overlay takes the touch, so the press count tells whether the
    // button was reached, not the return value.
    ASSERT_TRUE(d.TapOn("SceneCanvas/Btn"));
    EXPECT_EQ(presses, 1);
    load->SetStyle(-1);
    ASSERT_TRUE(d.TapOn("SceneCanvas/Btn"));
    EXPECT_EQ(presses, 2);
}

TEST_F(LoadBlockControlTest, TwoStallPhotosAreNeverTheSame) {
    StartShell();
    // 300 rounds over stalls 0 to 9 give each stall 30 draws, so a pair that repeats now and then
    // has many chances to show.
    for (int round = 0; round < 300; ++round) {
        const int stall = round % 10;
        GlobalSettings::stageSel = stall;
        load->SetStyle(2);
        const std::string a = PathOf(load->foodPhoto[0]), b = PathOf(load->foodPhoto[1]);
        const std::string prefix = "Loading/" + std::to_string(stall) + "/";
        // rfind from position 0 can match only at the start. The slash that ends the prefix keeps
        // "Loading/1" from matching a folder such as "Loading/12".
        ASSERT_EQ(a.rfind(prefix, 0), 0u) << a;
        ASSERT_EQ(b.rfind(prefix, 0), 0u) << b;
        ASSERT_NE(a, b);
        EXPECT_EQ(load->hintText->text, GameData::GetHint(stall));
        // The pool ends two short of the folder, one for each photo shown: a folder of five
        // sprites leaves three.
        EXPECT_EQ(load->randHint.size(), eng::Resources::LoadAllSprites("Loading/" + std::to_string(stall)).size() - 2);
    }
}

TEST_F(LoadBlockControlTest, StallTitleIsShownAsWritten) {
    StartShell();
    GlobalSettings::SetLang("TH");
    GlobalSettings::stageSel = 4;
    load->SetStyle(2);
    EXPECT_EQ(load->hintText->text, GameData::GetHint(4));  // no Thai fix-up
    GlobalSettings::SetLang("EN");
    // The style is already 2, so this also asks a repeated SetStyle to bring the title in line
    // with the language now set.
    load->SetStyle(2);
    EXPECT_EQ(load->hintText->text, GameData::GetHint(4));
}

TEST_F(LoadBlockControlTest, LoadSizeSetsEveryStyleWidth) {
    StartShell();
    load->SetLoadSize(1700);
    for (auto* panel : load->loadStyle) {
        EXPECT_FLOAT_EQ(panel->rectTransform()->width(), 1700);
        EXPECT_FLOAT_EQ(panel->rectTransform()->height(), 720);
    }
}

TEST_F(LoadBlockControlTest, BothCharacterPicturesBuiltHidden) {
    StartShell();
    ASSERT_EQ(load->allModel.size(), 2u);
    for (auto* m : load->allModel) {
        ASSERT_NE(m, nullptr);
        EXPECT_FALSE(m->gameObject()->activeSelf());
        EXPECT_EQ(&m->transform().parent()->gameObject()->transform(), load->characterPoint);
        EXPECT_EQ(m->transform().localScale().x, 1.f);
    }
    // No picture is chosen until SetChara runs, so code that reads charaModel earlier must expect
    // null.
    EXPECT_EQ(load->charaModel, nullptr);
}

TEST_F(LoadBlockControlTest, SetCharaThenLookLoadsEveryPartAtOnce) {
    StartShell();
    const size_t mark = d.LogMark();
    load->SetChara(1);
    // The arguments are skin, hair style, hair colour, cloth and apron, in that order.
    load->UpdateLoadChara(2, 1, 3, 4, 2);
    // This one line is the whole log since the mark, so UpdateLoadChara must not log anything
    // itself.
    EXPECT_EQ(d.LogSince(mark), std::vector<std::string>{"SetChara: 1"});
    PlayerModelControlUI* m = load->charaModel;
    ASSERT_EQ(m, load->allModel[1]);
    EXPECT_TRUE(m->gameObject()->activeSelf());
    EXPECT_FALSE(load->allModel[0]->gameObject()->activeSelf());
    ASSERT_EQ(m->allSkin.size(), 15u);
    ASSERT_EQ(m->allHair.size(), 2u);
    ASSERT_EQ(m->allCloth.size(), 8u);
    for (int k = 0; k < 15; ++k) EXPECT_EQ(PathOf(m->allSkin[k]), "MC/Female_UI/Skin/2/" + std::to_string(k));
    // The folder is the hair style and the file name is the colour followed by the layer: style 1,
    // colour 3, layer 0 gives "Hair/1/c30".
    for (int k = 0; k < 2; ++k) EXPECT_EQ(PathOf(m->allHair[k]), "MC/Female_UI/Hair/1/c3" + std::to_string(k));
    for (int k = 0; k < 8; ++k) EXPECT_EQ(PathOf(m->allCloth[k]), "MC/Female_UI/Cloth/4/" + std::to_string(k));
    EXPECT_EQ(PathOf(m->apron), "MC/Female_UI/Apron/2");
    EXPECT_EQ(m->curSkin, 2);
    EXPECT_EQ(m->curHairStyle, 1);
    EXPECT_EQ(m->curHairColor, 3);
    EXPECT_EQ(m->curCloth, 4);
    EXPECT_EQ(m->curApron, 2);

    // Switching gender shows the other picture alone.
    load->SetChara(0);
    EXPECT_EQ(load->charaModel, load->allModel[0]);
    EXPECT_FALSE(load->allModel[1]->gameObject()->activeSelf());
    // A gender out of range (a damaged save) changes nothing.
    load->SetChara(7);
    EXPECT_EQ(load->charaModel, load->allModel[0]);
}

TEST_F(LoadBlockControlTest, ApronReloadsWhenItsNumberChanges) {
    StartShell();
    load->SetChara(0);
    PlayerModelControlUI* m = load->charaModel;
    d.Frame();  // the picture's first frame: counts from its lists
    EXPECT_EQ(m->skinPart, 15);
    // 3 comes back after 0, so an apron shown earlier must load again. The sprite is cleared each
    // time, so the path can come only from this call.
    for (int id : {3, 0, 3}) {
        m->apron->sprite = nullptr;
        m->SetApronTo(id);
        EXPECT_EQ(PathOf(m->apron), "MC/Male_UI/Apron/" + std::to_string(id));
    }
    m->apron->sprite = nullptr;
    m->SetApronTo(3);  // already shown: nothing loads
    EXPECT_EQ(m->apron->sprite, nullptr);
}

TEST_F(LoadBlockControlTest, HairColourKeepsTheStyleAndStyleKeepsTheColour) {
    StartShell();
    load->SetChara(0);
    PlayerModelControlUI* m = load->charaModel;
    m->SetHairColorTo(2);
    EXPECT_EQ(PathOf(m->allHair[1]), "MC/Male_UI/Hair/0/c21");
    // Colour 2 was set before the style, so the new style must load as c20 and not fall back to
    // colour 0.
    m->SetHairStyleTo(4);
    EXPECT_EQ(PathOf(m->allHair[0]), "MC/Male_UI/Hair/4/c20");
    m->SetHairColorTo(1);
    EXPECT_EQ(PathOf(m->allHair[0]), "MC/Male_UI/Hair/4/c10");
}

TEST_F(LoadBlockControlTest, MissingPicturesLeaveThePartsEmpty) {
    StartShell();
    load->SetChara(0);
    PlayerModelControlUI* m = load->charaModel;
    m->SetSkinTo(99);
    for (auto* part : m->allSkin) {
        EXPECT_EQ(part->sprite, nullptr);
        EXPECT_FALSE(part->enabled());
    }
    // The number asked for is kept even though no picture was found for it.
    EXPECT_EQ(m->curSkin, 99);
    // A valid number must turn the parts back on, or one bad number would leave the picture blank
    // for good.
    m->SetSkinTo(1);
    for (auto* part : m->allSkin) EXPECT_TRUE(part->enabled());
}

}  // namespace

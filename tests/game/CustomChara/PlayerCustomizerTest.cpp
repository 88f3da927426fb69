// Character customisation: the set-up from the profile, choices, save, revert and leaving, and
// the loading screen's picture following the saved look.
#include "tests/game/CustomChara/CharaFixture.h"

#include <algorithm>

#include "engine/core/resources.h"

using namespace chara_test;

namespace {

// Ends in a slash because the helpers append a relative path to it.
constexpr const char* kScreen = "CustomizeCanvas/Screen/Panel/";

// `pc` is set by Enter, or by hand in the first test, and SaveEnabled reads it without a check, so
// the scene must have been entered before.
struct PlayerCustomizerTest : CharaTest {
    // Uses EXPECT because the ASSERT macros need a function returning void; callers assert on the
    // returned pointer instead.
    PlayerCustomizer* Enter() {
        PlayerCustomizer* c = EnterCustomize();
        EXPECT_NE(c, nullptr);
        pc = c;
        return c;
    }
    // Part paths of the model and of the loading screen's picture, in the same order.
    static std::vector<std::string> Parts(const PlayerModelControl& m) {
        // The results are compared as whole lists, so a part added to one overload needs the same
        // place in the other.
        std::vector<std::string> out;
        for (auto* r : m.allSkin) out.push_back(PathOf(r->sprite));
        for (auto* r : m.allHair) out.push_back(PathOf(r->sprite));
        for (auto* r : m.allCloth) out.push_back(PathOf(r->sprite));
        out.push_back(PathOf(m.apron->sprite));
        return out;
    }
    static std::vector<std::string> Parts(const PlayerModelControlUI& m) {
        std::vector<std::string> out;
        for (auto* r : m.allSkin) out.push_back(PathOf(r->sprite));
        for (auto* r : m.allHair) out.push_back(PathOf(r->sprite));
        for (auto* r : m.allCloth) out.push_back(PathOf(r->sprite));
        out.push_back(PathOf(m.apron->sprite));
        return out;
    }
    // A 0 marks the slot that is worn at the moment, as the chosen slot is disabled: {1, 1, 0, 1,
    // 1} means that look 2 is chosen.
    static std::vector<int> Enabled(const std::vector<CustomSlot*>& slots) {
        std::vector<int> out;
        for (auto* s : slots) out.push_back(s->selfBtn->IsInteractable() ? 1 : 0);
        return out;
    }
    void Tap(const std::string& rel) { Press(std::string(kScreen) + rel); }
    void TapSlot(const char* row, int i) {
        auto* rowGo = d.Find(std::string(kScreen) + "Rows/" + row);
        ASSERT_NE(rowGo, nullptr);
        // Slots are found by their place in the row, so the order of the row's children has to
        // match the look numbers.
        eng::GameObject* slot = rowGo->transform().GetChild(i)->gameObject();
        ASSERT_TRUE(slot->GetComponent<eng::Button>()->IsInteractable());
        // Press and release fall in separate frames, so the button sees a finger go down and then
        // up.
        d.PressScreen(eng::RectOf(slot)->screenRect().Center());
        d.Frame();
        d.Release();
        d.Frame();
    }
    bool SaveEnabled() const { return pc->saveCanvas->interactable; }

    PlayerCustomizer* pc = nullptr;
};

TEST_F(PlayerCustomizerTest, ANewPlayerStartsWithTheTemplateLookAndNothingToSave) {
    StartWithProfile();
    pd->UpdateNameAndGender("Nok", 0);
    // Goes to the scene directly and not through Enter, which would wait until the set-up is over
    // and miss the held screen.
    gs->GotoScene("CustomizeScene");
    ASSERT_TRUE(UntilScene("CustomizeScene"));
    auto* c = d.Find("PlayerCustomizer")->GetComponent<PlayerCustomizer>();
    // The loading bar counts the slots; the screen is held until the set-up ends.
    ASSERT_TRUE(d.RunUntil([&] { return c->hairSlot.size() == 5 && c->apronSlot.size() == 5; }, 3));
    // One more frame for the bar to take in the last slots.
    d.Frame();
    EXPECT_EQ(load->blockStyle, 1);
    // The bar stops one step short of full while the screen is still held.
    EXPECT_FLOAT_EQ(load->loadFill->fillAmount(), 21.f / 22.f);
    EXPECT_FALSE(c->selfCanvas->interactable);
    ASSERT_TRUE(d.RunUntil([&] { return c->selfCanvas->interactable; }, 1.2f));
    pc = c;
    EXPECT_EQ(load->blockStyle, -1);
    EXPECT_EQ(pc->characterPath, "MC/Male");
    // Twenty hair icons, five looks in each of four colours, come first. Five each for skin (from
    // 20), cloth (from 25) and apron (from 30) follow, so the last index is 34.
    ASSERT_EQ(pc->iconSprite.size(), 35u);
    EXPECT_EQ(PathOf(pc->iconSprite[34]), "MC/Male/icon/34");
    EXPECT_EQ(pc->categoryNum, 4);
    ASSERT_TRUE(pc->playerModel);
    // Works out to 1.5 * 0.65 = 0.975.
    EXPECT_FLOAT_EQ(pc->playerModel->transform().localScale().x, 1080.f / 720.f * 0.65f);

    // Look 0 is worn in each row, so its slot is the one that cannot be pressed.
    const std::vector<int> firstOff = {0, 1, 1, 1, 1};
    for (const auto* row : {&pc->hairSlot, &pc->skinSlot, &pc->clothSlot, &pc->apronSlot}) EXPECT_EQ(Enabled(*row), firstOff);
    EXPECT_EQ(PathOf(pc->hairSlot[3]->selfImage->sprite), "MC/Male/icon/3");
    EXPECT_EQ(PathOf(pc->skinSlot[0]->selfImage->sprite), "MC/Male/icon/20");
    EXPECT_EQ(PathOf(pc->apronSlot[4]->selfImage->sprite), "MC/Male/icon/34");
    EXPECT_FALSE(SaveEnabled());
    EXPECT_FALSE(pc->hasChanges);
    // The five entries are hair, hair colour, skin, cloth and apron, in that order.
    EXPECT_EQ(pc->styleHistory, std::vector<int>(5, 0));
    // The template's own pictures are look 0, the loading screen's too.
    EXPECT_EQ(PathOf(pc->playerModel->allHair[1]->sprite), "MC/Male_UI/Hair/0/c01");
    // Equal lists mean that the model and the loading screen's picture show the same sprite for
    // every part.
    EXPECT_EQ(Parts(*pc->playerModel), Parts(*load->allModel[0]));
}

TEST_F(PlayerCustomizerTest, HairColourRedrawsTheHairSlotsAndTabsSwitchRows) {
    StartWithProfile();
    ASSERT_NE(Enter(), nullptr);
    TapSlot("Hair", 2);
    EXPECT_EQ(pc->nowHair, 2);
    EXPECT_EQ(Enabled(pc->hairSlot), (std::vector<int>{1, 1, 0, 1, 1}));
    EXPECT_TRUE(SaveEnabled());
    Tap("HairColor/Color3");
    EXPECT_EQ(pc->nowHairCol, 3);
    EXPECT_EQ(pc->nowHair, 2);
    // A hair icon's number is colour * 5 + look, so colour 3 fills the row with 15 to 19.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(PathOf(pc->hairSlot[static_cast<size_t>(i)]->selfImage->sprite), "MC/Male/icon/" + std::to_string(i + 15));
    // A new colour keeps the chosen look, so slot 2 stays the disabled one after the redraw.
    EXPECT_EQ(Enabled(pc->hairSlot), (std::vector<int>{1, 1, 0, 1, 1}));
    EXPECT_FALSE(Interactable(std::string(kScreen) + "HairColor/Color3"));
    EXPECT_TRUE(Interactable(std::string(kScreen) + "HairColor/Color0"));
    // The folder is the look, and the digits after the c are the colour and the part: look 2,
    // colour 3, part 0 gives Hair/2/c30.
    EXPECT_EQ(PathOf(pc->playerModel->allHair[0]->sprite), "MC/Male_UI/Hair/2/c30");

    Tap("Category/Tab2");
    EXPECT_FALSE(d.Active(std::string(kScreen) + "Rows/Hair"));
    EXPECT_TRUE(d.Active(std::string(kScreen) + "Rows/Cloth"));
    EXPECT_FALSE(d.Active(std::string(kScreen) + "HairColor"));
    // focusBox[0] is the picture of the open tab and focusBox[1] that of the closed ones; the open
    // tab also gets the larger text.
    EXPECT_EQ(pc->categoryBox[2]->sprite, pc->focusBox[0]);
    EXPECT_EQ(pc->categoryBox[0]->sprite, pc->focusBox[1]);
    EXPECT_EQ(pc->categoryText[2]->fontSize, 70);
    EXPECT_EQ(pc->categoryText[0]->fontSize, 59);
    EXPECT_EQ(eng::RectOf(pc->categoryBox[0]->gameObject())->size(), (eng::Vec2{140, 70}));
    // The cloth slots can be tapped now because Tab2 has brought up their row.
    TapSlot("Cloth", 4);
    EXPECT_EQ(PathOf(pc->playerModel->allCloth[7]->sprite), "MC/Male_UI/Cloth/4/7");
    Tap("Category/Tab0");
    EXPECT_TRUE(d.Active(std::string(kScreen) + "HairColor"));
}

TEST_F(PlayerCustomizerTest, SavedLookIsStoredShownOnTheLoadingScreenAndReadBack) {
    StartWithProfile();
    pd->UpdateNameAndGender("Malee", 1);
    // The creation scene, which normally sets the loading screen's character, is not run here, so
    // the test does it itself.
    load->SetChara(1);
    ASSERT_NE(Enter(), nullptr);
    EXPECT_EQ(pc->characterPath, "MC/Female");
    TapSlot("Hair", 4);
    Tap("HairColor/Color1");
    // Each row has to be opened by its tab before a slot in it is tapped; hair is the one open at
    // the start.
    Tap("Category/Tab1");
    TapSlot("Skin", 3);
    Tap("Category/Tab3");
    TapSlot("Apron", 2);
    const size_t mark = d.LogMark();
    Tap("SavePanel/SaveBtn");
    EXPECT_FALSE(SaveEnabled());
    EXPECT_FALSE(pc->hasChanges);
    // Cloth was not touched and stays 0; the history must match what went into the profile, as
    // revert goes back to it.
    EXPECT_EQ(pc->styleHistory, (std::vector<int>{4, 1, 3, 0, 2}));
    EXPECT_EQ((std::vector<int>{pd->hairID, pd->hairColor, pd->skinID, pd->clothID, pd->apronID}),
              (std::vector<int>{4, 1, 3, 0, 2}));
    ASSERT_TRUE(box->isOpen);
    EXPECT_EQ(box->header->text, UtilityScript::SetThai("แต่งตัวเรียบร้อย"));
    // The loading screen's picture wears the saved look, part for part.
    EXPECT_EQ(load->charaModel, load->allModel[1]);
    // The picture has to follow on saving, without a scene change or a restart.
    EXPECT_EQ(Parts(*load->charaModel), Parts(*pc->playerModel));
    EXPECT_EQ(PathOf(load->charaModel->allHair[0]->sprite), "MC/Female_UI/Hair/4/c10");
    (void)mark;

    box->Cancel();  // stays
    // A few frames in which a wrongly started scene change would show.
    d.Frames(4);
    EXPECT_EQ(shell_test::ActiveScene(), "CustomizeScene");

    // From here on only what was written to the files counts. `fresh` is fetched anew, as the
    // former loading screen went with the old world.
    FreshRun();
    EXPECT_EQ((std::vector<int>{pd->gender, pd->hairID, pd->hairColor, pd->skinID, pd->clothID, pd->apronID}),
              (std::vector<int>{1, 4, 1, 3, 0, 2}));
    LoadBlockControl* fresh = LoadBlockControl::instance.get();
    ASSERT_EQ(fresh->charaModel, fresh->allModel[1]);
    EXPECT_EQ(PathOf(fresh->charaModel->allHair[1]->sprite), "MC/Female_UI/Hair/4/c11");
    EXPECT_EQ(PathOf(fresh->charaModel->allSkin[14]->sprite), "MC/Female_UI/Skin/3/14");
    EXPECT_EQ(PathOf(fresh->charaModel->apron->sprite), "MC/Female_UI/Apron/2");
    // And the customisation opens on it.
    ASSERT_NE(Enter(), nullptr);
    EXPECT_EQ(Parts(*pc->playerModel), Parts(*fresh->charaModel));
    EXPECT_EQ(Enabled(pc->hairSlot), (std::vector<int>{1, 1, 1, 1, 0}));
    // Colour 1 is applied when the row is first filled: 1 * 5 + 0 = 5.
    EXPECT_EQ(PathOf(pc->hairSlot[0]->selfImage->sprite), "MC/Female/icon/5");
}

TEST_F(PlayerCustomizerTest, RevertRestoresTheLastSavedLook) {
    StartWithProfile();
    // Hair 1, colour 2, skin 3, cloth 4, apron 0: different numbers, so that a mix-up of two
    // fields would show. It has to be stored before the scene reads the profile.
    pd->UpdateStyle(1, 2, 3, 4, 0);
    ASSERT_NE(Enter(), nullptr);
    EXPECT_EQ(pc->styleHistory, (std::vector<int>{1, 2, 3, 4, 0}));
    TapSlot("Hair", 3);
    Tap("HairColor/Color0");
    ASSERT_TRUE(SaveEnabled());
    Tap("RevertBtn");
    ASSERT_TRUE(box->isOpen);
    EXPECT_EQ(box->header->text, UtilityScript::SetThai("ย้อนกลับ"));
    // Cancelling the question keeps the unsaved look; only the confirmation below goes back.
    box->Cancel();
    EXPECT_EQ(pc->nowHair, 3);
    Tap("RevertBtn");
    box->Confirm();
    EXPECT_EQ((std::vector<int>{pc->nowHair, pc->nowHairCol, pc->nowSkin, pc->nowCloth, pc->nowApron}),
              (std::vector<int>{1, 2, 3, 4, 0}));
    EXPECT_EQ(PathOf(pc->playerModel->allHair[0]->sprite), "MC/Male_UI/Hair/1/c20");
    EXPECT_FALSE(SaveEnabled());
    EXPECT_FALSE(pc->hasChanges);
    // Neither the changes nor the revert may write to the profile.
    EXPECT_EQ(pd->hairID, 1);
}

// The two decisions are independent: unsaved changes decide whether a question comes up, and
// baseTutorial picks the map, 0 for the tutorial one and 2 for the normal one.
TEST_F(PlayerCustomizerTest, BackLeavesForTheMapWithOrWithoutAQuestion) {
    const struct {
        const char* lang;
        int baseTutorial;
        bool change;
        const char* head;  // empty: no question
        const char* map;
    } cases[] = {
        {"TH", 0, false, "", "MapScene_Tutorial"},
        {"EN", 2, false, "", "MapScene"},
        {"TH", 2, true, "ยังไม่บันทึก", "MapScene"},
        {"EN", 0, true, "Unchanged", "MapScene_Tutorial"},
        {"JP", 2, true, "Unchanged", "MapScene"},  // no texts of its own: the English ones
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.map);
        StartWithProfile();
        GlobalSettings::SetLang(c.lang);
        pd->baseTutorial = c.baseTutorial;
        ASSERT_NE(Enter(), nullptr);
        // Look 0 is worn at the start, so slot 1 is enabled and counts as a real change.
        if (c.change) TapSlot("Hair", 1);
        Press("CustomizeCanvas/Screen/BackBtn");
        if (*c.head) {
            ASSERT_TRUE(box->isOpen);
            // Thai text passes through SetThai before it is shown, so the expected text has to as
            // well; the other languages are compared as they are.
            const std::string head = std::string(c.lang) == "TH" ? UtilityScript::SetThai(c.head) : c.head;
            EXPECT_EQ(box->header->text, head);
            box->Cancel();
            // Gives a wrongly started scene change time to show before the scene is checked.
            d.Frames(10);
            EXPECT_EQ(shell_test::ActiveScene(), "CustomizeScene");
            Press("CustomizeCanvas/Screen/BackBtn");
            ASSERT_TRUE(box->isOpen);
            box->Confirm();
        } else {
            EXPECT_FALSE(box->isOpen);
        }
        EXPECT_TRUE(UntilScene(c.map));
        eng::World::Get().Reset();
        // The language and other global values would otherwise carry over to the next case; `pc`
        // and `pd` are stale until they are set again.
        shell_test::ResetGlobals();
    }
}

// The cases take the first value past the end (5 for looks, 4 for colours), negative numbers and
// both ends of int. A gender other than 0 or 1 must fall back to the male folder.
TEST_F(PlayerCustomizerTest, LookNumbersOutOfRangeFromTheSaveDoNotBreakTheScreen) {
    const struct {
        int gender, hair, color, skin, cloth, apron;
        const char* path;
    } cases[] = {{7, 9, -3, 100, -1, 5, "MC/Male"}, {-1, 5, 4, 5, 5, 2147483647, "MC/Male"}, {1, -2147483647 - 1, 3, 0, 6, -5, "MC/Female"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        StartWithProfile();
        // The fields are set one by one, so that the values reach the scene just as a damaged save
        // would deliver them.
        pd->gender = c.gender;
        pd->hairID = c.hair;
        pd->hairColor = c.color;
        pd->skinID = c.skin;
        pd->clothID = c.cloth;
        pd->apronID = c.apron;
        ASSERT_NE(Enter(), nullptr);
        EXPECT_EQ(pc->characterPath, c.path);
        // Only the range is checked, since these numbers are used as indices; which valid look
        // replaces a bad one is left open.
        for (int v : {pc->nowHair, pc->nowSkin, pc->nowCloth, pc->nowApron}) {
            EXPECT_GE(v, 0);
            EXPECT_LT(v, 5);
        }
        EXPECT_GE(pc->nowHairCol, 0);
        EXPECT_LT(pc->nowHairCol, 4);
        // This also needs the replaced hair look to be something other than 1, as the slot of the
        // worn look cannot be tapped.
        TapSlot("Hair", 1);
        Tap("SavePanel/SaveBtn");
        // Saving puts a valid number in place of the bad one in the profile.
        EXPECT_EQ(pd->hairID, 1);
        box->Cancel();
        eng::World::Get().Reset();
        shell_test::ResetGlobals();
    }
}

}  // namespace

// Character creation: the gender step, the name rules and the way on to the customisation.
#include "tests/game/CustomChara/CharaFixture.h"

#include <algorithm>

using namespace chara_test;

namespace {

// Plays the character creation scene by tapping its buttons and ending edits in its name field,
// then checks the widgets, the log and the saved profile. A test first starts the shell with a
// profile, then calls EnterSetup, which loads the scene and fills the setup pointer the later
// steps use. The name step opens once a gender is confirmed, so the name tests pass through
// PickMaleAndConfirm. Saving is checked by starting again from the same data folder, where just
// the files carry over.
struct CharacterSetupTest : CharaTest {
    void EnterSetup() {
        ASSERT_TRUE(Goto("SetupScene"));
        setup = d.Find("CharacterSetup")->GetComponent<CharacterSetup>();
        ASSERT_NE(setup, nullptr);
        // Waits up to 2 seconds for blockStyle to come to -1, so that a test's first press comes
        // after the scene change has settled.
        ASSERT_TRUE(d.RunUntil([&] { return load->blockStyle == -1; }, 2));
    }
    // The order matters: ConfirmBtn is not interactable until a gender is chosen, and Press fails
    // on a button that is not interactable.
    void PickMaleAndConfirm() {
        Press("SetupCanvas/GenderStep/MaleBtn");
        Press("SetupCanvas/GenderStep/ConfirmBtn");
    }
    // The field's end of editing, as the engine sends it.
    void EndEdit(const std::string& text) {
        // The text goes in before the field is activated, and it is the deactivation that ends the
        // edit and brings the name rules into play. The focus check makes sure there is an edit to
        // end.
        setup->playerName->SetText(text);
        setup->playerName->ActivateInputField();
        ASSERT_TRUE(setup->playerName->isFocused());
        setup->playerName->DeactivateInputField();
    }

    CharacterSetup* setup = nullptr;
};

// Repeats the whole string, not a single byte: a three-byte Thai mark repeated 25 times gives 25
// characters in 75 bytes. A count of zero gives an empty string.
std::string Rep(const char* s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST_F(CharacterSetupTest, GenderButtonsSwapPicturesAndOpenTheNameStep) {
    StartWithProfile();
    EnterSetup();
    EXPECT_FALSE(Interactable("SetupCanvas/GenderStep/ConfirmBtn"));
    EXPECT_FALSE(d.Active("SetupCanvas/NameStep"));
    // PathOf turns a missing sprite into an empty path, so a lost picture shows up as a failed
    // comparison instead of a null dereference.
    auto pic = [&](int g) { return PathOf(setup->genderIcon[static_cast<size_t>(g)]->sprite); };

    Press("SetupCanvas/GenderStep/MaleBtn");
    EXPECT_EQ(setup->nowGender, 0);
    EXPECT_EQ(pic(0), "Setup/Male_On");
    EXPECT_EQ(pic(1), "Setup/Female_Off");
    // The chosen gender's button is switched off and comes back when the other one is pressed, so
    // the same gender cannot be pressed twice in a row.
    EXPECT_FALSE(Interactable("SetupCanvas/GenderStep/MaleBtn"));
    EXPECT_TRUE(Interactable("SetupCanvas/GenderStep/ConfirmBtn"));

    Press("SetupCanvas/GenderStep/FemaleBtn");
    EXPECT_EQ(setup->nowGender, 1);
    EXPECT_EQ(pic(0), "Setup/Male_Off");
    EXPECT_EQ(pic(1), "Setup/Female_On");
    EXPECT_TRUE(Interactable("SetupCanvas/GenderStep/MaleBtn"));
    EXPECT_FALSE(Interactable("SetupCanvas/GenderStep/FemaleBtn"));
    EXPECT_TRUE(Interactable("SetupCanvas/GenderStep/ConfirmBtn"));
    const auto sounds = d.TakeSounds();
    // The sounds are taken before ConfirmBtn is pressed, so the two clicks counted belong to the
    // two gender buttons. The name is searched as a part of each entry.
    EXPECT_GE(std::count_if(sounds.begin(), sounds.end(), [](const std::string& s) { return s.find("Button1") != std::string::npos; }), 2);

    Press("SetupCanvas/GenderStep/ConfirmBtn");
    EXPECT_FALSE(d.Active("SetupCanvas/GenderStep"));
    EXPECT_TRUE(d.Active("SetupCanvas/NameStep"));
    // The models are indexed like nowGender, 0 for male and 1 for female, and just the chosen one
    // stays active.
    EXPECT_FALSE(setup->charaModel[0]->activeSelf());
    EXPECT_TRUE(setup->charaModel[1]->activeSelf());
    EXPECT_FALSE(Interactable("SetupCanvas/NameStep/StartBtn"));
    // The chosen look is told apart from the other: the female look's hair falls past its head.
    auto hairHeight = [&](int g) {
        eng::Transform* hair = setup->charaModel[static_cast<size_t>(g)]->transform().Find("Hair0");
        // A look without Hair0 counts as height 0, so the comparison below fails if the female
        // look has lost its hair. With a male height of 20, the female one must be more than 30.
        return hair ? eng::RectOf(hair->gameObject())->size().y : 0.f;
    };
    EXPECT_GT(hairHeight(1), hairHeight(0) * 1.5f);
    // Out of range from a binding changes nothing.
    setup->ChooseGender(2);
    EXPECT_EQ(setup->nowGender, 1);
}

TEST_F(CharacterSetupTest, NameRules) {
    StartWithProfile();
    EnterSetup();
    PickMaleAndConfirm();
    // These bring a name to just under the limit of 20 units. 17 letters and a three-unit Thai
    // syllable make exactly 20 and stay whole, while 18 letters and the same syllable make 21, and
    // the syllable goes as a whole.
    const std::string a19 = Rep("a", 19), a18 = Rep("a", 18), a17 = Rep("a", 17);
    const std::string grin = "\xF0\x9F\x98\x80";  // one character, two UTF-16 units
    // A name that is too long is cut, but one with a forbidden character is refused whole and the
    // last accepted name returns. The cut never splits a character from its marks: 19 letters and
    // a two-unit emoji make 21 units, so 19 letters remain. A single letter with 25 marks has no
    // place to cut within 20 units, so nothing is left and the entry counts as refused.
    const struct {
        const char* what;
        std::string typed;
        std::string kept;  // the field afterwards; "Somchai" is the last accepted name
    } cases[] = {
        {"plain", "Nok", "Nok"},
        {"25 letters", Rep("x", 25), Rep("x", 20)},
        {"exactly 20", Rep("y", 20), Rep("y", 20)},
        {"backslash", "Som\\chai2", "Somchai"},
        {"emptied", "", "Somchai"},
        {"tab", "Som\tchai", "Somchai"},
        {"line feed", "Som\nchai", "Somchai"},
        {"delete", "Som\x7F", "Somchai"},
        {"C1 control", "Som\xC2\x85", "Somchai"},
        {"line separator", "Som\xE2\x80\xA8", "Somchai"},
        {"not UTF-8", "Som\xFF", "Somchai"},
        {"surrogate bytes", "Som\xED\xA0\x80", "Somchai"},
        {"Thai", "สมหญิง", "สมหญิง"},
        {"Thai at the limit", a17 + "เก่", a17 + "เก่"},
        {"pair fits", a18 + grin, a18 + grin},
        {"pair over the limit", a19 + grin, a19},
        {"tone mark over the limit", a19 + "ก่", a19},
        {"two marks over the limit", a18 + "กี่", a18},
        {"leading vowel left alone", a18 + "เก่", a18},
        {"marks only on one letter", "ก" + Rep("\xE0\xB8\xB4", 25), "Somchai"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from the same accepted name and a disabled button. The fallback is then
        // known, and an enabled button can only come from this row's edit.
        setup->tempPlayerName = "Somchai";
        setup->startBtn->interactable = false;
        const size_t mark = d.LogMark();
        EndEdit(c.typed);
        EXPECT_EQ(setup->playerName->text(), c.kept);
        EXPECT_EQ(setup->tempPlayerName, c.kept);
        // The limit counts UTF-16 units, not bytes: the six-character Thai name above takes 18
        // bytes but only 6 units.
        EXPECT_LE(CharacterSetup::Utf16Length(setup->playerName->text()), 20);
        // The button also comes on after a refused entry, because the name that returns to the
        // field is a valid one.
        EXPECT_TRUE(setup->startBtn->interactable);
        const auto lines = d.LogSince(mark);
        // The log reports the name that was kept, not the one typed, and the mark keeps lines of
        // earlier rows out of the search.
        EXPECT_NE(std::find(lines.begin(), lines.end(), "New player name: " + c.kept), lines.end());
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Set starbtn true"), lines.end());
    }
}

TEST_F(CharacterSetupTest, ANewPlayerWithoutANameCannotStart) {
    StartWithProfile();
    EnterSetup();
    PickMaleAndConfirm();
    EXPECT_EQ(setup->playerName->text(), "");
    // With no accepted name to return to, an empty or refused entry leaves the field empty and the
    // start button off.
    EndEdit("");
    EXPECT_EQ(setup->playerName->text(), "");
    EXPECT_FALSE(setup->startBtn->interactable);
    EndEdit("a\\b");
    EXPECT_EQ(setup->playerName->text(), "");
    EXPECT_FALSE(setup->startBtn->interactable);
    EXPECT_FALSE(eng::LogSink::Contains("Set starbtn true"));
}

TEST_F(CharacterSetupTest, TypedNameAndGenderAreSavedAndReadBack) {
    StartWithProfile();
    EnterSetup();
    Press("SetupCanvas/GenderStep/FemaleBtn");
    Press("SetupCanvas/GenderStep/ConfirmBtn");
    ASSERT_TRUE(d.TapOn("SetupCanvas/NameStep/NameField"));
    ASSERT_TRUE(setup->playerName->isFocused());
    // The name and the line feed are sent in separate frames, so the letters are in the field
    // before the line feed ends the edit.
    d.Type("Malee");
    d.Frame();
    d.Type("\n");
    d.Frame();
    EXPECT_FALSE(setup->playerName->isFocused());
    EXPECT_EQ(setup->tempPlayerName, "Malee");
    ASSERT_TRUE(Interactable("SetupCanvas/NameStep/StartBtn"));
    d.TakeSounds();
    const size_t mark = d.LogMark();
    Press("SetupCanvas/NameStep/StartBtn");
    const auto lines = d.LogSince(mark);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "SetChara: 1"), lines.end());
    // Starting also hands the chosen look to the loading screen: gender 1 selects allModel[1].
    EXPECT_EQ(load->charaModel, load->allModel[1]);
    EXPECT_EQ(pd->playerName, "Malee");
    EXPECT_EQ(pd->gender, 1);
    ASSERT_TRUE(UntilScene("CustomizeScene"));

    // From here the world is a new one. FreshRun fetches pd again, but setup still points into the
    // old scene and must not be used.
    FreshRun();
    EXPECT_EQ(pd->playerName, "Malee");
    EXPECT_EQ(pd->gender, 1);
    EXPECT_EQ(LoadBlockControl::instance->charaModel, LoadBlockControl::instance->allModel[1]);
}

TEST_F(CharacterSetupTest, AStoredNameIsInTheFieldAtTheStart) {
    StartWithProfile();
    // The name is stored before the scene is entered, because the scene fills its field from the
    // profile when it starts.
    pd->UpdateNameAndGender("Somsak", 0);
    EnterSetup();
    EXPECT_EQ(setup->tempPlayerName, "Somsak");
    EXPECT_EQ(setup->playerName->text(), "Somsak");
}

TEST_F(CharacterSetupTest, AStoredNameBreakingTheRulesIsNotTakenOver) {
    const struct {
        std::string stored, shown;
    } cases[] = {{"Bad\x01name", ""}, {Rep("z", 30), Rep("z", 20)}};
    for (const auto& c : cases) {
        StartWithProfile();
        // Written straight into the field of the profile, so that the creation scene is the one
        // that meets the bad name. The control character leaves the field empty, and 30 letters
        // are cut to 20.
        pd->playerName = c.stored;
        EnterSetup();
        EXPECT_EQ(setup->playerName->text(), c.shown);
        // Drops this row's shell and scene before the next row starts its own.
        eng::World::Get().Reset();
    }
}

}  // namespace

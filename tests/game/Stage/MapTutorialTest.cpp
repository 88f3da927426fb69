// The new player's map, played through by a scripted player in both languages: the coin top-up,
// the three conversations, the purchase of khanom chin at the first place and the way on to the
// selection tutorial.
#include "tests/game/Player/ConversationPlayer.h"
#include "tests/game/Player/ScreenCheck.h"
#include "tests/game/Stage/MapFixture.h"
#include "tests/game/StallKit/LessonBoxCheck.h"

#include "game/Main/CurrencyDisplay.h"
#include "game/Utility/UtilityScript.h"
#include "tests/game/Tutorial/LessonScript.h"

using namespace map_test;

namespace {

const std::string kRules = "MapCanvas/MapPanel/MetaButtons/RulesBtn";
const std::string kRulesClose = "MapCanvas/MapPanel/RuleViewer/Panel/Window/CloseBtn";

// One line of conversation as the box held it, with the speaker as an index into `charaParts`, or
// -1 if no part matched.
struct Said {
    std::string line;
    int speaker;
};

struct MapTutorialTest : MapTest {
    MapTutorial* tut = nullptr;
    ConversationBox* conv = nullptr;
    std::string lastTapped;
    std::string screen;  // the screen and language played on
    std::vector<Conversation> whole;

    void OpenTutorialMap() {
        d.strictVisibility = true;
        Open("MapScene");
        EXPECT_EQ(ActiveScene(), "MapScene_Tutorial");
        tut = sel->turorial;
        ASSERT_NE(tut, nullptr);
        conv = tut->converBox;
        ASSERT_NE(conv, nullptr);
        ASSERT_TRUE(sel->isTutorial);
    }
    int Speaker() const {
        for (size_t k = 0; k < conv->charaParts.size(); ++k)
            if (conv->charaSprite[0]->sprite == conv->charaParts[k]) return static_cast<int>(k);
        return -1;
    }
    // Reads each line once it has been typed and taps past it, `count` lines in all.
    // Each conversation whole, as handed to the box ("[WAIT]" included), is kept in `whole`.
    std::vector<Said> StepLines(int count, std::vector<bool>* blockSeen = nullptr) {
        std::vector<Said> out;
        for (int guard = 0; guard < 64 * 30 && static_cast<int>(out.size()) < count; ++guard) {
            d.Frame();
            if (conv->isPlaying || !conv->stepBtn->interactable || conv->curText.empty() || conv->curText == lastTapped)
                continue;
            if (out.empty()) whole.push_back({tut->conver, tut->charanum});
            out.push_back({conv->curText, Speaker()});
            if (blockSeen) blockSeen->push_back(GlobalSettings::isBlock);
            lastTapped = conv->curText;
            const std::string where = "map tutorial, " + screen + ", \"" + conv->curText + "\"";
            player::ExpectReadable(where);
            player::ExpectBoxOnScreen("TutorialCanvas/Tutorial/Panel/ConverBox", where);
            player::ExpectNoHandWhileALineWaits(conv, where);
            // Where a person taps: beside the box, not on its button.
            d.PressScreen(player::BesideTheBox(conv));
            d.Frame();
            d.Release();
        }
        return out;
    }
    static std::vector<Said> Expected(const std::vector<LessonLine>& lines, bool th) {
        std::vector<Said> out;
        for (const auto& l : lines)
            if (th ? l.inTH : l.inEN) out.push_back({th ? UtilityScript::SetThai(l.th) : l.en, th ? l.thSpeaker : l.enSpeaker});
        return out;
    }
    static void ExpectSaid(const std::vector<Said>& got, const std::vector<Said>& want, const std::string& at) {
        ASSERT_EQ(got.size(), want.size()) << at;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].line, want[i].line) << at << " line " << i;
            EXPECT_EQ(got[i].speaker, want[i].speaker) << at << " line " << i;
        }
    }
};

using lesson_script::kOurs;

// The three conversations whole, in each language.
const std::vector<lesson_script::Said> kEnglishScript = {
    {{"Welcome to Kaloma", "You may have seen street\nfood stalls, both small stalls\nand hawker stalls",
      "These stalls offer a great\nvariety of Thai food",
      "You will be opened a street\nfood stalls to sell food in\nfamous places in Bangkok", "Let's start.", "[WAIT]"},
     {0, 1, 0, 1, 2, 0}},
    {{"Select the first location\nto buy Khanom chin stall"}, {0}},
    {{"Done. You have your\nKhnom chin stall.", "You need more money to\nbuy next stall.", "from this stall first.",
      "New stall come with new food.", "Let's start with Khnom chin.", "[WAIT]"},
     {0, 0, 1, 1, 0, 0}},
};
const std::vector<lesson_script::Said> kThaiScript = {
    {{kOurs, kOurs, kOurs, kOurs, kOurs, "[WAIT]"}, {0, 1, 0, 1, 2, 0}},
    {{kOurs}, {0}},
    {{kOurs, kOurs, kOurs, kOurs, "[WAIT]"}, {0, 0, 1, 0, 0}},
};

// On every screen shape, in each language: each wait shows its cue whole on the screen before the
// player taps what it stands on, and no line needs more than a tap beside the box.
TEST_F(MapTutorialTest, NewPlayerBuysKhanomChinAndGoesOnToTheSelectionTutorial) {
    struct Lang {
        int welcome, done;  // lines said in steps 1 and 3
        std::vector<int> doneSpeakers;
        const std::vector<lesson_script::Said>& script;
    };
    const Lang english{5, 5, {0, 0, 1, 1, 0}, kEnglishScript}, thai{5, 4, {0, 0, 1, 0}, kThaiScript};
    for (const stallkit::LessonScreen& s : stallkit::LessonScreens()) {
        const bool th = std::string(s.lang) == "TH";
        const Lang& c = th ? thai : english;
        whole.clear();
        screen = s.Name();
        const std::string at = screen;
        s.Use();
        GlobalSettings::SetLang(s.lang);
        SetBaseTutorial(0);
        pd->coin = 300;
        for (int s = 0; s < 10; ++s) pd->GetStageInfo(s).placeID = -1;
        lastTapped.clear();
        OpenTutorialMap();

        // Fewer than 500 coins: topped up before the welcome, saved only with the purchase.
        EXPECT_EQ(pd->coin, 800) << at;
        EXPECT_EQ(sel->currency->moneyText->text, "800") << at;

        std::vector<bool> block;
        const auto welcome = StepLines(c.welcome, &block);
        ExpectSaid(welcome, Expected(MapTutorial::WelcomeLines(), th), at + " welcome");
        for (bool b : block) EXPECT_FALSE(b) << at;
        block.clear();
        const auto select = StepLines(1, &block);
        ExpectSaid(select, Expected(MapTutorial::SelectLines(), th), at + " select");
        ASSERT_EQ(block.size(), 1u);
        EXPECT_TRUE(block[0]) << at;
        // One hand: the cue's on the first place, none of the places' own under the box.
        for (int i = 0; i < 10; ++i)
            EXPECT_FALSE(Place(i)->gameObject()->transform().GetChild(0)->gameObject()->activeInHierarchy()) << at << i;
        d.Frames(10);
        EXPECT_FALSE(GlobalSettings::isBlock) << at;
        EXPECT_FALSE(tut->isFirstTutorial) << at;
        EXPECT_FALSE(tut->selfCanvas->blocksRaycasts) << at;

        // The ordinary map and shop: khanom chin at the floating market.
        player::ExpectCueOn(conv, Place(0)->buyPlateAnim->gameObject(), at + ", the first place");
        TapBuyPlate(0);
        d.Frames(8);
        ASSERT_EQ(shop->focusPlaceID, 0) << at;
        EXPECT_EQ(shop->storeList.front(), 0) << at;
        d.Frames(20);
        player::ExpectCueOn(conv, d.Find(kPurchase), at + ", the buy button");
        EXPECT_EQ(d.Find(kPurchase + "/Label")->GetComponent<eng::Text>()->text, th ? "ซื้อ" : "Buy") << at;
        ASSERT_TRUE(d.TapOn(kPurchase)) << at;
        d.Frames(4);
        player::ExpectCueOn(conv, d.Find(kConfirm), at + ", the confirm button");
        mark = d.LogMark();
        ASSERT_TRUE(d.TapOn(kConfirm)) << at;
        EXPECT_TRUE(Logged("Sent 1st update")) << at;
        EXPECT_EQ(pd->coin, 300) << at;
        EXPECT_EQ(pd->baseTutorial, 1) << at;
        EXPECT_EQ(pd->GetStageInfo(0).placeID, 0) << at;
        const PlayerForm disk = OnDisk();
        EXPECT_EQ(disk.baseTutorial, 1) << at;
        EXPECT_EQ(disk.coin, 300) << at;
        EXPECT_EQ((*disk.stageInfo)[0]->placeID, 0) << at;
        for (int i = 0; i < 10; ++i)
            EXPECT_FALSE(Place(i)->gameObject()->transform().GetChild(0)->gameObject()->activeSelf()) << at << i;

        // No purchase message: the closing lines, then the selection tutorial.
        d.Seconds(3.1f);
        EXPECT_FALSE(box->isOpen) << at;
        EXPECT_TRUE(tut->selfCanvas->blocksRaycasts) << at;
        const auto done = StepLines(c.done);
        ExpectSaid(done, Expected(MapTutorial::DoneLines(), th), at + " done");
        ASSERT_EQ(done.size(), c.doneSpeakers.size());
        for (size_t i = 0; i < done.size(); ++i) EXPECT_EQ(done[i].speaker, c.doneSpeakers[i]) << at << i;
        {
            SCOPED_TRACE(at);
            lesson_script::ExpectSaid(whole, c.script);
        }
        d.Frames(4);
        EXPECT_TRUE(Logged("Change scene: SelectScene_Tutorial")) << at;
        d.Seconds(1);
        ResetGlobals();
    }
}

// The edge of the top-up rule: exactly 500 is left alone, while the 300 in the test above is
// raised.
TEST_F(MapTutorialTest, EnoughCoinsAreKept) {
    SetBaseTutorial(0);
    pd->coin = 500;
    OpenTutorialMap();
    EXPECT_EQ(pd->coin, 500);
}

// Wherever the new player wanders on the way to the first stall, the cue shows the way on: a
// place too dear is left for the nearest free one, another stall's shop page for khanom chin's.
TEST_F(MapTutorialTest, TheCueShowsTheWayBackFromEveryDetourOfTheFirstPurchase) {
    GlobalSettings::SetLang("EN");
    screen = "1280x720 EN";
    SetBaseTutorial(0);
    pd->coin = 0;
    OpenTutorialMap();
    StepLines(5);
    StepLines(1);
    d.Frames(10);
    auto image = [&](int i) { return Place(i)->placeImg->gameObject(); };
    auto plate = [&](int i) { return Place(i)->buyPlateAnim->gameObject(); };
    player::ExpectCueOn(conv, plate(0), "the first place");

    // Khaosan Road costs more than the player has, even with khanom chin's page.
    TapPlace(1);
    Settle();
    ASSERT_EQ(sel->centerPos, 1);
    player::ExpectCueOn(conv, image(0), "the nearest free place, from a dear one");
    TapBuyPlate(1);
    d.Frames(20);
    ASSERT_EQ(shop->focusPlaceID, 1);
    player::ExpectCueOn(conv, d.Find(kClose), "out of the dear place's shop");
    ASSERT_TRUE(d.TapOn(kClose));
    d.Frames(20);
    player::ExpectCueOn(conv, image(0), "back to the free place");
    TapPlace(0);
    Settle();
    player::ExpectCueOn(conv, plate(0), "the free place, in the middle");

    // The rules, opened on the way.
    ASSERT_TRUE(d.TapOn(kRules));
    d.Frames(20);
    player::ExpectCueOn(conv, d.Find(kRulesClose), "out of the rules");
    ASSERT_TRUE(d.TapOn(kRulesClose));
    d.Frames(20);
    player::ExpectCueOn(conv, plate(0), "back from the rules");

    // Another stall's page: back to khanom chin's.
    TapBuyPlate(0);
    d.Frames(20);
    ASSERT_TRUE(d.TapOn(kNext));
    d.Frames(4);
    player::ExpectCueOn(conv, d.Find(kPrev), "back to khanom chin's page");
    ASSERT_TRUE(d.TapOn(kPrev));
    d.Frames(4);
    player::ExpectCueOn(conv, d.Find(kPurchase), "the buy button");
}

// A wait on a guide shows the cue on it, whole on the screen, until the guide is pressed.
TEST_F(MapTutorialTest, AWaitOnAGuideShowsTheCueOnIt) {
    SetBaseTutorial(0);
    OpenTutorialMap();
    eng::GameObject* guide = Place(0)->buyPlateAnim->gameObject();
    tut->targetGuide = guide;
    tut->StartCoroutine(tut->WaitForProceed());
    d.Frame();
    EXPECT_TRUE(tut->isWaiting);
    player::ExpectCueOn(conv, guide, "the guide waited on");
    tut->Proceed(nullptr);
    d.Frames(2);
    EXPECT_FALSE(tut->isWaiting);
    EXPECT_FALSE(LessonCue::Of(conv)->Showing());
}

}  // namespace

/*
 * Checks the shared message box inside the full shell: its two forms, the order of callback, sound
 * and closing, and how it shares the touch-blocking overlay with the loading screen. Each test
 * opens a message with ShowMessage and answers it by a tap, a direct Confirm or Cancel, or the
 * back key. The block flag and the overlay are checked separately because they can differ while a
 * loading screen is involved. Callbacks run while the box is still open, so several tests cover
 * callbacks that open another message or raise the overlay themselves.
 */
#include <gtest/gtest.h>

#include "game/Utility/UtilityScript.h"
#include "tests/game/Main/ShellTestUtil.h"

using namespace shell_test;

namespace {

const char* const kBox = "GameSystem/MessageBox/Box";
const char* const kConfirm = "GameSystem/MessageBox/Box/Window/Buttons/ConfirmBtn";
const char* const kCancel = "GameSystem/MessageBox/Box/Window/Buttons/CancelBtn";

struct MessageBoxHandlerTest : ShellTest {
    void SetUp() override {
        ShellTest::SetUp();
        StartShell();
        // Discards whatever sounds the shell made while starting, so each test counts only its
        // own.
        d.TakeSounds();
    }
    // Matches the end of each name, so a key such as Popup is found whatever path precedes it. The
    // size check must come first: for a name shorter than the key the unsigned subtraction would
    // wrap around and compare would throw.
    int SoundsNamed(const std::vector<std::string>& sounds, const std::string& key) {
        int n = 0;
        for (auto& s : sounds)
            if (s.size() >= key.size() && s.compare(s.size() - key.size(), key.size(), key) == 0) ++n;
        return n;
    }
    // Reads the effects source directly, so a callback can see what has been queued at that very
    // moment without taking the recorded sounds or running a frame.
    int PendingEffects() const { return sound->sfx->oneShotCount(); }
};

TEST_F(MessageBoxHandlerTest, TwoButtonForm) {
    int confirmed = 0, cancelled = 0;
    box->ShowMessage("Title", "Body", [&] { ++confirmed; }, [&] { ++cancelled; });
    EXPECT_TRUE(box->isOpen);
    EXPECT_TRUE(box->hasChoice);
    EXPECT_EQ(box->header->text, "Title");
    EXPECT_EQ(box->detailText->text, "Body");
    EXPECT_TRUE(box->cancelBtn->activeSelf());
    EXPECT_TRUE(box->buttonObj[0]->activeSelf());
    EXPECT_TRUE(box->buttonObj[1]->activeSelf());
    EXPECT_FALSE(box->buttonObj[2]->activeSelf());
    EXPECT_EQ(box->btnText[0]->text, "ตกลง");
    EXPECT_EQ(box->btnText[1]->text, "ยกเลิก");
    EXPECT_TRUE(OverlayBlocks());
    EXPECT_TRUE(GlobalSettings::isBlock);
    d.Frames(6);  // faded in
    EXPECT_EQ(box->selfCanvas->alpha, 1.f);
    EXPECT_EQ(SoundsNamed(d.TakeSounds(), "Popup"), 1);

    ASSERT_TRUE(d.TapOn(kCancel));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(confirmed, 0);
    // Closing takes effect at once for isOpen, the overlay and the flag. Only the panel object
    // lags behind, being switched off after the fade-out, which is why the last check waits six
    // more frames.
    EXPECT_FALSE(box->isOpen);
    EXPECT_FALSE(OverlayBlocks());
    EXPECT_FALSE(GlobalSettings::isBlock);
    EXPECT_EQ(SoundsNamed(d.TakeSounds(), "Button1"), 1);
    d.Frames(6);
    EXPECT_FALSE(d.Find(kBox)->activeSelf());
}

TEST_F(MessageBoxHandlerTest, OneButtonForm) {
    int closed = 0;
    // Leaving out the cancel callback is what selects this form. The single button shows the close
    // label, yet it still runs the confirm callback.
    box->ShowMessage("Title", "Body", [&] { ++closed; });
    EXPECT_FALSE(box->hasChoice);
    EXPECT_FALSE(box->cancelBtn->activeSelf());
    EXPECT_FALSE(box->buttonObj[0]->activeSelf());
    EXPECT_FALSE(box->buttonObj[1]->activeSelf());
    EXPECT_TRUE(box->buttonObj[2]->activeSelf());
    EXPECT_EQ(box->btnText[0]->text, "ปิด");
    d.Frames(6);
    ASSERT_TRUE(d.TapOn(kConfirm));  // the single button, centred by the row
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(box->isOpen);
}

TEST_F(MessageBoxHandlerTest, CallbackRunsBeforeTheSoundAndTheClosing) {
    std::vector<std::string> order;
    // A value no count can have, so the later comparison also fails if the callback never ran.
    int effectsAtCall = -1;
    box->ShowMessage("T", "B", [&] {
        order.push_back(box->isOpen ? "open" : "closed");
        order.push_back(box->confirmAction ? "callbacks kept" : "callbacks cleared");
        effectsAtCall = PendingEffects();
    }, [] {});
    // Taken after ShowMessage so that a sound from opening the box is already included. The single
    // addition expected below is then the button's own click.
    const int before = PendingEffects();
    box->Confirm();
    EXPECT_EQ(order, (std::vector<std::string>{"open", "callbacks kept"}));
    EXPECT_EQ(effectsAtCall, before);
    EXPECT_EQ(PendingEffects(), before + 1);
    EXPECT_FALSE(box->isOpen);
    EXPECT_FALSE(box->confirmAction);
    EXPECT_FALSE(box->cancelAction);
}

// The closing that follows a callback has to notice that a new message was shown meanwhile.
// Otherwise it would hide the second message and drop its callback, leaving the player with no
// answer to give.
TEST_F(MessageBoxHandlerTest, CallbackThatShowsANewMessageKeepsIt) {
    int second = 0;
    box->ShowMessage("First", "Asked", [&] { box->ShowMessage("Second", "Told", [&] { ++second; }); }, [] {});
    box->Confirm();
    EXPECT_TRUE(box->isOpen);
    EXPECT_FALSE(box->hasChoice);
    EXPECT_EQ(box->header->text, "Second");
    ASSERT_TRUE(box->confirmAction);
    EXPECT_TRUE(OverlayBlocks());
    EXPECT_TRUE(GlobalSettings::isBlock);
    // Long enough for a fade-out left over from the first message to show itself, either as a
    // lower alpha or as a deactivated panel.
    d.Frames(8);
    EXPECT_EQ(box->selfCanvas->alpha, 1.f);
    EXPECT_TRUE(d.Find(kBox)->activeSelf());
    ASSERT_TRUE(d.TapOn(kConfirm));
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(box->isOpen);
}

// The same guarantee on the Cancel path, here with a second question in place of a plain notice.
TEST_F(MessageBoxHandlerTest, CancelCallbackThatShowsANewMessageKeepsIt) {
    int shown = 0;
    box->ShowMessage("First", "Asked", [] {}, [&] {
        box->ShowMessage("Again", "Sure?", [&] { ++shown; }, [] {});
    });
    box->Cancel();
    EXPECT_TRUE(box->isOpen);
    EXPECT_TRUE(box->hasChoice);
    box->Confirm();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(box->isOpen);
}

// Closing lowers the overlay even if the callback has just raised it, so a callback cannot use
// SetBlock alone to keep touches blocked after the box is gone.
TEST_F(MessageBoxHandlerTest, CallbackRaisingTheOverlayIsLoweredByTheClosing) {
    box->ShowMessage("T", "B", [&] { gs->SetBlock(true); });
    box->Confirm();
    EXPECT_FALSE(GlobalSettings::isBlock);
    EXPECT_FALSE(OverlayBlocks());
}

TEST_F(MessageBoxHandlerTest, LoadingScreenFromACallbackKeepsBlockingTouches) {
    box->ShowMessage("T", "B", [&] { load->SetStyle(1); });
    box->Confirm();
    EXPECT_FALSE(box->isOpen);
    EXPECT_FALSE(GlobalSettings::isBlock);  // the closing lowered the flag...
    EXPECT_TRUE(OverlayBlocks());           // ...but the screen still stops touches
    load->SetStyle(-1);
    EXPECT_FALSE(OverlayBlocks());
}

// The reverse of the case above: hiding the loading screen lowers the flag, but the overlay stays
// up until the box closes too. Whichever of the two goes last releases the touches.
TEST_F(MessageBoxHandlerTest, LoadingScreenHidingWhileOpenKeepsTheOverlay) {
    load->SetStyle(1);
    box->ShowMessage("T", "B", [] {});
    load->SetStyle(-1);
    EXPECT_FALSE(GlobalSettings::isBlock);
    EXPECT_TRUE(OverlayBlocks());
    box->Confirm();
    EXPECT_FALSE(OverlayBlocks());
}

// With one button the back key just closes the box, without callback or click sound, so code must
// not count on the confirm callback of a notice always running. With two buttons it behaves like
// Cancel, with both.
TEST_F(MessageBoxHandlerTest, BackKey) {
    int confirmed = 0, cancelled = 0;
    box->ShowMessage("T", "B", [&] { ++confirmed; });
    d.Frame();
    d.TakeSounds();
    d.BackKey();
    d.Frame();
    EXPECT_FALSE(box->isOpen);
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(SoundsNamed(d.TakeSounds(), "Button1"), 0);

    box->ShowMessage("T", "B", [&] { ++confirmed; }, [&] { ++cancelled; });
    d.Frame();
    d.TakeSounds();
    d.BackKey();
    d.Frame();
    EXPECT_FALSE(box->isOpen);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(SoundsNamed(d.TakeSounds(), "Button1"), 1);

    // Closed: the back key does nothing.
    d.BackKey();
    d.Frame();
    EXPECT_EQ(cancelled, 1);
}

TEST_F(MessageBoxHandlerTest, BackKeyWhileTheBoxHasFadedOut) {
    // The handler outlives its hidden panel, so the back key works on every later message.
    box->ShowMessage("T", "B", [] {});
    d.Frames(8);
    box->Confirm();
    d.Frames(8);
    int cancelled = 0;
    box->ShowMessage("T", "B", [] {}, [&] { ++cancelled; });
    d.BackKey();
    d.Frame();
    EXPECT_EQ(cancelled, 1);
}

TEST_F(MessageBoxHandlerTest, ThaiFixUpOnlyInThai) {
    const std::string thai = "ต้มยำน้ำใส";
    const std::string english = "Not enough coins";
    const struct {
        const char* lang;
        bool fixed;
    } cases[] = {{"TH", true}, {"EN", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        GlobalSettings::SetLang(c.lang);
        // Header and detail are checked in turn, swapping the Thai and English texts, because each
        // is fixed up on its own. The English text must come out unchanged in both languages.
        box->ShowMessage(thai, english, [] {}, [] {});
        EXPECT_EQ(box->header->text, c.fixed ? UtilityScript::SetThai(thai) : thai);
        EXPECT_EQ(box->detailText->text, english);
        box->ShowMessage(english, thai, [] {});
        EXPECT_EQ(box->header->text, english);
        EXPECT_EQ(box->detailText->text, c.fixed ? UtilityScript::SetThai(thai) : thai);
        // Hides the box without going through either callback, leaving a closed box for the next
        // language.
        box->ShowSelf(false);
    }
    ASSERT_NE(UtilityScript::SetThai(thai), thai);  // the case above tells them apart
}

TEST_F(MessageBoxHandlerTest, ButtonLabelsFollowTheLanguageButSkipTheFixUp) {
    // The labels come from the words chosen by SetToEN and SetToTH, not from the language in
    // force. Here that is changed through the box alone, and the Thai labels are expected exactly
    // as written.
    box->SetToEN();
    box->ShowMessage("T", "B", [] {}, [] {});
    EXPECT_EQ(box->btnText[0]->text, "OK");
    EXPECT_EQ(box->btnText[1]->text, "Cancel");
    box->ShowMessage("T", "B", [] {});
    EXPECT_EQ(box->btnText[0]->text, "Close");
    box->SetToTH();
    box->ShowMessage("T", "B", [] {}, [] {});
    EXPECT_EQ(box->btnText[0]->text, "ตกลง");
    EXPECT_EQ(box->btnText[1]->text, "ยกเลิก");
}

TEST_F(MessageBoxHandlerTest, OneButtonMessageReplacesOnlyTheConfirmCallback) {
    int firstCancel = 0, secondConfirm = 0;
    box->ShowMessage("A", "a", [] {}, [&] { ++firstCancel; });
    box->ShowMessage("B", "b", [&] { ++secondConfirm; });
    // The one-button form leaves the earlier cancel callback in place. It does no harm here
    // because hasChoice is false and Confirm runs only its own callback, then clears both.
    EXPECT_TRUE(box->cancelAction);
    box->Confirm();
    EXPECT_EQ(secondConfirm, 1);
    EXPECT_EQ(firstCancel, 0);
    EXPECT_FALSE(box->cancelAction);
}

TEST_F(MessageBoxHandlerTest, OpenBoxStopsTouchesToTheScene) {
    auto* canvas = scenekit::NewCanvas("SceneCanvas");
    int presses = 0;
    scenekit::AddButton("Btn", &canvas->transform(), {500, 300}, {100, 60}, "")->onClick = [&] { ++presses; };
    d.Frame();
    box->ShowMessage("T", "B", [] {});
    d.Frames(6);
    // A true result from TapOn does not mean the button was pressed: this tap succeeds while the
    // count stays at 0, since the overlay takes the touch.
    ASSERT_TRUE(d.TapOn("SceneCanvas/Btn"));
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(box->isOpen);
    box->Confirm();
    // No frames pass after Confirm, so the scene must accept touches again at once and not only
    // when the box has finished fading.
    ASSERT_TRUE(d.TapOn("SceneCanvas/Btn"));
    EXPECT_EQ(presses, 1);
}

}  // namespace

// The rad na pan on the play scene at 1/64 s frames: raw frames, done and burnt on its timer at
// the cooking-speed levels, freezing, lifting and putting back, what it takes and refuses, and a
// raw frame that never reaches the done picture.
#include <gtest/gtest.h>

#include "RadnaFixture.h"
#include "engine/core/resources.h"
#include "engine/core/ui_graphic.h"
#include "game/Main/PlayerData.h"
#include "game/Utility/ClockHandler.h"
#include "game/Utility/TimehandlerUI.h"

namespace {

using namespace rn;

// Matches by ending: the key "Done" counts names that end in "_Done", whatever stands before it.
int CountSound(const std::vector<std::string>& played, const std::string& key) {
    return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const std::string& p) { return p.ends_with("_" + key); }));
}

struct RadnaPanTest : RadnaTest {
    // A chicken stir-fry dropped on the pan.
    void CookChicken() {
        // The numbers are ingredient buttons, and the code built from them must end in "_Raw" for
        // the pan to take the mix. A failed ASSERT in this helper leaves only the helper, and the
        // calling test goes on.
        AddAll({2, 6, 8, 5, 10});
        ASSERT_EQ(BowlCode(), "MiChickenSeiw_Raw");
        d.DragWorld(kBowlPos, kPanPos);
        d.Frame();
        ASSERT_EQ(PanCode(), "MiChickenSeiw|Raw");
        ASSERT_EQ(BowlCode(), "Bowl");
    }
    // An empty string stands for a pan without a sprite.
    std::string Picture() const {
        const eng::SpritePtr& s = Pan()->selfSprite->sprite;
        return s ? s->path : "";
    }
    ClockHandler* Clock() const { return Pan()->selfTimer->selfClock; }
    // Compares whole lines, and only those logged since the mark, so a message from an earlier
    // step cannot satisfy the check.
    bool Logged(const std::string& line, size_t mark) const {
        for (const auto& l : d.LogSince(mark))
            if (l == line) return true;
        return false;
    }
};

TEST_F(RadnaPanTest, CooksThroughItsFramesThenBurnsAtEachCookingSpeed) {
    struct Case {
        int level;
        float seconds;
        std::vector<std::string> frames;  // pictures shown while raw, in order
    };
    const std::string f = "Radna/MiChickenSeiw/";
    // The raw pictures advance once a second: 3 s of cooking show 0, 1 and 2, while 2 s show only
    // 0 and 1. Level 3 cooks no faster than level 1.
    for (const Case& c : {Case{0, 3, {f + "0", f + "1", f + "2"}}, Case{1, 2, {f + "0", f + "1"}}, Case{3, 2, {f + "0", f + "1"}}}) {
        SCOPED_TRACE(c.level);
        Open(1);
        // Written after the scene is open and before play starts, so the level is in place when
        // the mix reaches the pan.
        PlayerData::instance->GetUpgradeInfo(2)[3] = c.level;
        UntilPlaying();
        CookChicken();
        // Clears the sounds of filling the bowl, so the counts below cover the cooking alone.
        d.TakeSounds();
        EXPECT_TRUE(Clock()->gameObject()->activeSelf());
        EXPECT_EQ(Clock()->selfImg->sprite, Clock()->iconStyle[0]);
        std::vector<std::string> shown = {Picture()};
        const float t0 = eng::Time::time();
        ASSERT_TRUE(d.RunUntil(
            [&] {
                // A picture is added only when it changes and the dish is still raw. The done
                // picture comes with the change of code and so stays out of the list.
                if (Picture() != shown.back() && PanCode() == "MiChickenSeiw|Raw") shown.push_back(Picture());
                return PanCode() != "MiChickenSeiw|Raw";
            },
            5));
        // The margin is two and a half frames of 1/64 s, about 0.04 s.
        EXPECT_NEAR(eng::Time::time() - t0, c.seconds, 2.5f / 64);
        EXPECT_EQ(shown, c.frames);
        EXPECT_EQ(PanCode(), "MiChickenSeiw|Done");
        EXPECT_EQ(Picture(), f + "3");
        EXPECT_EQ(Clock()->selfImg->sprite, Clock()->iconStyle[1]);
        EXPECT_EQ(CountSound(d.TakeSounds(), "Done"), 1);
        // Ten seconds later it burns, once, and the burn is reported.
        gc->noBurn = true;
        const float t1 = eng::Time::time();
        ASSERT_TRUE(d.RunUntil([&] { return PanCode() != "MiChickenSeiw|Done"; }, 12));
        EXPECT_NEAR(eng::Time::time() - t1, 10, 2.5f / 64);
        EXPECT_EQ(PanCode(), "MiChickenSeiw|Burnt");
        EXPECT_EQ(Picture(), f + "4");
        EXPECT_FALSE(Clock()->gameObject()->activeSelf());
        EXPECT_EQ(CountSound(d.TakeSounds(), "Fry3"), 1);
        // The burn must also reach the game controller, which ends the stage because noBurn was
        // set.
        EXPECT_TRUE(gc->hasEnded);
    }
}

TEST_F(RadnaPanTest, FrozenPanKeepsItsDoneDish) {
    OpenPlaying(1);
    // Frozen before the cooking starts: the freeze must let the raw dish become done and stop only
    // the countdown to burning.
    Pan()->SetFreeze();
    CookChicken();
    // 3 s of cooking and a margin of 0.2 s.
    d.Seconds(3.2f);
    ASSERT_EQ(PanCode(), "MiChickenSeiw|Done");
    d.Seconds(30);
    EXPECT_EQ(PanCode(), "MiChickenSeiw|Done");
    EXPECT_TRUE(Pan()->selfTimer->stop);
    // The full 10 s are still on the timer after 30 s, so the countdown has not run at all.
    EXPECT_FLOAT_EQ(Pan()->selfTimer->curtime, 10);
    EXPECT_EQ(Clock()->selfImg->sprite, Clock()->iconStyle[1]);
}

TEST_F(RadnaPanTest, LiftedPanHoldsItsCountdownUntilPutBack) {
    OpenPlaying(1);
    CookChicken();
    d.Seconds(3.2f);
    ASSERT_EQ(PanCode(), "MiChickenSeiw|Done");
    d.Seconds(2);
    // Done came at 3 s, so after 5.2 s about 2.2 of the 10 s before burning have gone.
    const float left = Pan()->selfTimer->curtime;
    const size_t mark = d.LogMark();
    d.PressAt(kPanPos);
    d.Frames(2);
    EXPECT_TRUE(Logged("Pick pan", mark));
    ASSERT_EQ(gc->objPicking.get(), Pan()->selfListener);
    EXPECT_FLOAT_EQ(Pan()->transform().localScale().x, 0.7f);
    EXPECT_FALSE(Clock()->gameObject()->activeSelf());
    d.MoveTo({-8.5f, -1.2f});
    d.Seconds(6);
    EXPECT_EQ(PanCode(), "MiChickenSeiw|Done");
    // With nearly 8 s left, 6 s in the hand would not burn the dish even if the timer ran. The
    // unchanged time is what proves that the countdown stands still.
    EXPECT_FLOAT_EQ(Pan()->selfTimer->curtime, left);
    // Let go over nothing: it goes home and the countdown goes on where it stopped.
    d.Release();
    d.Frames(2);
    EXPECT_EQ(gc->objPicking.get(), nullptr);
    EXPECT_FLOAT_EQ(Pan()->transform().position().x, kPanPos.x);
    EXPECT_FLOAT_EQ(Pan()->transform().localScale().x, 1);
    EXPECT_TRUE(Clock()->gameObject()->activeSelf());
    EXPECT_FALSE(Pan()->selfTimer->stop);
    const float t0 = eng::Time::time();
    ASSERT_TRUE(d.RunUntil([&] { return PanCode() == "MiChickenSeiw|Burnt"; }, 12));
    // The margin is over a second here, so this checks that the rest of the countdown is used, not
    // a fresh 10 s, without fixing the exact frame.
    EXPECT_NEAR(eng::Time::time() - t0, left, 1.1f);
}

TEST_F(RadnaPanTest, TakesOnlyARawMixWhenEmpty) {
    OpenPlaying(3);
    size_t mark = d.LogMark();
    d.TapAt(kPanPos);
    EXPECT_TRUE(Logged("Pan is empty", mark));
    struct Case {
        std::vector<int> taps;
        std::string code;
    };
    // Neither mix ends in "_Raw": the first is a finished rad na dish, the second a failed mix of
    // a single ingredient.
    for (const Case& c : {Case{{0, 6, 3, 9}, "BigPorkRadna"}, Case{{9}, "Fail"}}) {
        AddAll(c.taps);
        ASSERT_EQ(BowlCode(), c.code);
        mark = d.LogMark();
        d.DragWorld(kBowlPos, kPanPos);
        d.Frame();
        EXPECT_TRUE(Logged("Can't put " + c.code + " on pan!", mark));
        // A refused drop changes neither side: the pan keeps its code, and the bowl keeps its food
        // and returns to its place.
        EXPECT_EQ(PanCode(), "Pan");
        EXPECT_EQ(BowlCode(), c.code);
        EXPECT_FLOAT_EQ(Bowl()->bowl->transform().position().x, kBowlPos.x);
        // The bin empties the bowl, so the next mix starts from nothing.
        d.DragWorld(kBowlPos, kBinPos);
        d.Frame();
    }
    CookChicken();
    // This mix is raw and would be taken by an empty pan, so the refusal comes from the dish
    // already cooking there.
    AddAll({0, 6, 8, 3, 10});
    mark = d.LogMark();
    d.DragWorld(kBowlPos, kPanPos);
    d.Frame();
    EXPECT_TRUE(Logged("Can't put BigPorkSeiw_Raw on pan!", mark));
    EXPECT_EQ(PanCode(), "MiChickenSeiw|Raw");
    EXPECT_EQ(BowlCode(), "BigPorkSeiw_Raw");
}

TEST_F(RadnaPanTest, DonePanGoesOntoAPlateABurntOneOnlyIntoTheBin) {
    OpenPlaying(1);
    CookChicken();
    d.Seconds(3.2f);
    d.DragWorld(kPanPos, PlatePos(0));
    d.Frame();
    EXPECT_EQ(Plate(0)->selfText, "Dish|MiChickenSeiw|Done");
    // The plate shows the picture of menu 6, the same one the order bubble uses for this dish.
    EXPECT_EQ(Plate(0)->selfSprite->sprite->path, RadnaDef().OrderPicture(6));
    // A pan that has been emptied reads "Empty", while one not used yet reads "Pan". Code that
    // asks for an empty pan has to allow for both texts.
    EXPECT_EQ(PanCode(), "Empty");
    EXPECT_EQ(Pan()->selfSprite->sprite, nullptr);
    EXPECT_FLOAT_EQ(Pan()->selfSprite->color.a, 0);
    EXPECT_FALSE(Clock()->gameObject()->activeSelf());
    CookChicken();
    // 3 s of cooking, 10 s until burnt and 0.3 s to spare.
    d.Seconds(13.3f);
    ASSERT_EQ(PanCode(), "MiChickenSeiw|Burnt");
    // Plate 0 already holds the first dish, so a free plate is used and only the burnt state can
    // be the reason for the refusal.
    d.DragWorld(kPanPos, PlatePos(1));
    d.Frame();
    EXPECT_EQ(Plate(1)->selfText, "Dish");
    EXPECT_EQ(PanCode(), "MiChickenSeiw|Burnt");
    d.DragWorld(kPanPos, kBinPos);
    d.Frame();
    EXPECT_EQ(PanCode(), "Empty");
}

TEST_F(RadnaPanTest, RawFrameNeverReachesTheDonePictureNorPastTheFolder) {
    OpenPlaying(1);
    // A millisecond clock ticks at every frame, up to just before the end of the cooking.
    Pan()->selfTimer->timeFormat = TimehandlerUI::TimeFormat::M_S_ms;
    CookChicken();
    std::vector<std::string> raw;
    ASSERT_TRUE(d.RunUntil(
        [&] {
            if (PanCode() == "MiChickenSeiw|Raw") raw.push_back(Pan()->selfSprite->sprite->path);
            return PanCode() != "MiChickenSeiw|Raw";
        },
        5));
    for (const std::string& p : raw) EXPECT_NE(p, "Radna/MiChickenSeiw/3");
    EXPECT_EQ(raw.back(), "Radna/MiChickenSeiw/2");
    // Clears the pan, so that the direct StartCook below begins with nothing on it.
    d.DragWorld(kPanPos, kBinPos);
    d.Frame();
    // A folder of two pictures: the picture stays within them, through done and burnt.
    eng::Resources::AddSprite("Radna/Short/0");
    eng::Resources::AddSprite("Radna/Short/1");
    // Goes past the bowl to hand the pan its pictures directly. A full folder has pictures 3 and 4
    // for done and burnt, which do not exist here, so the index must be held within the two given.
    Pan()->StartCook(3, "Short", eng::Resources::LoadAllSprites("Radna/Short/"));
    std::vector<std::string> shown;
    // The result is not checked here; the code compared after the loop shows whether the dish
    // burnt in time. 15 s cover the 13 s of cooking and burning.
    d.RunUntil(
        [&] {
            shown.push_back(Pan()->selfSprite->sprite->path);
            return PanCode() == "Short|Burnt";
        },
        15);
    EXPECT_EQ(PanCode(), "Short|Burnt");
    for (const std::string& p : shown) EXPECT_TRUE(p == "Radna/Short/0" || p == "Radna/Short/1") << p;
}

}  // namespace

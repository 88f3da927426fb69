// An omelette pan on a stall's counter at 1/64 s frames: the base laid first, the mix judged by
// its base, cooking through five raw frames, the blinking base, and what the pan refuses.
#include "game/Omlet/OmletPan.h"

#include <gtest/gtest.h>

#include "../Radna/RadnaFixture.h"
#include "engine/core/resources.h"
#include "game/Gameplay/Stations.h"
#include "game/Omlet/OmletBowl.h"
#include "game/Utility/TimehandlerUI.h"

namespace {

using eng::Vec2;

// World positions of the pan, the two base sources and the bowl. Drags run from one centre to
// another, so the spots must stay farther apart than the touch areas given in SetUp.
const Vec2 kPan{-8.3f, -1.3f};
const Vec2 kOil{-8.3f, 0.6f};
const Vec2 kTangshai{-6.6f, 0.6f};
const Vec2 kEggBowl{-6.4f, -1.3f};

// Adds one pan, two base sources and a bowl by hand to the Radna stall. Tests act on them through
// drags and taps, then judge the pan by its code, picture, timer and log lines.
struct OmletPanTest : rn::RadnaTest {
    void SetUp() override {
        RadnaTest::SetUp();
        using Res = eng::Resources;
        // The pictures are registered before the pan is built. A base has two that alternate while
        // it blinks; a mix has 0 to 4 for raw and 5 for done.
        for (const char* base : {"Oil", "Tangshai"})
            for (int a = 0; a < 2; ++a) Res::AddSprite("Omlet/Setter/" + std::string(base) + "/" + std::to_string(a));
        for (const char* mix : {"WaterEgg", "PennataEgg", "EggFail", "Special", "FriedEgg", "MincePorkEgg"})
            for (int f = 0; f < 7; ++f) Res::AddSprite("Omlet/" + std::string(mix) + "/" + std::to_string(f));
        OpenPlaying(3);
        using stallscene::At;
        auto* panGo = At("OmletPan", nullptr, kPan);
        // "Pan" is the code of a pan not used yet. Once emptied over the bin it reads "Empty"
        // instead, and both accept a base.
        InteractListener* l = stallscene::Touchable(panGo, "Pan", {1.6f, 1.2f});
        pan = panGo->AddComponent<OmletPan>();
        pan->selfListener = l;
        pan->selfSprite = stallscene::Picture(At("Content", &panGo->transform(), kPan), "", 1);
        timer = panGo->AddComponent<TimehandlerUI>();
        timer->timeFormat = TimehandlerUI::TimeFormat::S;
        pan->selfTimer = timer;
        // One fail picture serves whichever mix was spoilt, so the tests compare against this
        // field and not against a path built from the mix's name.
        pan->failSprite = eng::Resources::LoadSprite("Omlet/WaterEgg/6");
        for (auto [code, at] : {std::pair{"Setter|Oil", kOil}, std::pair{"Setter|Tangshai", kTangshai}})
            station::BindEndlessSource(stallscene::Touchable(At(code, nullptr, at), code, {1.2f, 1.2f}));
        auto* bowlGo = At("EggBowl", nullptr, kEggBowl);
        eggBowl = bowlGo->AddComponent<OmletBowl>();
        eggBowl->bowl = stallscene::Touchable(bowlGo, "Bowl", {1.4f, 1.2f});
        station::BindDropTarget(eggBowl->bowl);
        eggBowl->bowl->onMouseDown = [](InteractListener* b) { station::PickIfFree(b); };
        eggBowl->bowl->onMouseUp = [](InteractListener* b) { station::ReleaseOver(b); };
        // An accepted drop leaves the bowl reading "Bowl", while a refused one keeps the mix's
        // code. The tests tell the two apart by this.
        eggBowl->bowl->onPlace = [](InteractListener* b) {
            b->selfText = "Bowl";
            b->ReturnSelf();
        };
        d.Frame();
    }
    // Returns one frame after the drop, while the base is still being laid. A test that needs the
    // "|Set" code must wait out the half second itself.
    void Base(Vec2 source) {
        d.DragWorld(source, kPan);
        d.Frame();
    }
    // Writes the finished mix straight into the bowl, with no ingredients or beats. The fields
    // must be set before the drag, because the drop is judged by what the bowl holds then.
    void Mix(const std::string& code, bool eggOnly = false, int cookTime = 5) {
        eggBowl->bowl->selfText = code;
        eggBowl->isEggOnly = eggOnly;
        eggBowl->thisCookTime = cookTime;
        d.DragWorld(kEggBowl, kPan);
        d.Frame();
    }
    std::string Code() const { return pan->selfListener->selfText; }
    std::string Picture() const { return pan->selfSprite->sprite ? pan->selfSprite->sprite->path : ""; }
    // Matches a whole log line, not a part of it. Take the mark before the action, or an earlier
    // identical line could satisfy the check.
    bool Logged(const std::string& line, size_t mark) const {
        for (const auto& s : d.LogSince(mark))
            if (s == line) return true;
        return false;
    }

    OmletPan* pan = nullptr;
    TimehandlerUI* timer = nullptr;
    OmletBowl* eggBowl = nullptr;
};

TEST_F(OmletPanTest, TheBaseDecidesWhichMixCooks) {
    struct Case {
        Vec2 base;
        std::string mix;
        std::string code;  // right after the drop
    };
    // WaterEgg cooks on Tangshai but fails on Oil, and PennataEgg the other way round. EggFail is
    // itself a mix that cooks, unlike the pan's "Fail" code.
    const std::vector<Case> cases = {
        {kTangshai, "WaterEgg", "WaterEgg|Raw"}, {kOil, "WaterEgg", "Fail"},     {kTangshai, "PennataEgg", "Fail"},
        {kOil, "PennataEgg", "PennataEgg|Raw"},  {kOil, "EggFail", "EggFail|Raw"}, {kTangshai, "Special", "Special|Raw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mix + " -> " + c.code);
        Base(c.base);
        d.Seconds(0.6f);
        // The two sources differ in x (-8.3 and -6.6), so x alone tells which base was laid.
        ASSERT_EQ(Code(), (c.base.x == kOil.x ? "Oil" : "Tangshai") + std::string("|Set"));
        Mix(c.mix);
        EXPECT_EQ(Code(), c.code);
        // The mix is gone from the bowl either way.
        EXPECT_EQ(eggBowl->bowl->selfText, "Bowl");
        if (c.code == "Fail") {
            EXPECT_EQ(pan->selfSprite->sprite, pan->failSprite);
        }
        // The same pan serves every case, and it would refuse the next base if it were not emptied
        // here.
        d.DragWorld(kPan, rn::kBinPos);
        d.Frame();
        ASSERT_EQ(Code(), "Empty");
    }
}

TEST_F(OmletPanTest, EggAloneCooksFiveSecondsARecipeItsOwnTime) {
    struct Case {
        std::string mix;
        bool eggOnly;
        int bowlTime;
        float seconds;
    };
    // The first case gives the bowl a time of 4 yet expects 5 seconds, so the egg-only flag must
    // outweigh the bowl's time. The other two follow the bowl: 4 gives 4, 5 gives 5.
    for (const Case& c : {Case{"FriedEgg", true, 4, 5}, Case{"MincePorkEgg", false, 4, 4}, Case{"MincePorkEgg", false, 5, 5}}) {
        SCOPED_TRACE(c.mix + " " + std::to_string(c.bowlTime));
        Base(kOil);
        d.Seconds(0.6f);
        Mix(c.mix, c.eggOnly, c.bowlTime);
        std::vector<std::string> shown = {Picture()};
        const float t0 = eng::Time::time();
        ASSERT_TRUE(d.RunUntil(
            [&] {
                // Pictures count only while the code is still raw, which keeps the done picture
                // out of the list.
                if (Picture() != shown.back() && Code() == c.mix + "|Raw") shown.push_back(Picture());
                return Code() != c.mix + "|Raw";
            },
            7));
        // The tolerance is two and a half frames, about 0.04 s, as the change is only noticed at
        // frame steps.
        EXPECT_NEAR(eng::Time::time() - t0, c.seconds, 2.5f / 64);
        EXPECT_EQ(static_cast<float>(shown.size()), c.seconds);  // one raw frame a second
        EXPECT_EQ(shown.front(), "Omlet/" + c.mix + "/0");
        EXPECT_EQ(Code(), c.mix + "|Done");
        // Done is picture 5 whatever the time, so a four-second mix reaches it after showing only
        // four raw pictures.
        EXPECT_EQ(Picture(), "Omlet/" + c.mix + "/5");
        d.DragWorld(kPan, rn::kBinPos);
        d.Frame();
    }
}

TEST_F(OmletPanTest, LaidBaseBlinksOneRoundAndEachReleaseAnother) {
    size_t mark = d.LogMark();
    Base(kOil);
    EXPECT_TRUE(Logged("Add: Setter|Oil", mark));
    // The base counts at once, its code follows after half a second.
    EXPECT_EQ(Code(), "Pan");
    // State and code part ways for half a second: the state is already Set while the code still
    // reads "Pan".
    EXPECT_EQ(pan->state, VesselState::Set);
    mark = d.LogMark();
    d.TapAt(kPan);
    EXPECT_TRUE(Logged("Pan is animating", mark));
    d.Seconds(0.6f);
    EXPECT_EQ(Code(), "Oil|Set");
    std::vector<std::string> shown = {Picture()};
    // The predicate never holds, so this watches for the full 6 seconds. That outlasts the round,
    // and any blink after its end would lengthen the list.
    d.RunUntil(
        [&] {
            if (Picture() != shown.back()) shown.push_back(Picture());
            return false;
        },
        6);
    // Five entries mean the starting picture and four changes, matching the timer that stops at 4.
    EXPECT_EQ(shown, (std::vector<std::string>{"Omlet/Setter/Oil/0", "Omlet/Setter/Oil/1", "Omlet/Setter/Oil/0",
                                               "Omlet/Setter/Oil/1", "Omlet/Setter/Oil/0"}));
    EXPECT_TRUE(timer->stop);
    EXPECT_FLOAT_EQ(timer->curtime, 4);
    // Lifted and let go over nothing: one more round.
    d.PressAt(kPan);
    d.Frames(2);
    d.MoveTo({-8.3f, 3.2f});
    d.Frames(4);
    d.Release();
    d.Frames(2);
    EXPECT_FALSE(timer->stop);
    d.Seconds(1.2f);
    // 1.2 s into the new round is past its first change and short of the second, so picture 1 is
    // showing.
    EXPECT_EQ(Picture(), "Omlet/Setter/Oil/1");
    EXPECT_EQ(Code(), "Oil|Set");
}

TEST_F(OmletPanTest, RefusesWhatItCannotTake) {
    size_t mark = d.LogMark();
    // No base has been laid yet, so the mix is refused and stays in the bowl.
    Mix("WaterEgg");
    EXPECT_TRUE(Logged("Can't put OmletPan on pan!", mark));
    EXPECT_EQ(Code(), "Pan");
    EXPECT_EQ(eggBowl->bowl->selfText, "WaterEgg");
    Base(kOil);
    d.Seconds(0.6f);
    mark = d.LogMark();
    Base(kTangshai);
    // The line names the base lying in the pan, not the Tangshai being dropped.
    EXPECT_TRUE(Logged("Can't put Oil on pan!", mark));
    Mix("Bowl");
    EXPECT_TRUE(Logged("Can't put unfinished bowl on pan!", mark));
    EXPECT_EQ(Code(), "Oil|Set");
    Mix("PennataEgg");
    ASSERT_EQ(Code(), "PennataEgg|Raw");
    mark = d.LogMark();
    // EggFail would be accepted on a laid Oil base, so the refusal here comes from the mix already
    // cooking.
    Mix("EggFail");
    EXPECT_TRUE(Logged("Pan not empty!", mark));
    EXPECT_EQ(eggBowl->bowl->selfText, "EggFail");
}

TEST_F(OmletPanTest, AMixDroppedWhileTheBaseIsLaidKeepsItsCookingTime) {
    Base(kTangshai);
    // There is no wait after Base, so the mix lands while the change to "Tangshai|Set" is still
    // due. That late change must not overwrite the cooking code or its timer.
    Mix("WaterEgg", false, 5);
    ASSERT_EQ(Code(), "WaterEgg|Raw");
    d.Seconds(0.6f);
    // The base's half second is over: the mix still cooks, on its own clock.
    EXPECT_EQ(Code(), "WaterEgg|Raw");
    EXPECT_EQ(timer->defaultTime, 5);
    EXPECT_FALSE(timer->stop);
    // And a spoilt pan stays spoilt.
    d.DragWorld(kPan, rn::kBinPos);
    d.Frame();
    Base(kOil);
    Mix("WaterEgg");
    ASSERT_EQ(Code(), "Fail");
    // Five seconds cover both the base's half second and a whole cooking time, so neither may turn
    // "Fail" into another code.
    d.Seconds(5);
    EXPECT_EQ(Code(), "Fail");
}

}  // namespace

// The shared vessel pieces over a fixture vessel on 1/64 s frames: every state change, cook and
// burn timing at the cooking-speed levels, freezing, carrying, the tap counter, exact recipe sets
// and the luck roll, and the item code type.
#include "game/Gameplay/CookingVessel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/particles.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/ItemCode.h"
#include "game/Main/GlobalSettings.h"
#include "game/Utility/TimehandlerUI.h"

namespace {

using Format = TimehandlerUI::TimeFormat;

// Checks the cooking pieces that the stalls share, from the vessel with its clock down to the
// plain rules for taps, recipes and item codes. The fixture puts a listener, a timer and a vessel
// on one object: the driver's frames run the timer, the vessel changes state and the listener
// carries the resulting code. The vessel's callbacks are recorded in frames, entered and burns,
// which a test compares with what it expects. The later tests call the counter, the matcher and
// the code functions directly and need no vessel.
struct VesselFixture : ::testing::Test {
    void SetUp() override {
        // The flag is static, so a pause left on by another test would stop the clock here.
        GlobalSettings::isPause = false;
        auto* go = eng::GameObject::Create("Vessel");
        listener = go->AddComponent<InteractListener>();
        // The same text as emptyCode below, so an unused vessel and a cleared one carry the same
        // code.
        listener->selfText = "frypan";
        timer = go->AddComponent<TimehandlerUI>();
        timer->timeFormat = Format::M_S_ms;
        vessel = go->AddComponent<CookingVessel>();
        vessel->selfTimer = timer;
        vessel->selfListener = listener;
        vessel->emptyCode = "frypan";
        // The callbacks are set before the first frame, so no state change can pass unrecorded.
        vessel->onRawFrame = [this](int f) { frames.push_back(f); };
        vessel->onState = [this](VesselState s) { entered.push_back(s); };
        vessel->onBurn = [this] { ++burns; };
        d.Frame();
    }
    // Frames until the code changes from what it is, at most maxSeconds; the seconds it took.
    float SecondsUntilChange(float maxSeconds) {
        // Takes the code as it stands at the call, so calls can follow one another, first to Done
        // and then to Burnt. If nothing changes, the result is about maxSeconds, which is why
        // callers allow more than the time they expect.
        const std::string from = listener->selfText;
        const float t0 = eng::Time::time();
        d.RunUntil([&] { return listener->selfText != from; }, maxSeconds);
        return eng::Time::time() - t0;
    }

    eng::TestDriver d;
    InteractListener* listener = nullptr;
    TimehandlerUI* timer = nullptr;
    CookingVessel* vessel = nullptr;
    // Grows through the whole test, so a test that cooks more than once has to clear it between
    // rounds.
    std::vector<int> frames;
    std::vector<VesselState> entered;
    int burns = 0;
};

TEST_F(VesselFixture, RawDoneBurntWithCodesAndOneBurnReport) {
    vessel->StartCook(1, "PadThaiNoodle");
    EXPECT_EQ(listener->selfText, "PadThaiNoodle|Raw");
    EXPECT_FALSE(timer->stop);
    // The tolerance is one and a half frames, about 0.023 s, since a change can only be seen at
    // the end of a frame.
    EXPECT_NEAR(SecondsUntilChange(3), 1.0f, 1.5f / 64);
    EXPECT_EQ(listener->selfText, "PadThaiNoodle|Done");
    // The burn time of 10 s starts anew at Done and does not include the cooking second.
    EXPECT_NEAR(SecondsUntilChange(12), 10.0f, 1.5f / 64);
    EXPECT_EQ(listener->selfText, "PadThaiNoodle|Burnt");
    // Raw is not reported: the callback tells of the changes the clock brings about, not of the
    // start.
    EXPECT_EQ(entered, (std::vector<VesselState>{VesselState::Done, VesselState::Burnt}));
    // Three more seconds in the burnt state show that the burn is reported once and not on each
    // frame.
    d.Seconds(3);
    EXPECT_EQ(burns, 1);
    EXPECT_TRUE(timer->stop);
    vessel->Clear();
    EXPECT_EQ(listener->selfText, "frypan");
    EXPECT_FALSE(vessel->HoldsSomething());
}

// The expected frames fit the progress in percent divided by the step and rounded down. With step
// 33 and 3 whole seconds, 2 s left is 33 percent and gives frame 1, and 1 s left is 66 percent and
// gives frame 2. With 2 whole seconds the only tick between is at 50 percent, so frame 2 is
// skipped. At 100 percent the vessel is Done, and no further raw frame is shown.
TEST_F(VesselFixture, RawFramesFollowTheProgress) {
    struct Case {
        int step, seconds;
        Format format;
        std::vector<int> frames;  // distinct frames shown, in order
    };
    // Whole seconds tick at 2 s and 1 s left only; the frame time follows the remaining time.
    for (const Case& c : std::vector<Case>{{34, 3, Format::M_S_ms, {0, 1, 2}},
                                           {25, 4, Format::M_S_ms, {0, 1, 2, 3}},
                                           {33, 3, Format::S, {0, 1, 2}},
                                           {33, 2, Format::S, {0, 1}},
                                           {20, 4, Format::S, {0, 1, 2, 3}}}) {
        frames.clear();
        // The format is set before the cooking starts, because it decides whether the remaining
        // time moves smoothly or in whole seconds.
        timer->timeFormat = c.format;
        vessel->frameStep = c.step;
        vessel->StartCook(c.seconds, "Dish");
        // One second beyond the cooking time keeps a vessel that never finishes from hanging the
        // test.
        d.RunUntil([&] { return vessel->state == VesselState::Done; }, static_cast<float>(c.seconds) + 1);
        std::vector<int> distinct;
        // The callback repeats the same frame many times, so neighbours that are equal are folded
        // into one. A frame that came back later would still show up as an extra entry.
        for (int f : frames)
            if (distinct.empty() || distinct.back() != f) distinct.push_back(f);
        EXPECT_EQ(distinct, c.frames) << "step " << c.step << ", " << c.seconds << " s";
        vessel->Clear();
    }
}

TEST_F(VesselFixture, CookTimesAtTheUpgradeLevelsInSinglePrecision) {
    struct Case {
        int base;
        float mult;
        int seconds;
    };
    // 10 x 0.9f is 9 in single precision (8.99999976 in double, which would floor to 8).
    const std::vector<Case> cases = {{3, 1.0f, 3},  {3, 0.95f, 2}, {3, 0.85f, 2}, {5, 0.95f, 4}, {5, 0.9f, 4},
                                     {7, 0.95f, 6}, {7, 0.85f, 5}, {10, 0.9f, 9}, {10, 0.85f, 8}, {1, 0.85f, 0}};
    // The product is rounded down, not to the nearest: 3 x 0.95 is 2.85 and gives 2, and 7 x 0.85
    // is 5.95 and gives 5. A base of 1 can therefore fall to 0 seconds.
    for (const Case& c : cases) EXPECT_EQ(ScaledCookTime(c.base, c.mult), c.seconds) << c.base << " x " << c.mult;

    timer->timeFormat = Format::S;  // whole seconds, as a vessel's clock counts
    for (int s : {2, 4}) {
        vessel->StartCook(s, "Egg");
        // Counting in whole seconds changes the display steps but not the length: the code changes
        // after the full 2 or 4 seconds, and the burn still takes 10.
        EXPECT_NEAR(SecondsUntilChange(12), static_cast<float>(s), 1.5f / 64) << s;
        EXPECT_EQ(listener->selfText, "Egg|Done");
        EXPECT_NEAR(SecondsUntilChange(12), 10.0f, 1.5f / 64);
        EXPECT_EQ(listener->selfText, "Egg|Burnt");
        vessel->Clear();
    }
}

TEST_F(VesselFixture, FrozenDoneNeverBurnsAlsoAfterCarrying) {
    // Frozen before the cooking starts, the vessel still cooks to Done, but its clock then stops
    // instead of counting towards the burn.
    vessel->SetFreeze();
    vessel->StartCook(1, "Somtum");
    d.Seconds(1.5f);
    EXPECT_EQ(listener->selfText, "Somtum|Done");
    // Pause and Resume are what carrying does to a vessel. The resume must not start the clock of
    // a frozen dish, and the 30 seconds that follow are three times the normal burn time.
    vessel->Pause();
    d.Seconds(1);
    vessel->Resume();
    d.Seconds(30);
    EXPECT_EQ(listener->selfText, "Somtum|Done");
    EXPECT_TRUE(timer->stop);
    EXPECT_EQ(burns, 0);
}

TEST_F(VesselFixture, CarryingHoldsTheCountdownWhereItStood) {
    vessel->StartCook(4, "Rice");
    d.Seconds(1);
    vessel->Pause();
    // About 3 of the 4 seconds are left. The 5 seconds that follow are longer than that, so a
    // clock that kept running would have reached Done.
    const float left = timer->curtime;
    d.Seconds(5);
    EXPECT_FLOAT_EQ(timer->curtime, left);
    EXPECT_EQ(listener->selfText, "Rice|Raw");
    vessel->Resume();
    // After the resume it takes exactly the time that was left, neither the full 4 seconds nor
    // less for the time spent carried.
    EXPECT_NEAR(SecondsUntilChange(5), left, 1.5f / 64);
    EXPECT_EQ(listener->selfText, "Rice|Done");
}

TEST_F(VesselFixture, SmokeWhileItCooksAndStandsInItsPlace) {
    auto* smoke = vessel->gameObject()->AddComponent<eng::ParticleSystem>();
    // The smoke must not start by itself, or the checks below could not tell that the vessel
    // started it.
    smoke->playOnAwake = false;
    smoke->Stop();
    vessel->smoke = smoke;
    vessel->StartCook(2, "Rice");
    EXPECT_TRUE(smoke->isPlaying());
    vessel->Pause();
    EXPECT_FALSE(smoke->isPlaying());
    vessel->Resume();
    EXPECT_TRUE(smoke->isPlaying());
    // One second of a 2 second dish: it is still raw when cleared. The particle check that follows
    // keeps the later zero from passing just because no smoke was ever made.
    d.Seconds(1);
    ASSERT_GT(smoke->particleCount(), 0);
    vessel->Clear();
    EXPECT_FALSE(smoke->isPlaying());
    // No steam left rising from the emptied vessel.
    EXPECT_EQ(smoke->particleCount(), 0);
    vessel->Resume();  // an empty vessel put back stays without smoke
    EXPECT_FALSE(smoke->isPlaying());
}

TEST_F(VesselFixture, PausedGameHoldsEveryState) {
    vessel->StartCook(1, "Rice");
    // This stops the whole game and not a single vessel: no Pause is called on the vessel, and 5
    // seconds pass without ending a 1 second dish.
    GlobalSettings::isPause = true;
    d.Seconds(5);
    EXPECT_EQ(listener->selfText, "Rice|Raw");
    GlobalSettings::isPause = false;
    // Slightly more than the full second, since none of the cooking time had passed before the
    // pause.
    d.Seconds(1.1f);
    EXPECT_EQ(listener->selfText, "Rice|Done");
}

TEST_F(VesselFixture, BaseSpoilAndDoneNames) {
    // Laying a base gives the state Set and starts no cooking.
    vessel->Lay("Oil");
    EXPECT_EQ(listener->selfText, "Oil|Set");
    vessel->Spoil();
    // A spoiled vessel carries the bare word, without the name of what was in it, unlike the other
    // states with their name and state fields.
    EXPECT_EQ(listener->selfText, "Fail");
    EXPECT_EQ(vessel->state, VesselState::Fail);
    vessel->Clear();
    // The renaming applies when the dish is done. While raw it keeps the name it was started with,
    // so FriedMuor|Raw becomes Muor|Done.
    vessel->doneName = [](const std::string& n) { return n.find("Muor") != std::string::npos ? "Muor" : n; };
    vessel->StartCook(1, "FriedMuor");
    EXPECT_EQ(listener->selfText, "FriedMuor|Raw");
    d.Seconds(1.1f);
    EXPECT_EQ(listener->selfText, "Muor|Done");
}

TEST(TapCounterTest, NthTapCompletesAndAnAddStartsAgain) {
    TapCounter t;
    using R = TapCounter::Result;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.Tap(), R::Counted);
    // The restart forgets the three taps already made. Without it the second tap of the next loop
    // would be the fifth in total and would complete too early.
    t.Restart();  // one more ingredient after three taps
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t.Tap(), R::Counted);
    EXPECT_EQ(t.Tap(), R::Completed);
    EXPECT_TRUE(t.Finished());
    // A tap after completion is answered but not counted, so tapCount stays at 5.
    EXPECT_EQ(t.Tap(), R::AlreadyDone);
    EXPECT_EQ(t.tapCount, 5);
}

// Turns a list of ingredient indices into one flag per ingredient. Each index must lie from 0 to n
// - 1. Order and repeats make no difference, so {2, 1, 0} gives the same flags as {0, 1, 2}.
std::vector<bool> Flags(int n, std::vector<int> in) {
    std::vector<bool> f(static_cast<size_t>(n), false);
    for (int i : in) f[static_cast<size_t>(i)] = true;
    return f;
}

TEST(RecipeMatcherTest, ExactSetsOnly) {
    // Two recipes sharing a base, the second a superset of the first.
    const RecipeMatcher m(6, {{0, 1, 2}, {0, 1, 2, 4}, {3, 5}});
    struct Case {
        std::vector<int> added;
        // A minCount above the number of added ingredients rules out a match. The compared value
        // limits the check to the indices below it, with -1 for the full range. The found value is
        // the position of the recipe in the list, or -1 for none.
        int minCount, compared, found;
    };
    const std::vector<Case> cases = {
        {{0, 1, 2}, 0, -1, 0},      {{2, 1, 0}, 0, -1, 0},     {{0, 1, 2, 4}, 0, -1, 1},
        {{0, 1}, 0, -1, -1},         // one less
        {{0, 1, 2, 3}, 0, -1, -1},   // one more
        {{0, 1, 2, 4, 5}, 0, -1, -1},
        {{3, 5}, 0, -1, 2},          {{3, 5}, 3, -1, -1},      // too few ingredients for the station
        {{0, 1, 2, 5}, 0, 5, 0},     // index 5 lies outside the compared range
        {{}, 0, -1, -1},
    };
    // The sets must be equal, not just contained: {0, 1, 2, 4} holds recipe 0 completely and still
    // finds recipe 1. Adding 5 to recipe 0 breaks the match in a full comparison but not when
    // compared is 5, since only 0 to 4 are then looked at.
    for (const Case& c : cases)
        EXPECT_EQ(m.Find(Flags(6, c.added), c.minCount, c.compared), c.found)
            << "added " << c.added.size() << " min " << c.minCount << " compared " << c.compared;
    // Only the candidates a closing ingredient selects are compared.
    EXPECT_EQ(m.Find(Flags(6, {0, 1, 2}), 0, -1, [](int r) { return r != 0; }), -1);
    // Indices outside the stall's ingredients are left out of a recipe.
    EXPECT_EQ(RecipeMatcher(3, {{0, 7}}).Find(Flags(3, {0})), 0);
}

TEST(RecipeMatcherTest, LuckRollAtItsBoundary) {
    struct Case {
        uint32_t draw;
        int rate;
        bool lucky;
    };
    // A roll is lucky up to and including the rate: 5 against 5 is lucky and 6 against 5 is not.
    // So a rate of 0 still wins on a roll of 0.
    for (const Case& c : std::vector<Case>{{5, 5, true}, {6, 5, false}, {0, 1, true}, {1, 1, true}, {2, 1, false},
                                           {15, 15, true}, {99, 15, false}, {0, 0, true}}) {
        // A source that yields exactly the roll wanted.
        eng::Random::SetSource([&c] { return c.draw; });
        // Makes sure first that the fixed draw comes out of Range unchanged. Otherwise the next
        // check would test a roll other than the one in the row.
        const int r = eng::Random::Range(0, 100);
        ASSERT_EQ(r, static_cast<int>(c.draw)) << "source does not map one to one";
        // Set again so that LuckRoll starts from a fresh source, whatever the trial roll has used.
        eng::Random::SetSource([&c] { return c.draw; });
        EXPECT_EQ(RecipeMatcher::LuckRoll(c.rate), c.lucky) << c.draw << " against " << c.rate;
    }
    // Goes back to the built-in generator. The last source also refers to a loop variable that no
    // longer exists, so it must not be called again.
    eng::Random::SetSource({});
    // With the seeded generator about rate+1 rolls in 100 are lucky.
    eng::Random::InitState(7u);
    int lucky = 0;
    for (int i = 0; i < 10000; ++i) lucky += RecipeMatcher::LuckRoll(5) ? 1 : 0;
    // With rate 5 the six rolls 0 to 5 win, so 10000 rolls give about 600. The margin of 120 is
    // some five standard deviations, and the fixed seed keeps the result the same on each run.
    EXPECT_NEAR(lucky, 600, 120);
}

TEST(ItemCodeTest, FieldsStatesAndText) {
    const ItemCode c = ItemCode::Parse("Dish|2|0|greenCurry");
    EXPECT_EQ(c.Size(), 4u);
    EXPECT_EQ(c.IntField(1), 2);
    // A field that is not a number gives the fallback passed in instead of an error.
    EXPECT_EQ(c.IntField(3, -7), -7);
    // An index past the end gives an empty text, so callers need not check the size first.
    EXPECT_EQ(c.Field(9), "");
    // An empty field between two separators is kept, so the later fields hold their positions and
    // the text comes back unchanged.
    EXPECT_EQ(ItemCode::Parse("a||b").Size(), 3u);
    EXPECT_EQ(ItemCode::Parse("a||b").Text(), "a||b");
    EXPECT_EQ(ItemCode::Parse("").Text(), "");
    EXPECT_EQ(ItemCode::Parse("Egg|Burnt").State(), VesselState::Burnt);
    EXPECT_EQ(ItemCode::Parse("Dish|0|-1|Empty").State(), VesselState::Empty);
    // The state is read from the last field alone: Done stands further in here and does not count,
    // so the result holds no state.
    EXPECT_FALSE(ItemCode::Parse("Dish|5|0|greenCurry|Done|x").State());
    EXPECT_EQ(ItemCode::Vessel("Oil", VesselState::Set), "Oil|Set");
    EXPECT_EQ(ItemCode({"Dish"}).Add(3).Add("noodle").Text(), "Dish|3|noodle");
    // Setting a field past the end fills the gap: the code has fields 0 and 1, so writing field 3
    // adds an empty field 2.
    EXPECT_EQ(ItemCode::Parse("Dish|1").Set(3, "x").Text(), "Dish|1||x");
    // Each state's name must parse back to the same state, because codes store the state as text.
    for (VesselState s : {VesselState::Empty, VesselState::Set, VesselState::Raw, VesselState::Done,
                          VesselState::Burnt, VesselState::Fail})
        EXPECT_EQ(ParseState(StateName(s)), s);
}

TEST(ItemCodeTest, PartsAndPlatesMatchAnywhereInTheCode) {
    struct Case {
        const char* code;
        const char* part;
        bool contains, plate;
    };
    // The search ignores field borders, so FriedDish counts as a plate, but it does respect case,
    // so dish does not.
    for (const Case& c : std::vector<Case>{{"Dish|MuorMuor|Done", "Muor", true, true},
                                           {"PadThaiSpecial|Done", "Special", true, false},
                                           {"Dish", "", false, true},  // an empty part never matches
                                           {"", "Muor", false, false},
                                           {"FriedDish", "Dish", true, true},
                                           {"dish|Egg", "Dish", false, false}}) {
        SCOPED_TRACE(std::string(c.code) + " / " + c.part);
        EXPECT_EQ(ItemCode::Contains(c.code, c.part), c.contains);
        EXPECT_EQ(ItemCode::IsPlate(c.code), c.plate);
    }
}

// Real codes of every stall through the rules stalls read them by.
TEST(ItemCodeTest, StallCodesReadTheirMeaning) {
    // The columns are filled by position, so a new rule needs its value in the same place in each
    // row. In these rows bowlDish is the code up to an underscore, thick for thick_soup, and the
    // unchanged code where there is none.
    struct Case {
        const char* code;
        bool plate, done, emptyBowl, soup, forPan, setter, paste, rice, cup;
        const char* bowlDish;
    };
    for (const Case& c : std::vector<Case>{
             {"Dish|5|0|greenCurry|Done", true, true, false, false, false, false, false, false, false, "Dish|5|0|greenCurry|Done"},
             {"Dish|2|0|greenCurry", true, false, false, false, false, false, false, false, false, "Dish|2|0|greenCurry"},
             {"Bowl", false, false, true, false, false, false, false, false, false, "Bowl"},
             {"Prepare", false, false, false, false, false, false, false, false, false, "Prepare"},
             {"thick_soup", false, false, false, true, false, false, false, false, false, "thick"},
             {"clear_soup", false, false, false, true, false, false, false, false, false, "clear"},
             {"Dish|LekDuckNoodle", true, false, false, false, false, false, false, false, false, "Dish|LekDuckNoodle"},
             {"BigPorkSeiw_Raw", false, false, false, false, true, false, false, false, false, "BigPorkSeiw"},
             {"BigPorkSeiw|Done", false, true, false, false, false, false, false, false, false, "BigPorkSeiw|Done"},
             {"Dish|BigPorkRadna", true, false, false, false, false, false, false, false, false, "Dish|BigPorkRadna"},
             {"Setter|Tangshai", false, false, false, false, false, true, false, false, false, "Setter|Tangshai"},
             {"Paste|ShrimpPaste", false, false, false, false, false, false, true, false, false, "Paste|ShrimpPaste"},
             {"Rice", false, false, false, false, false, false, false, true, false, "Rice"},
             {"WaterEgg|Done", false, true, false, false, false, false, false, false, false, "WaterEgg|Done"},
             {"Dish|Rice|PennataEgg|ShrimpPaste", true, false, false, false, false, false, false, false, false, "Dish|Rice|PennataEgg|ShrimpPaste"},
             {"Dish|Rice|MincePorkBasil", true, false, false, false, false, false, false, false, false, "Dish|Rice|MincePorkBasil"},
             {"Dish|TumThaiEgg", true, false, false, false, false, false, false, false, false, "Dish|TumThaiEgg"},
             {"Cup|Rice", false, false, false, false, false, false, false, false, true, "Cup|Rice"},
             {"Cup|-", false, false, false, false, false, false, false, false, true, "Cup|-"},
             {"PadThaiSpecial|Done", false, true, false, false, false, false, false, false, false, "PadThaiSpecial|Done"},
             {"Bowl|Done", false, true, false, false, false, false, false, false, false, "Bowl|Done"},  // only the bare word is empty
             {"Ricebowl", false, false, false, false, false, false, false, false, false, "Ricebowl"},   // rice is compared whole
             {"", false, false, false, false, false, false, false, false, false, ""}}) {
        SCOPED_TRACE(c.code);
        // The rules are checked separately because they are not exclusive: the first row is both a
        // plate and done. The empty code satisfies none of them.
        EXPECT_EQ(ItemCode::IsPlate(c.code), c.plate);
        EXPECT_EQ(ItemCode::IsDone(c.code), c.done);
        EXPECT_EQ(ItemCode::IsEmptyBowl(c.code), c.emptyBowl);
        EXPECT_EQ(ItemCode::IsSoup(c.code), c.soup);
        EXPECT_EQ(ItemCode::IsForPan(c.code), c.forPan);
        EXPECT_EQ(ItemCode::IsSetter(c.code), c.setter);
        EXPECT_EQ(ItemCode::IsPaste(c.code), c.paste);
        EXPECT_EQ(ItemCode::IsRice(c.code), c.rice);
        EXPECT_EQ(ItemCode::IsCup(c.code), c.cup);
        EXPECT_EQ(ItemCode::BowlDish(c.code), c.bowlDish);
    }
}

TEST(ItemCodeTest, InnerFieldsAndWhatAPlateTakes) {
    // The part needs a separator on both sides, which rules out longer names as well as the first
    // and the last field.
    EXPECT_TRUE(ItemCode::HasInnerField("Dish|PorkEgg|Done", "PorkEgg"));
    EXPECT_FALSE(ItemCode::HasInnerField("Dish|PorkEggs|Done", "PorkEgg"));  // whole fields only
    EXPECT_FALSE(ItemCode::HasInnerField("PorkEgg|Done", "PorkEgg"));        // the first field is not inner
    EXPECT_FALSE(ItemCode::HasInnerField("Dish|PorkEgg", "PorkEgg"));        // nor the last
    // Only the first separator is cut at, so the rest keeps its own separators.
    EXPECT_EQ(ItemCode::PastFirstField("Dish|BigPorkSeiw|Done"), "BigPorkSeiw|Done");
    EXPECT_EQ(ItemCode::PastFirstField("Rice"), "Rice");  // one field: all of it
    // A separator with nothing after it gives an empty rest, unlike a code with no separator,
    // which comes back whole.
    EXPECT_EQ(ItemCode::PastFirstField("Dish|"), "");
}

}  // namespace

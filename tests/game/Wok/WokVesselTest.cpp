// The wok stalls' vessels on their scenes, on 1/64 s frames: every recipe in any order, one
// ingredient more or less, the stirring conditions, the pad thai rules, the cooking and burning
// countdowns, the drag threshold, and the codes that customers read.
#include <random>

#include "WokFixture.h"
#include "engine/core/input.h"
#include "engine/core/particles.h"
#include "engine/core/resources.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Utility/TimehandlerUI.h"

namespace wok {
namespace {

// Plays each stall's vessel in its open scene and reads the outcome from the vessel's code, log
// lines, sounds and sprites. A typical run opens the scene with OpenAll, adds ingredients, stirs,
// checks the raw code at once, then runs frames until the code changes to done or burnt. The
// vessel keeps its contents between steps, so a test that cooks several mixes in one scene calls
// Empty between them. Mixes that match no recipe depend on a random roll, so the source is fixed
// before the stirring where the result matters.
struct WokVesselTest : WokTest {
    // Stage 9 opens the scene, then InitIngredient gets the indices 0 to n-1, so a test can add
    // any ingredient whatever the stage's own list opens.
    void OpenAll(const Stall& s) {
        OpenSetUp(s, 9);
        std::vector<int> all;
        for (int i = 0; i < static_cast<int>(s.rules->ingredients.size()); ++i) all.push_back(i);
        v->InitIngredient(all);
    }
    // No luck: every roll is 50.
    void NoLuck() {
        // The pad thai test shows a roll of 5 winning the lucky dish and 6 losing it, so 50 makes
        // an unmatched mix end as the failed dish.
        eng::Random::SetSource([] { return 50u; });
    }
    // Cleans the vessel directly instead of dragging it to the bin, so no pointer or animation is
    // involved. Afterwards the code is the stall's emptyCode again.
    void Empty() { v->CleanPan(v->frypan); }
};

// Gives the word expected for a failed mix while it is raw. Only the pad thai stall has two,
// chosen by flag 2 of the mix. Once cooked the family is gone: "PadThaiMuor|Raw" turns into
// "Muor|Done".
std::string FailWord(const Stall& s, const std::vector<bool>& flags) {
    if (s.def->index != PadThaiDef().index) return "Muor";
    return flags[2] ? "FriedMuor" : "PadThaiMuor";
}

TEST_F(WokVesselTest, EveryRecipeInAnyOrderGivesItsMenuAndOneMoreOrLessGivesNone) {
    // The fixed seed, shared by all stalls and menus, repeats the same sequence of orders on every
    // run with the same standard library, so a failure can be reproduced.
    std::mt19937 shuffle(11);
    for (const Stall& s : AllStalls()) {
        SCOPED_TRACE(s.def->folder);
        OpenAll(s);
        NoLuck();
        const int n = static_cast<int>(s.rules->ingredients.size());
        for (size_t m = 0; m < s.rules->menus.size(); ++m) {
            const std::string word = s.rules->menus[m];
            SCOPED_TRACE(word);
            // A copy, because the rounds below shuffle it in place while the stall's rules must
            // stay as they are.
            std::vector<int> recipe = s.rules->recipes[m];
            for (int round = 0; round < 3; ++round) {
                std::shuffle(recipe.begin(), recipe.end(), shuffle);
                AddAll(recipe);
                Stir();
                EXPECT_EQ(Code(), word + "|Raw");
                Empty();
                EXPECT_EQ(Code(), s.rules->emptyCode);
            }
            // One more: any ingredient the vessel takes on top gives the failed dish.
            for (int extra = 0; extra < n; ++extra) {
                // An ingredient already in the recipe is no extra one, so it is skipped. Egg and
                // Egg2 have separate indices and are judged separately.
                if (std::find(recipe.begin(), recipe.end(), extra) != recipe.end()) continue;
                AddAll(recipe);
                v->AddIngredient(Button(extra));
                // Counting the set flags shows whether the extra was accepted: for a recipe of
                // five, six flags mean it went in and five mean it was refused.
                const int in = static_cast<int>(std::count(v->panAdd.begin(), v->panAdd.end(), true));
                if (in == static_cast<int>(recipe.size())) {  // refused (sauce with flour, a third egg)
                    Empty();
                    continue;
                }
                // Taken before stirring, so that FailWord judges the mix exactly as it was added.
                const std::vector<bool> flags = v->panAdd;
                Stir();
                EXPECT_EQ(Code(), FailWord(s, flags) + "|Raw") << "with " << s.rules->ingredients[static_cast<size_t>(extra)];
                Empty();
            }
            // One less: the failed dish, or no stirring at all when the stirring needs it.
            for (size_t drop = 0; drop < recipe.size(); ++drop) {
                std::vector<int> less = recipe;
                // The position counts in the last shuffled order and is not an ingredient index.
                // With recipe {4, 1, 5} and drop 1, {4, 5} is cooked and the message names
                // ingredient 1.
                less.erase(less.begin() + static_cast<long>(drop));
                AddAll(less);
                const std::vector<bool> flags = v->panAdd;
                const size_t mark = d.LogMark();
                Stir();
                // The log tells the two outcomes apart. A refused stir leaves emptyCode although
                // ingredients are in the vessel, so that code alone does not prove the vessel is
                // empty.
                if (Logged(mark, "Has nothing to tap!")) EXPECT_EQ(Code(), s.rules->emptyCode);
                else EXPECT_EQ(Code(), FailWord(s, flags) + "|Raw") << "without " << s.rules->ingredients[static_cast<size_t>(recipe[drop])];
                Empty();
            }
        }
    }
}

TEST_F(WokVesselTest, StirringNeedsThePerStallIngredients) {
    struct Case {
        int stall;
        std::vector<std::string> in;
        bool stirs;
    };
    // Near misses show which ingredient matters. For stall 0, adding meat to sauce and herb allows
    // stirring, yet sauce, meat and chilli, also three, do not: the number alone is not enough.
    // For stall 3, garlic in place of chilli blocks it.
    const std::vector<Case> cases = {
        {0, {"sauce", "tomyumHerb"}, false},          {0, {"sauce", "tomyumHerb", "meat"}, true},
        {0, {"sauce", "meat", "chilli"}, false},      {1, {"Oil", "Egg"}, false},
        {1, {"Oil", "Sauce"}, true},                  {1, {"Oil", "Flour"}, true},
        {1, {"Sauce", "Egg", "Noodle"}, false},       {2, {"baseoil", "rice"}, false},
        {2, {"baseoil", "rice", "egg"}, true},        {2, {"baseoil", "rice", "sugar"}, false},
        {3, {"Oil", "Sugar", "Chilli"}, false},       {3, {"Oil", "Sugar", "Chilli", "Basil"}, true},
        {3, {"Oil", "Sugar", "Garlic", "Basil"}, false},
    };
    const auto& stalls = AllStalls();
    for (const Case& c : cases) {
        const Stall& s = stalls[static_cast<size_t>(c.stall)];
        SCOPED_TRACE(s.def->folder + " " + std::to_string(c.in.size()));
        OpenAll(s);
        for (const auto& w : c.in) Add(w);
        const size_t mark = d.LogMark();
        // One direct tap is enough here: an accepted tap raises tapCount to 1, a refused one
        // leaves it at 0 and logs the refusal.
        v->TapPan(v->frypan);
        EXPECT_EQ(v->stir.tapCount, c.stirs ? 1 : 0);
        EXPECT_EQ(Logged(mark, "Has nothing to tap!"), !c.stirs);
    }
}

TEST_F(WokVesselTest, TapsRestartWithEachIngredientAndStopAtTheFifth) {
    OpenAll(AllStalls()[0]);
    for (const auto* w : {"sauce", "tomyumHerb", "chiliPaste", "mintParsley"}) Add(w);
    // Three taps, then the late meat resets the count to 0. The four that follow make seven in
    // all, yet the code is still "pot"; only the fifth since the meat finishes the dish.
    Stir(3);
    EXPECT_EQ(v->stir.tapCount, 3);
    Add("meat");
    EXPECT_EQ(v->stir.tapCount, 0);
    Stir(4);
    EXPECT_EQ(Code(), "pot");
    Stir(1);
    EXPECT_EQ(Code(), "TomMeat|Raw");
    size_t mark = d.LogMark();
    Stir(1);
    EXPECT_TRUE(Logged(mark, "Already done"));
    mark = d.LogMark();
    Add("milk");
    EXPECT_TRUE(Logged(mark, "Tap finished, can't add"));
    // Milk has index 0 here. Its flag must stay false, because a refused ingredient may not change
    // a dish whose stirring is finished.
    EXPECT_FALSE(v->panAdd[0]);
    mark = d.LogMark();
    Empty();
    Add("sauce");
    Add("sauce");
    EXPECT_TRUE(Logged(mark, "Add sauce into pot"));
    EXPECT_TRUE(Logged(mark, "Already add sauce to pot"));
    d.Seconds(0.3f);
    EXPECT_TRUE(v->ingrInPan[1]->activeSelf());
    // Emptied while the button still pulses: its picture never shows in the empty pot.
    Empty();
    Add("meat");
    Empty();
    // The same wait was long enough for the sauce picture to appear above, so a picture still
    // pending from before the emptying would have shown by now.
    d.Seconds(0.3f);
    EXPECT_FALSE(v->ingrInPan[5]->activeSelf());
    EXPECT_FALSE(v->ingrInPan[1]->activeSelf());
}

TEST_F(WokVesselTest, PadThaiEggWrapFlourAndSauce) {
    OpenAll(AllStalls()[1]);
    NoLuck();
    // The two eggs have separate slots: the first tap fills Egg, the second Egg2, and a third is
    // refused, which leaves addCount at 2.
    const int egg = v->IngredientIndex("Egg"), egg2 = v->IngredientIndex("Egg2");
    size_t mark = d.LogMark();
    Add("Egg");
    Add("Egg");
    EXPECT_TRUE(v->panAdd[static_cast<size_t>(egg)]);
    EXPECT_TRUE(v->panAdd[static_cast<size_t>(egg2)]);
    Add("Egg");
    EXPECT_TRUE(Logged(mark, "Already add Egg to frypan"));
    EXPECT_EQ(v->addCount, 2);
    // With both eggs already in, these five complete the seven ingredients of the egg wrap. The
    // flour refused next must leave no trace, or the mix would no longer match.
    for (const auto* w : {"Oil", "Sauce", "Noodle", "BeanSprout", "PadthaiIngre"}) Add(w);
    mark = d.LogMark();
    Add("Flour");
    EXPECT_TRUE(Logged(mark, "Can't add sauce and flour together!"));
    EXPECT_FALSE(v->Has("Flour"));
    Stir();
    EXPECT_EQ(Code(), "PadThaiEggWrap|Raw");
    Empty();
    // The other way round, and an unmatched flour mix that wins the roll.
    Add("Oil");
    Add("Flour");
    mark = d.LogMark();
    Add("Sauce");
    EXPECT_TRUE(Logged(mark, "Can't add sauce and flour together!"));
    EXPECT_FALSE(v->Has("Sauce"));
    // Has to be set before Stir, since the code read right after the last tap already holds the
    // result of the roll.
    eng::Random::SetSource([] { return 5u; });
    Stir();
    EXPECT_EQ(Code(), "FriedSpecial|Raw");
    EXPECT_EQ(v->panDone->sprite, static_cast<PadThaiPan*>(v)->friedSetter[0]);
    ASSERT_TRUE(d.RunUntil([&] { return Code() != "FriedSpecial|Raw"; }, 3));
    EXPECT_EQ(Code(), "Special|Done");
    // In these picture names the first number is the dish and the second its state: menu_7_0 is
    // the lucky dish done, and menu_6_1 further down is the failed dish burnt.
    EXPECT_EQ(v->panDone->sprite, eng::Resources::LoadSprite("PadThai/Menu/menu_7_0"));
    Empty();
    // A sauce mix that loses the roll: its family's word while raw, the failed dish after.
    for (const auto* w : {"Oil", "Sauce", "Egg"}) Add(w);
    eng::Random::SetSource([] { return 6u; });
    Stir();
    EXPECT_EQ(Code(), "PadThaiMuor|Raw");
    ASSERT_TRUE(d.RunUntil([&] { return Code() != "PadThaiMuor|Raw"; }, 3));
    EXPECT_EQ(Code(), "Muor|Done");
    ASSERT_TRUE(d.RunUntil([&] { return Code() != "Muor|Done"; }, 12));
    EXPECT_EQ(Code(), "Muor|Burnt");
    EXPECT_EQ(v->panDone->sprite, eng::Resources::LoadSprite("PadThai/Menu/menu_6_1"));
}

TEST_F(WokVesselTest, CooksInASecondBurnsTenSecondsLaterAndFreezes) {
    struct Case {
        int stall;
        bool fry;  // "Fry1" at the fifth tap
    };
    for (const Case& c : std::vector<Case>{{0, false}, {1, true}, {2, true}, {3, true}}) {
        const Stall& s = AllStalls()[static_cast<size_t>(c.stall)];
        SCOPED_TRACE(s.def->folder);
        OpenAll(s);
        GlobalSettings::isPause = false;
        gc->noBurn = false;
        const std::string word = s.rules->menus[0];
        // Drains the sounds heard so far, so the counts below cover this dish only.
        d.TakeSounds();
        AddAll(s.rules->recipes[0]);
        Stir();
        const float t0 = eng::Time::time();
        EXPECT_EQ(Code(), word + "|Raw");
        EXPECT_FALSE(v->selfTimer->stop);
        ASSERT_TRUE(d.RunUntil([&] { return Code() != word + "|Raw"; }, 3));
        // Time moves in frames of 1/64 s, so the change can be seen a little off the exact second;
        // one and a half frames are allowed.
        EXPECT_NEAR(eng::Time::time() - t0, 1.0f, 1.5f / 64);
        EXPECT_EQ(Code(), word + "|Done");
        d.Frame();
        const std::vector<std::string> played = d.TakeSounds();
        EXPECT_EQ(CountSound(played, "Fry1"), c.fry ? 1 : 0);
        EXPECT_EQ(CountSound(played, "Done"), 1);
        EXPECT_EQ(v->panDone->sprite, eng::Resources::LoadSprite(s.rules->menuPath + "0_0"));
        ASSERT_TRUE(d.RunUntil([&] { return Code() != word + "|Done"; }, 12));
        // Still measured from the last tap: 1 s of cooking plus 10 s until it burns makes 11 s.
        // Two countdowns in a row, each ending on a frame, get a wider tolerance.
        EXPECT_NEAR(eng::Time::time() - t0, 11.0f, 2.5f / 64);
        EXPECT_EQ(Code(), word + "|Burnt");
        d.Frame();
        // The earlier TakeSounds already removed "Fry1" and "Done", so this reads only what was
        // played since then.
        EXPECT_EQ(CountSound(d.TakeSounds(), "Fry3"), 1);
        EXPECT_TRUE(v->selfTimer->stop);
        Empty();
        // A frozen vessel keeps its dish done.
        v->SetFreeze();
        AddAll(s.rules->recipes[0]);
        Stir();
        // Well past the 11 s at which an unfrozen dish burns, so a dish still done shows that the
        // freeze holds.
        d.Seconds(20);
        EXPECT_EQ(Code(), word + "|Done");
    }
}

TEST_F(WokVesselTest, RawFramesFollowTheCookingTime) {
    struct Case {
        int stall;
        std::vector<int> frames;
    };
    for (const Case& c : std::vector<Case>{{0, {0, 1, 2, 3}}, {1, {0, 1, 2}}}) {
        const Stall& s = AllStalls()[static_cast<size_t>(c.stall)];
        OpenAll(s);
        AddAll(s.rules->recipes[0]);
        Stir();
        // The pad thai pan takes the raw frames of this dish from its own padThaiSetter, while
        // stall 0 uses the common setterSprite.
        const std::vector<eng::SpritePtr> frames =
            c.stall == 0 ? v->setterSprite : static_cast<PadThaiPan*>(v)->padThaiSetter;
        std::vector<int> seen;
        while (v->state == VesselState::Raw) {
            const auto it = std::find(frames.begin(), frames.end(), v->panDone->sprite);
            // A sprite outside the list is recorded as -1, so an unexpected picture fails the
            // comparison instead of going unnoticed.
            const int f = it == frames.end() ? -1 : static_cast<int>(it - frames.begin());
            // Runs of the same frame are stored once: 0, 0, 1, 1, 2 becomes 0, 1, 2. The order is
            // checked, not how long each frame lasts.
            if (seen.empty() || seen.back() != f) seen.push_back(f);
            d.Frame();
        }
        EXPECT_EQ(seen, c.frames) << s.def->folder;
    }
}

TEST_F(WokVesselTest, APressBecomesADragPastHalfAUnitAndALostPressNeverLifts) {
    OpenAll(AllStalls()[2]);
    const Vec2 at = VesselAt();
    // Nothing in it: nothing to pick.
    size_t mark = d.LogMark();
    d.PressAt(at);
    d.Frame();
    EXPECT_TRUE(Logged(mark, "Has nothing to pick"));
    d.Release();
    d.Frames(2);
    Add("baseoil");
    d.Seconds(0.5f);  // the add animation
    d.PressAt(at);
    d.Frame();
    // Exactly half a unit is not yet a drag; the next move, to 0.52, crosses the threshold and
    // lifts the vessel.
    d.MoveTo(at + Vec2{0.5f, 0});
    d.Frames(2);
    EXPECT_FALSE(gc->objPicking);
    d.MoveTo(at + Vec2{0.52f, 0});
    d.Frames(2);
    ASSERT_EQ(gc->objPicking.get(), v->frypan);
    EXPECT_FLOAT_EQ(v->frypan->transform().localScale().x, 0.7f);
    // There is nothing to take the vessel here, so on release it must return home at full scale
    // with its contents intact.
    d.MoveTo(at + Vec2{0, 3.5f});  // over nothing
    d.Frame();
    d.Release();
    d.Frames(3);
    EXPECT_FALSE(gc->objPicking);
    EXPECT_FLOAT_EQ(v->frypan->transform().localScale().x, 1.0f);
    EXPECT_NEAR(v->frypan->transform().position().x, at.x, 1e-4f);
    EXPECT_TRUE(v->Has("baseoil"));
    // A press that ends off the vessel after less than half a unit, then the pointer goes on to
    // tap a button: the vessel is never lifted.
    d.TakeSounds();
    d.PressAt(at + Vec2{1.2f, 0});
    d.Frame();
    EXPECT_TRUE(v->drag.armed);
    // Only 0.4 units from the press at 1.2, so below the threshold. The button tapped next lies
    // farther away, and a press still remembered would then turn into a drag.
    d.MoveTo(at + Vec2{1.6f, 0});
    d.Frame();
    d.Release();
    d.Frames(2);
    d.TapAt(wokscene::ButtonPos(*def, 2));
    d.Frames(3);
    EXPECT_FALSE(gc->objPicking);
    // Position alone could miss a vessel that was lifted and has already come home; the pick sound
    // would give it away.
    EXPECT_EQ(CountSound(d.TakeSounds(), "Pick"), 0);
    EXPECT_NEAR(v->frypan->transform().position().x, at.x, 1e-4f);
    EXPECT_TRUE(v->Has("rice"));
}

TEST_F(WokVesselTest, CustomersTakeNoVesselCodeForTheWildOrSpecialDish) {
    for (const Stall& s : AllStalls()) {
        OpenAll(s);
        std::vector<std::string> words = s.rules->menus;
        for (const auto* w : {"Muor", "Special", "PadThaiMuor", "PadThaiSpecial", "FriedMuor", "FriedSpecial"}) words.push_back(w);
        for (const auto& w : words)
            for (VesselState st : {VesselState::Raw, VesselState::Done, VesselState::Burnt}) {
                // These codes have no "Dish" in front. If "Muor|Done" counted as the wild dish, a
                // customer could be served straight from the vessel.
                const std::string code = ItemCode::Vessel(w, st);
                EXPECT_FALSE(gc->ContainsWild(code)) << code;
                EXPECT_FALSE(gc->ContainsSpecial(code)) << code;
            }
        EXPECT_FALSE(gc->ContainsWild(s.rules->emptyCode) || gc->ContainsSpecial(s.rules->emptyCode));
        // Plated, the failed and the lucky dish are what the customers take them for.
        const bool basil = IsBasil(*s.def);
        // The basil plate names its dish after the rice and carries no state, so its failed dish
        // reads "Dish|Rice|Muor" where the other stalls have "Dish|Muor|Done".
        EXPECT_TRUE(gc->ContainsWild(basil ? "Dish|Rice|Muor" : "Dish|Muor|Done"));
        EXPECT_TRUE(gc->ContainsSpecial(basil ? "Dish|Rice|Special" : "Dish|Special|Done"));
        for (const MenuDef& m : s.def->menus) EXPECT_FALSE(gc->ContainsWild(m.code) || gc->ContainsSpecial(m.code)) << m.code;
    }
}

TEST_F(WokVesselTest, BasilPictureNumbers) {
    OpenAll(AllStalls()[3]);
    auto* pan = static_cast<BasilPan*>(v);
    EXPECT_EQ(pan->GetMenuID("Muor"), 7);
    EXPECT_EQ(pan->GetMenuID("Special"), 8);
    EXPECT_EQ(pan->GetMenuID("ChilkenBasil"), 4);
    EXPECT_EQ(pan->GetMenuID("SquidBasil"), 0);
    // "Basil" is part of other dish names such as "SquidBasil", so -1 shows that the lookup
    // compares whole words.
    EXPECT_EQ(pan->GetMenuID("Basil"), -1);
}

// The steam of a cooking vessel rises a little and fades below the counters at the top.
TEST_F(WokVesselTest, SteamStaysBelowTheHud) {
    for (const Stall& s : AllStalls()) {
        SCOPED_TRACE(s.def->folder);
        OpenSetUp(s, 0);
        ASSERT_TRUE(v->smoke);
        eng::GameObject* counters = d.Find("StallHud/Display/CounterBack");
        ASSERT_TRUE(counters);
        const float hudBottom = eng::RectOf(counters)->screenRect().y;
        v->smoke->Play();
        float highest = 0;
        // 240 frames of 1/64 s are 3.75 s of steam, with every live particle measured on each
        // frame.
        for (int f = 0; f < 240; ++f) {
            d.Frame();
            for (const eng::Particle& p : v->smoke->particles()) {
                const eng::Vec3 w = v->smoke->WorldPosition(p);
                // A particle's position is its centre, so half its size is added to measure its
                // upper edge.
                const float top = eng::Camera::main()->WorldToScreenPoint({w.x, w.y + p.size * 0.5f, w.z}).y;
                highest = std::max(highest, top);
            }
        }
        // Without any particle, highest would stay 0 and the check against the counters would pass
        // without having tested anything.
        EXPECT_GT(highest, 0);
        EXPECT_LT(highest, hudBottom);
        v->smoke->Stop();
    }
}

// Neighbouring ingredient names read apart: the window keeps a picture's word within 92% of
// its width, and what is left of the step between two buttons is a clear gap on the screen.
TEST_F(WokVesselTest, IngredientNamesKeepAGapToTheirNeighbours) {
    constexpr float kWordPart = 0.92f, kGap = 16;
    for (const char* lang : {"TH", "EN"}) {
        for (const Stall& s : AllStalls()) {
            SCOPED_TRACE(std::string(lang) + " " + s.def->folder);
            // The language is set before the scene opens, so the button pictures are those of the
            // language under test.
            GlobalSettings::SetLang(lang);
            OpenAll(s);
            std::vector<eng::Rect> words;
            for (int i = 0; i < v->ingredientGroup->childCount(); ++i) {
                auto* sr = v->ingredientGroup->GetChild(i)->gameObject()->GetComponent<eng::SpriteRenderer>();
                ASSERT_TRUE(sr && sr->sprite);
                const eng::Vec2 size = sr->DrawSize();
                const eng::Vec3 k = sr->transform().lossyScale(), at = sr->transform().position();
                const eng::Rect w{at.x - size.x * std::abs(k.x) / 2, at.y - size.y * std::abs(k.y) / 2, size.x * std::abs(k.x),
                                  size.y * std::abs(k.y)};
                // The word is taken as centred, with 4% of the width left free on either side: a
                // picture 2 units wide counts from 0.08 to 1.92.
                const eng::Vec3 a = eng::Camera::main()->WorldToScreenPoint({w.x + w.w * (1 - kWordPart) / 2, w.y, 0});
                const eng::Vec3 b = eng::Camera::main()->WorldToScreenPoint({w.x + w.w * (1 + kWordPart) / 2, w.y + w.h, 0});
                words.push_back({a.x, a.y, b.x - a.x, b.y - a.y});
            }
            for (size_t i = 0; i < words.size(); ++i)
                for (size_t j = i + 1; j < words.size(); ++j) {
                    if (std::abs(words[i].y - words[j].y) > 1) continue;  // another row
                    // Works whichever word is on the left, as the wrong way round is negative.
                    // Words at 0 to 100 and 120 to 200 give 20 and -200, so the gap is 20;
                    // overlapping words give two negative values and fail.
                    const float gap = std::max(words[j].x - (words[i].x + words[i].w), words[i].x - (words[j].x + words[j].w));
                    EXPECT_GE(gap, kGap) << s.def->ingredients[i].en << " and " << s.def->ingredients[j].en;
                }
        }
    }
}

}  // namespace
}  // namespace wok

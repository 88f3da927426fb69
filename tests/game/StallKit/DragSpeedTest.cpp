// The one drag rule, on every kind of station of the real stalls: a press, a move past the
// threshold and a lift over a target land the drop whether the finger took 0.15 s with three
// motion events or 1 s with thirty; a press that never moves carries nothing away; a lift off
// every target sends the item home; a press and release within one frame is a tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/StallDef.h"
#include "scenes/parts/KanomjeenStall.h"
#include "scenes/parts/NoodleStall.h"
#include "scenes/parts/OmletStall.h"
#include "scenes/parts/PorridgeStall.h"
#include "scenes/parts/RadnaStall.h"
#include "scenes/parts/SomtumStall.h"
#include "scenes/parts/WokStall.h"
#include "tests/game/StallKit/StallKit.h"

// Drives real stall scenes with simulated touches. A table of stations says which scene to
// register, how to fill it and where to press, and Cases pairs each station with three finger
// speeds, so every test runs once per pair. A test starts with Ready, which opens the stall, fills
// the station and records the pressed listener's position and text. The test then moves the finger
// and judges the outcome by the log, by what gc holds and by comparing the listener with that
// record.
void RegisterScene_GameKanomjeen();
void RegisterScene_GamePorridge();
void RegisterScene_GameNoodle();
void RegisterScene_GameRadna();
void RegisterScene_GameOmlet();
void RegisterScene_GameSomtum();
void RegisterScene_GameTomYum();
void RegisterScene_GameBasil();

namespace {

using eng::Vec2;

// A station holding something to carry: its stall at stage 9, the presses and drags that fill
// it, and where it is pressed.
struct Station {
    const char* name;
    const StallDef& (*def)();
    void (*registerScenes)();
    // Takes the driver as an argument because the table is built before a test's driver exists. A
    // station with nothing to prepare gives an empty function, not a null one, since Ready calls
    // it unconditionally.
    std::function<void(eng::TestDriver&)> fill;
    std::function<Vec2()> at;
    std::function<Vec2()> bin;
};

void Taps(eng::TestDriver& d, std::vector<Vec2> points) {
    for (Vec2 p : points) {
        d.TapAt(p);
        d.Seconds(0.3f);
    }
    d.Seconds(1);  // past the additions' animations
}

const std::vector<Station>& Stations() {
    static const std::vector<Station> all = {
            {"Wok", TomYumDef, RegisterScene_GameTomYum,
             [](eng::TestDriver& d) { Taps(d, {wokscene::ButtonPos(TomYumDef(), 0), wokscene::ButtonPos(TomYumDef(), 1)}); },
             [] { return wokscene::kVesselPos; }, [] { return wokscene::kBinPos; }},
            {"RiceSource", BasilDef, RegisterScene_GameBasil, [](eng::TestDriver&) {}, [] { return wokscene::kRicePos; },
             [] { return wokscene::kBinPos; }},
            {"Mortar", SomtumDef, RegisterScene_GameSomtum,
             [](eng::TestDriver& d) { Taps(d, {somtumscene::IngredientPos(6)}); }, [] { return somtumscene::kMortarPos; },
             [] { return somtumscene::kBinPos; }},
            {"GrillSlot", SomtumDef, RegisterScene_GameSomtum,
             [](eng::TestDriver& d) { Taps(d, {somtumscene::TrayPos(0)}); }, [] { return somtumscene::SlotPos(0); },
             [] { return somtumscene::kBinPos; }},
            {"RadnaBowl", RadnaDef, RegisterScene_GameRadna, [](eng::TestDriver& d) { Taps(d, {radnascene::IngredientPos(0)}); },
             [] { return radnascene::kBowlPos; }, [] { return radnascene::kBinPos; }},
            {"OmletBowl", OmletDef, RegisterScene_GameOmlet, [](eng::TestDriver& d) { Taps(d, {omletscene::IngredientPos(0)}); },
             [] { return omletscene::kBowlPos; }, [] { return omletscene::kBinPos; }},
            {"SideSource", OmletDef, RegisterScene_GameOmlet, [](eng::TestDriver&) {}, [] { return omletscene::SidePos(1); },
             [] { return omletscene::kBinPos; }},
            {"Pan", OmletDef, RegisterScene_GameOmlet,
             [](eng::TestDriver& d) {
                 // What the pan holds comes by a drag from SidePos(1), the point the SideSource
                 // row presses. The second after it lets that drop finish before Ready records the
                 // station.
                 d.DragWorld(omletscene::SidePos(1), omletscene::PanPos(0), 8);
                 d.Seconds(1);
             },
             [] { return omletscene::PanPos(0); }, [] { return omletscene::kBinPos; }},
            {"RiceBasket", SomtumDef, RegisterScene_GameSomtum,
             [](eng::TestDriver& d) {
                 d.TapAt(somtumscene::kPotPos);
                 d.Seconds(6);
             },
             [] { return somtumscene::kBasketsPos; }, [] { return somtumscene::kBinPos; }},
            {"NoodleBowl", NoodleDef, RegisterScene_GameNoodle,
             [](eng::TestDriver& d) {
                 using noodlescene::IngredientPos;
                 const Vec2 pot = noodlescene::kPotPos;
                 // Eight taps with 0.3 s after each, plus the closing second in Taps, take at
                 // least 3.4 s before the two seconds below begin. The Basket row stops after two
                 // ingredients and presses the pot itself.
                 Taps(d, {IngredientPos(0), IngredientPos(4), IngredientPos(6), pot, pot, pot, pot, pot});
                 d.Seconds(2);  // the basket pours into the bowl
             },
             [] { return noodlescene::kBowlPos; }, [] { return noodlescene::kBinPos; }},
            {"Basket", NoodleDef, RegisterScene_GameNoodle,
             [](eng::TestDriver& d) { Taps(d, {noodlescene::IngredientPos(0), noodlescene::IngredientPos(4)}); },
             [] { return noodlescene::kPotPos; }, [] { return noodlescene::kBinPos; }},
            {"Tray", PorridgeDef, RegisterScene_GamePorridge, [](eng::TestDriver&) {}, [] { return porridgescene::TrayPos(0); },
             [] { return porridgescene::kBinPos; }},
            {"Cup", PorridgeDef, RegisterScene_GamePorridge,
             [](eng::TestDriver& d) {
                 d.DragWorld(porridgescene::TrayPos(0), porridgescene::CupPos(0), 8);
                 d.Seconds(1);
             },
             [] { return porridgescene::CupPos(0); }, [] { return porridgescene::kBinPos; }},
            {"Plate", KanomjeenDef, RegisterScene_GameKanomjeen, [](eng::TestDriver& d) { Taps(d, {kanomjeenscene::ShelfPos(7)}); },
             [] { return kanomjeenscene::PlatePos(0); }, [] { return kanomjeenscene::kBinPos; }},
    };
    return all;
}

struct Speed {
    const char* name;
    float seconds;
    int events;
};
// Jump sends a single event, so the finger covers the whole way in one step and lifts in that same
// frame. The threshold is then crossed with no further motion to follow it.
const Speed kSpeeds[] = {{"Slow", 1.0f, 30}, {"Flick", 0.15f, 3}, {"Jump", 0.05f, 1}};

struct Case {
    Station station;
    Speed speed;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.station.name << " at " << c.speed.name; }

// Fourteen stations at three speeds give 42 cases, and each of the four tests runs on all of them.
std::vector<Case> Cases() {
    std::vector<Case> out;
    for (const Station& s : Stations())
        for (const Speed& v : kSpeeds) out.push_back({s, v});
    return out;
}

class DragSpeedTest : public stallkit::StallTest, public ::testing::WithParamInterface<Case> {
public:
    const Station& S() const { return GetParam().station; }
    // The stall playing, customers frozen, the station filled; the listener pressed at its point.
    void Ready() {
        const Station& s = S();
        s.registerScenes();
        OpenPlaying(s.def(), 9);
        if (GameCustomer* c = GameCustomer::instance.get()) c->SetFreeze();
        s.fill(d);
        // The listener is found through the collider under the very point the tests press. With no
        // collider there, or one without a listener, item is null and the assertion ends Ready.
        item = nullptr;
        if (eng::Collider2D* c = eng::Physics2D::ColliderAt(s.at())) item = c->GetComponent<InteractListener>();
        ASSERT_TRUE(item) << "nothing to press at the station";
        ASSERT_TRUE(gc->CheckPickable());
        // Recorded after the fill, so AtHome compares with the filled station and not with the
        // empty one.
        home = item->transform().position();
        code = item->selfText;
    }
    // A person's drag: held a frame where it presses, then `events` motion events spread evenly
    // over `seconds`, the finger lifted with the last one. What it carried, or nullptr.
    InteractListener* PersonDrag(Vec2 to) {
        const Speed& speed = GetParam().speed;
        const Vec2 from = S().at();
        InteractListener* carried = nullptr;
        d.PressAt(from);
        d.Frame();
        // Rounded to the nearest frame and never below one. With frames of 1/60 s, 0.15 s makes 9
        // frames and 0.05 s makes 3.
        const int frames = std::max(1, static_cast<int>(speed.seconds / d.frameTime + 0.5f));
        int sent = 0;
        for (int f = 1; f <= frames; ++f) {
            // Integer division spreads the events: 3 over 9 frames come due at frames 3, 6 and 9.
            // With fewer frames than events, due grows by more than one and a single move stands
            // for several. At the last frame due equals events, so t is 1 and the finger lifts
            // exactly at the end point.
            const int due = speed.events * f / frames;
            if (due > sent) {
                sent = due;
                const float t = static_cast<float>(sent) / static_cast<float>(speed.events);
                d.MoveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            }
            if (f == frames) d.Release();
            d.Frame();
            // The first object seen is kept, because after the drop gc holds nothing that could be
            // returned.
            if (!carried) carried = gc->objPicking.get();
        }
        d.Frames(3);
        return carried;
    }
    // A point a drop can land on that no target covers.
    static Vec2 NoTarget() {
        // Goes row by row from the top left in half units, y from 4.5 down to -4, and takes the
        // first free point. Colliders without a listener do not count. It reads the live scene, so
        // the stall must be open and the item still at rest.
        for (float y = 4.5f; y > -4.5f; y -= 0.5f)
            for (float x = -8; x <= 8; x += 0.5f) {
                bool free = true;
                for (eng::Collider2D* c : eng::Collider2D::All())
                    if (c->usable() && c->OverlapPoint({x, y}) && c->GetComponent<InteractListener>()) free = false;
                if (free) return {x, y};
            }
        ADD_FAILURE() << "no free point";
        return {};
    }
    // Nothing carried, the station as it was and what was carried back in its place.
    bool AtHome(InteractListener* carried) const {
        // What was carried is measured against its own originPos and not against home, as it may
        // be another object than the pressed item.
        return gc->CheckPickable() && item->selfText == code && eng::Vec3::Distance(item->transform().position(), home) < 1e-4f &&
               (!carried || eng::Vec3::Distance(carried->transform().position(), carried->originPos) < 1e-4f);
    }

    InteractListener* item = nullptr;
    eng::Vec3 home;
    std::string code;
};

TEST_P(DragSpeedTest, ADragAtAnySpeedLandsOnTheTarget) {
    Ready();
    // Marked after Ready, so nothing logged while filling the station can count as the drop.
    const size_t mark = d.LogMark();
    EXPECT_TRUE(PersonDrag(S().bin()));
    const auto log = d.LogSince(mark);
    EXPECT_NE(std::find(log.begin(), log.end(), "Dispose!"), log.end());
    EXPECT_TRUE(gc->CheckPickable());
}

TEST_P(DragSpeedTest, ALiftOffEveryTargetSendsTheItemHome) {
    Ready();
    const size_t mark = d.LogMark();
    InteractListener* carried = PersonDrag(NoTarget());
    // Had nothing been picked up, the item would be at home anyway and the next check would prove
    // nothing.
    EXPECT_TRUE(carried);
    EXPECT_TRUE(AtHome(carried));
    const auto log = d.LogSince(mark);
    EXPECT_EQ(std::find(log.begin(), log.end(), "Dispose!"), log.end());
}

TEST_P(DragSpeedTest, APressThatNeverMovesCarriesNothingAway) {
    Ready();
    d.PressAt(S().at());
    d.Seconds(1);
    d.Release();
    d.Frames(3);
    EXPECT_TRUE(AtHome(nullptr));
    // Nothing lifts it later with no finger down.
    d.MoveTo(S().bin());
    d.Frames(5);
    EXPECT_TRUE(AtHome(nullptr));
}

TEST_P(DragSpeedTest, APressAndReleaseWithinOneFrameIsATap) {
    Ready();
    int taps = 0;
    // The station's own action is copied before it is replaced and called from the wrapper, so a
    // counted tap still has its usual effect.
    const InteractListener::ActionCallback was = item->onTap;
    item->onTap = [&taps, was](InteractListener* l) {
        ++taps;
        if (was) was(l);
    };
    d.TapAt(S().at());
    d.Frames(3);
    // The plain tap sets the measure: a station that answers it once must reach 2 after the quick
    // one, and a station that does not answer must stay at 0.
    const int framedTaps = taps;
    d.PressAt(S().at());
    d.Release();
    d.Frames(3);
    EXPECT_EQ(taps, 2 * framedTaps);
    EXPECT_TRUE(gc->CheckPickable());
    EXPECT_LT(eng::Vec3::Distance(item->transform().position(), home), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(EveryStationKind, DragSpeedTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // Gives names such as WokSlow; GoogleTest needs them unique and
                             // without spaces.
                             return std::string(info.param.station.name) + info.param.speed.name;
                         });

}  // namespace

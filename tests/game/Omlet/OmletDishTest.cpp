// The layered plates: the filling rules as a table, then on the play scene the plate built from
// the rice, a done pan and the shrimp paste, refusals sending the carried item home, and a
// blocked plate.
#include <gtest/gtest.h>

#include "OmletFixture.h"
#include "game/Utility/TimehandlerUI.h"

namespace {

using namespace om;

// Each row calls AddLayer on its own, with no scene. The order rules run one way: rice may go
// under a WaterEgg already on the plate, but a WaterEgg is refused once rice is there, and a
// FriedEgg is refused until rice is there.
TEST(OmletDishRules, EachLayerIsFilledOnceInItsOrder) {
    struct Case {
        // Plate text is "Dish|rice|egg|paste", with "-" for a layer not yet filled.
        const char* plate;
        const char* carried;
        // The result drops the leading "Dish|": "Dish|Rice|-|-" with "PennataEgg|Done" gives
        // "Rice|PennataEgg|-" and layer 1.
        const char* text;  // the new plate text, "" when refused
        // 0 for rice, 1 for egg, 2 for paste, and -1 together with an empty text on refusal.
        int layer;
        const char* log;  // the refusal's line
    };
    const std::vector<Case> cases = {
        {"Dish|-|-|-", "Rice", "Rice|-|-", 0, ""},
        {"Dish|-|WaterEgg|-", "Rice", "Rice|WaterEgg|-", 0, ""},
        {"Dish|Rice|-|-", "Rice", "", -1, "Already has rice"},
        {"Dish|Rice|-|-", "PennataEgg|Done", "Rice|PennataEgg|-", 1, ""},
        {"Dish|Rice|-|Sauce", "EggFail|Done", "Rice|EggFail|Sauce", 1, ""},
        {"Dish|-|-|-", "FriedEgg|Done", "", -1, "Can't put FriedEgg without rice"},
        {"Dish|-|-|-", "WaterEgg|Done", "-|WaterEgg|-", 1, ""},
        {"Dish|Rice|-|-", "WaterEgg|Done", "", -1, "Can't put WaterEgg on dish with rice"},
        {"Dish|Rice|NormalEgg|-", "MixEgg|Done", "", -1, "Already has egg!"},
        {"Dish|-|-|-", "Paste|Sauce", "-|-|Sauce", 2, ""},
        {"Dish|Rice|StirEgg|-", "Paste|ShrimpPaste", "Rice|StirEgg|ShrimpPaste", 2, ""},
        {"Dish|-|-|Sauce", "Paste|ShrimpPaste", "", -1, "Already has Paste"},
        {"Dish|Rice|-|-", "PennataEgg|Raw", "", -1, ""},
        {"Dish|Rice|-|-", "Oil|Set", "", -1, ""},
        {"Dish|Rice|-|-", "Setter|Oil", "", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.plate) + " + " + c.carried);
        eng::TestDriver d;
        const size_t mark = d.LogMark();
        const OmletDish::Layered r = OmletDish::AddLayer(c.plate, c.carried);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.layer, c.layer);
        const auto lines = d.LogSince(mark);
        // A row without a line demands silence, so both accepted items and items that are no layer
        // at all, such as a raw egg or a frying base, must log nothing.
        if (*c.log) EXPECT_NE(std::find(lines.begin(), lines.end(), c.log), lines.end());
        else EXPECT_TRUE(lines.empty());
    }
}

struct OmletDishTest : OmletTest {
    // The plate's children stand in layer order, so the layer index is also the child index; the
    // result is null while the layer shows no sprite.
    eng::SpritePtr Layer(int plate, int layer) const {
        return Plate(plate)->transform().GetChild(layer)->gameObject()->GetComponent<eng::SpriteRenderer>()->sprite;
    }
    // A done pan with the mix of these ingredients, on pan 0.
    void Fry(const std::vector<int>& taps, const std::string& base) {
        // The base has to be in the pan before the bowl is brought to it; source 1 is the oil,
        // source 2 the other base.
        d.DragWorld(SidePos(base == "Oil" ? 1 : 2), PanPos(0), 8);
        d.Seconds(0.7f);
        AddAll(taps);
        // The egg alone is a FriedEgg without beating, and a third beat would turn it back into an
        // undecided bowl. A mix is decided only at the fifth beat.
        if (taps.size() > 1) Beat(5);
        d.Seconds(0.3f);
        d.DragWorld(kBowlPos, PanPos(0), 8);
        ASSERT_TRUE(d.RunUntil([&] { return ItemCode::Parse(PanCode(0)).State() == VesselState::Done; }, 8));
    }
};

TEST_F(OmletDishTest, APlateIsBuiltLayerByLayer) {
    OpenPlaying(5);
    d.DragWorld(SidePos(0), PlatePos(0), 8);
    d.Frame();
    EXPECT_EQ(Plate(0)->selfText, "Dish|Rice|-|-");
    ASSERT_TRUE(Layer(0, 0));
    EXPECT_EQ(Layer(0, 0)->path, "Omlet/Dish0/Rice");
    Fry({0, 3, 16}, "Oil");
    d.DragWorld(PanPos(0), PlatePos(0), 8);
    d.Frame();
    EXPECT_EQ(Plate(0)->selfText, "Dish|Rice|PennataEgg|-");
    EXPECT_EQ(Layer(0, 1)->path, "Omlet/Dish1/PennataEgg");
    // Putting the egg on the plate empties the pan, so it can take a new base.
    EXPECT_EQ(ItemCode::Parse(PanCode(0)).State(), VesselState::Empty);
    d.DragWorld(SidePos(4), PlatePos(0), 8);
    d.Frame();
    EXPECT_EQ(Plate(0)->selfText, "Dish|Rice|PennataEgg|ShrimpPaste");
    EXPECT_EQ(Layer(0, 2)->path, "Omlet/Dish2/ShrimpPaste");
    // The sources are endless and back in their places.
    for (int k : {0, 4}) {
        const eng::Vec3 at = ctrl->omletPickable->pickableGroup->GetChild(k)->position();
        EXPECT_NEAR(at.x, SidePos(k).x, 1e-4f);
        EXPECT_NEAR(at.y, SidePos(k).y, 1e-4f);
    }
    // Served, the plate is empty again.
    Plate(0)->onPlace(Plate(0));
    // The callback is called directly here, in place of a delivery to a customer.
    EXPECT_EQ(Plate(0)->selfText, "Dish|-|-|-");
    EXPECT_FALSE(Layer(0, 0));
}

// Plate 1 has no rice, so the fried egg is refused there: the plate stays empty, the pan keeps its
// done egg, nothing remains in hand and the pan's timer runs on.
TEST_F(OmletDishTest, ARefusedPanGoesHomeStillCooking) {
    OpenPlaying(5);
    Fry({0}, "Oil");
    const size_t mark = d.LogMark();
    d.DragWorld(PanPos(0), PlatePos(1), 8);
    d.Frame();
    EXPECT_TRUE(Logged("Can't put FriedEgg without rice", mark));
    EXPECT_EQ(Plate(1)->selfText, "Dish|-|-|-");
    EXPECT_EQ(ItemCode::Parse(PanCode(0)).State(), VesselState::Done);
    EXPECT_FALSE(gc->objPicking);
    EXPECT_FALSE(Pan(0)->selfTimer->stop);
}

TEST_F(OmletDishTest, ABlockedPlateIsNotLifted) {
    OpenPlaying(5);
    d.DragWorld(SidePos(3), PlatePos(2), 8);
    d.Frame();
    // The plate must hold something first, or an unchanged text after the drag to the bin would
    // prove nothing.
    ASSERT_EQ(Plate(2)->selfText, "Dish|-|-|Sauce");
    ctrl->omletDish->SetBlockDrag(true);
    const size_t mark = d.LogMark();
    d.DragWorld(PlatePos(2), kBinPos, 8);
    d.Frame();
    EXPECT_EQ(Plate(2)->selfText, "Dish|-|-|Sauce");
    // The blocked drag ends before the check for an empty plate, so it logs nothing of the kind;
    // the same drag from empty plate 0, once unblocked, does reach that check.
    EXPECT_FALSE(Logged("Nothing to pick on dish", mark));
    ctrl->omletDish->SetBlockDrag(false);
    d.DragWorld(PlatePos(0), kBinPos, 8);
    EXPECT_TRUE(Logged("Nothing to pick on dish", mark));
}

}  // namespace

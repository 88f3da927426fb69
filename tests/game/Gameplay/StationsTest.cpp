// The shared station pieces on the fixture stall: a plate of a plate row takes the vessel's
// code and empties the vessel, refuses what it does not accept, and is cleared by the bin; an
// endless source gives its item and keeps it; the tap feedback runs once per key.
#include "game/Gameplay/Stations.h"

#include <gtest/gtest.h>

#include "tests/game/Gameplay/StallFixture.h"

using namespace stall_fixture;

namespace {

// Places for the two objects that SetUp adds to the stall's own.
const eng::Vec2 kRowPlatePos{0, -1};
const eng::Vec2 kSidePos{-5, -1};

struct StationsTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(OpenStall(d));
        SetUpStage();
        auto* plateGo = eng::GameObject::Create("RowPlate");
        plateGo->transform().SetLocalPosition({kRowPlatePos.x, kRowPlatePos.y, 0});
        plate = AddListener(plateGo, "");
        // Decides by the vessel's code: "Egg|Done" is taken, and a raw "Egg" is refused.
        row.accepts = [](const std::string& code) { return code.ends_with("|Done"); };
        // Records each change of the plate's content: the code when something is put on it, and an
        // empty string when it is cleared. The callbacks are set before Bind connects the row to
        // the plate.
        row.shown = [this](InteractListener*, const std::string& code) { shown.push_back(code); };
        row.Bind(plate);
        auto* sideGo = eng::GameObject::Create("Side");
        sideGo->transform().SetLocalPosition({kSidePos.x, kSidePos.y, 0});
        side = AddListener(sideGo, "Setter|Oil");
        station::BindEndlessSource(side);
        d.Frame();
    }
    void TearDown() override { GlobalSettings::isPause = false; }
    InteractListener* L(const char* path) { return d.Find(path)->GetComponent<InteractListener>(); }

    eng::TestDriver d;
    station::PlateRow row;
    InteractListener* plate = nullptr;
    InteractListener* side = nullptr;
    std::vector<std::string> shown;
};

// The first tap on the source puts an egg in the vessel, and the tap on the vessel finishes it.
// The plate then joins its own "Dish" and the vessel's code into "Dish|Egg|Done", and the vessel
// is empty again.
TEST_F(StationsTest, ARowPlateTakesADoneVesselAndTheBinClearsIt) {
    d.TapAt(kSourcePos);
    d.DragWorld(kVesselPos, kRowPlatePos);  // raw: the vessel does not lift
    d.Frame();
    EXPECT_EQ(plate->selfText, "Dish");
    d.TapAt(kVesselPos);
    d.DragWorld(kVesselPos, kRowPlatePos);
    d.Frames(2);
    EXPECT_EQ(plate->selfText, "Dish|Egg|Done");
    EXPECT_EQ(L("Vessel")->selfText, "Empty");
    EXPECT_EQ(d.Find("Vessel")->GetComponent<FixtureVessel>()->placed, 1);
    // A full plate takes nothing more.
    d.TapAt(kSourcePos);
    // The second egg is finished as well, so it is the full plate that refuses it. The vessel
    // keeps its code and goes back to its place.
    d.TapAt(kVesselPos);
    d.DragWorld(kVesselPos, kRowPlatePos);
    d.Frames(2);
    EXPECT_EQ(L("Vessel")->selfText, "Egg|Done");
    EXPECT_EQ(L("Vessel")->transform().position().xy(), kVesselPos);
    d.DragWorld(kRowPlatePos, kBinPos);
    d.Frames(2);
    EXPECT_EQ(plate->selfText, "Dish");
    EXPECT_EQ(plate->transform().position().xy(), kRowPlatePos);
    // Two entries for three attempts to fill the plate and one clearing: a refused drop does not
    // report anything.
    EXPECT_EQ(shown, (std::vector<std::string>{"Egg|Done", ""}));
}

TEST_F(StationsTest, AnEndlessSourceKeepsItsItem) {
    // The second round shows that the source can be used again after its item went into the bin.
    for (int i = 0; i < 2; ++i) {
        d.DragWorld(kSidePos, kBinPos);
        d.Frames(2);
        EXPECT_EQ(side->selfText, "Setter|Oil");
        EXPECT_EQ(side->transform().position().xy(), kSidePos);
        EXPECT_FALSE(GC()->objPicking);
    }
    // Released over nothing it goes home too.
    d.DragWorld(kSidePos, kEmptyPos);
    d.Frames(2);
    EXPECT_EQ(side->transform().position().xy(), kSidePos);
}

// The key list tells which effects are running. The second pulse finds "Dish_0" already listed and
// does nothing, while "Other" runs beside it, even without an object to shake. The list is filled
// before any frame passes, because a started coroutine runs at once up to its first wait.
TEST_F(StationsTest, FeedbackRunsOncePerKey) {
    std::vector<std::string> keys;
    auto* owner = d.Find("Plate")->GetComponent<FixturePlate>();
    owner->StartCoroutine(station::Pulse(&keys, d.Find("Plate"), "Dish_0", 0.1f));
    owner->StartCoroutine(station::Pulse(&keys, d.Find("Plate"), "Dish_0", 0.1f));
    owner->StartCoroutine(station::Shake(&keys, nullptr, "Other", 0.1f));
    EXPECT_EQ(keys, (std::vector<std::string>{"Dish_0", "Other"}));
    d.Seconds(0.15f);
    EXPECT_TRUE(keys.empty());
    d.Seconds(0.2f);
    EXPECT_NEAR(d.Find("Plate")->transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(StationsTest, AnIngredientDropsItsPictureInOnlyWhileTheVesselStillShowsIt) {
    auto* owner = d.Find("Plate")->GetComponent<FixturePlate>();
    // Each pass runs for 0.25 s, longer than the effect, so the coroutine is done before the
    // locals it refers to go out of scope.
    for (const bool stillIn : {true, false}) {
        SCOPED_TRACE(stillIn);
        std::vector<std::string> keys;
        auto* pic = eng::GameObject::Create("Inside");
        pic->SetActive(false);
        eng::GameObject* button = d.Find("Source");
        int settled = 0;
        // Two steps of 0.1 s under one key, the button's name. During the first the button swells
        // and the picture stays hidden. Then the callback is asked for the picture, and null
        // leaves it hidden. The second step ends with the button at its normal size, the key
        // removed and the last callback called once, with or without a picture.
        owner->StartCoroutine(station::IngredientIn(
                &keys, button, 0.1f, [&, pic]() -> eng::GameObject* { return stillIn ? pic : nullptr; }, [&] { ++settled; }));
        EXPECT_EQ(keys, std::vector<std::string>{"Source"});
        d.Seconds(0.05f);
        EXPECT_GT(button->transform().localScale().x, 1.0f);
        EXPECT_FALSE(pic->activeSelf());
        // Now at 0.15 s, between the two steps: the picture has been decided on, but the key is
        // still held and the closing callback has not run.
        d.Seconds(0.1f);
        EXPECT_EQ(pic->activeSelf(), stillIn);
        EXPECT_EQ(keys.size(), 1u);
        EXPECT_EQ(settled, 0);
        d.Seconds(0.1f);
        EXPECT_TRUE(keys.empty());
        EXPECT_EQ(settled, 1);
        EXPECT_NEAR(button->transform().localScale().x, 1.0f, 1e-4f);
    }
}

}  // namespace

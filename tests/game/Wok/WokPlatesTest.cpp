// The wok stalls' plates and the pad krapao stall's rice source, played with drags on the scene.
#include "WokFixture.h"
#include "engine/core/resources.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Omlet/OmletPickable.h"

namespace wok {
namespace {

struct WokPlatesTest : WokTest {
    // The stall's menu 0 cooked and done in the vessel.
    void CookFirst() {
        AddAll(v->Rules().recipes[0]);
        Stir();
        ASSERT_TRUE(d.RunUntil([&] { return v->state == VesselState::Done; }, 3));
    }
    void Drag(Vec2 from, Vec2 to) {
        d.DragWorld(from, to, 8);
        d.Frames(2);
    }
    std::string Plate(int i) const { return plates->Plate(i)->selfText; }
};

TEST_F(WokPlatesTest, ASingleItemPlateTakesAFinishedDishOnlyAndGoesToTheCustomer) {
    OpenSetUp(AllStalls()[0], 0);
    AddAll(v->Rules().recipes[0]);
    Stir();
    d.Seconds(0.25f);  // the stir shake: no lifting while it runs
    size_t mark = d.LogMark();
    Drag(VesselAt(), wokscene::PlatePos(0));  // still raw
    EXPECT_TRUE(Logged(mark, "Can't place TomMeat|Raw to the dish!"));
    EXPECT_EQ(Plate(0), "Dish");
    EXPECT_NEAR(v->frypan->transform().position().x, VesselAt().x, 1e-4f);
    ASSERT_TRUE(d.RunUntil([&] { return v->state == VesselState::Done; }, 3));
    d.TakeSounds();
    Drag(VesselAt(), wokscene::PlatePos(0));
    EXPECT_EQ(Plate(0), "Dish|TomMeat|Done");
    EXPECT_EQ(Plate(0), TomYumDef().menus[0].code);
    EXPECT_EQ(CountSound(d.TakeSounds(), "Choose"), 1);
    EXPECT_EQ(Code(), "pot");
    EXPECT_EQ(plates->Plate(0)->selfSprite->sprite, eng::Resources::LoadSprite(def->OrderPicture(0)));
    // A second dish onto the full plate goes back.
    CookFirst();
    mark = d.LogMark();
    Drag(VesselAt(), wokscene::PlatePos(0));
    EXPECT_TRUE(Logged(mark, "This dish isn't empty!"));
    EXPECT_EQ(Code(), "TomMeat|Done");
    // A full plate dropped on another comes home; an empty plate lifts nothing.
    Drag(wokscene::PlatePos(0), wokscene::PlatePos(1));
    EXPECT_EQ(Plate(0), "Dish|TomMeat|Done");
    EXPECT_EQ(Plate(1), "Dish");
    EXPECT_NEAR(plates->Plate(0)->transform().position().x, wokscene::PlatePos(0).x, 1e-4f);
    mark = d.LogMark();
    d.TapAt(wokscene::PlatePos(2));
    EXPECT_TRUE(Logged(mark, "Nothing to pick on dish"));
    // The bin empties a plate and sends it home.
    Drag(wokscene::PlatePos(0), wokscene::kBinPos);
    EXPECT_EQ(Plate(0), "Dish");
    EXPECT_FALSE(plates->Plate(0)->selfSprite->enabled());
}

TEST_F(WokPlatesTest, APlateWithoutPicturesForItsDishesStillTakesThem) {
    OpenSetUp(AllStalls()[2], 9);
    static_cast<WokSingleDish*>(plates)->foodSprite.clear();
    CookFirst();
    Drag(VesselAt(), wokscene::PlatePos(1));
    EXPECT_EQ(Plate(1), "Dish|" + v->Rules().menus[0] + "|Done");
}

TEST_F(WokPlatesTest, APadKrapaoPlateTakesRiceFirstThenTheKrapao) {
    OpenSetUp(AllStalls()[3], 2);
    auto* basil = static_cast<BasilDish*>(plates);
    EXPECT_EQ(Plate(0), "Dish|-|-");
    CookFirst();  // SquidBasil
    size_t mark = d.LogMark();
    Drag(VesselAt(), wokscene::PlatePos(0));
    EXPECT_TRUE(Logged(mark, "Can't put SquidBasil without rice"));
    EXPECT_EQ(Code(), "SquidBasil|Done");
    Drag(wokscene::kRicePos, wokscene::PlatePos(0));
    EXPECT_EQ(Plate(0), "Dish|Rice|-");
    auto* rice = GameBasilMain::main->pickable->allItem[0];
    EXPECT_NEAR(rice->transform().position().x, wokscene::kRicePos.x, 1e-4f);
    mark = d.LogMark();
    Drag(wokscene::kRicePos, wokscene::PlatePos(0));
    EXPECT_TRUE(Logged(mark, "Already has rice"));
    EXPECT_NEAR(rice->transform().position().x, wokscene::kRicePos.x, 1e-4f);
    Drag(VesselAt(), wokscene::PlatePos(0));
    EXPECT_EQ(Plate(0), "Dish|Rice|SquidBasil");
    EXPECT_EQ(Plate(0), BasilDef().menus[0].code);
    EXPECT_EQ(Code(), "frypan");
    EXPECT_EQ(plates->Plate(0)->transform().GetChild(1)->gameObject()->GetComponent<eng::SpriteRenderer>()->sprite,
              basil->basilOnDish[0]);
    CookFirst();
    mark = d.LogMark();
    Drag(VesselAt(), wokscene::PlatePos(0));
    EXPECT_TRUE(Logged(mark, "Already has Krapao!"));
    // Too few krapao pictures: the plate still fills.
    basil->basilOnDish.clear();
    Drag(wokscene::kRicePos, wokscene::PlatePos(1));
    Drag(VesselAt(), wokscene::PlatePos(1));
    EXPECT_EQ(Plate(1), "Dish|Rice|SquidBasil");
}

TEST_F(WokPlatesTest, SideItemSourcesOpenByListAndNeverRunOut) {
    OpenSetUp(AllStalls()[3], 0);
    // A row of three sources, the middle one closed.
    auto* go = eng::GameObject::Create("Sources");
    auto* sides = go->AddComponent<OmletPickable>();
    sides->pickableGroup = &go->transform();
    const Vec2 at[] = {{-2, 3.5f}, {0, 3.5f}, {2, 3.5f}};
    for (int i = 0; i < 3; ++i) {
        auto* src = stallscene::At("Source" + std::to_string(i), &go->transform(), at[i]);
        stallscene::Touchable(src, i == 0 ? "Rice" : "Paste|Sauce", {1, 1});
    }
    d.Frame();
    sides->SetItemEnable({0, 2});
    ASSERT_EQ(sides->allItem.size(), 3u);
    EXPECT_FALSE(sides->allItem[1]->gameObject()->activeSelf());
    EXPECT_TRUE(sides->allItem[2]->gameObject()->activeSelf());
    // Released over nothing, a source goes home.
    Drag(at[2], {5, 3.5f});
    EXPECT_FALSE(gc->objPicking);
    EXPECT_NEAR(sides->allItem[2]->transform().position().x, at[2].x, 1e-4f);
    // Something else dropped on a source is refused through its own handler.
    AddAll(v->Rules().recipes[1]);
    Stir();
    ASSERT_TRUE(d.RunUntil([&] { return v->state == VesselState::Done; }, 3));
    Drag(VesselAt(), at[0]);
    EXPECT_EQ(Code(), "MeatBasil|Done");
    EXPECT_NEAR(v->frypan->transform().position().x, VesselAt().x, 1e-4f);
    // Taken by a plate, it is back at once and still there.
    Drag(at[0], wokscene::PlatePos(2));
    EXPECT_EQ(Plate(2), "Dish|Rice|-");
    EXPECT_NEAR(sides->allItem[0]->transform().position().x, at[0].x, 1e-4f);
    EXPECT_TRUE(sides->allItem[0]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace wok

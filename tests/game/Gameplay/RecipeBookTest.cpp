// The in-game recipe book as a stall scene builds it: the dishes listed per stall and stage, the
// names in the current language through the Thai fix-up, the pictures, opening and closing, and
// the scroll view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/audio.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "tests/game/TestGlobals.h"
#include "game/Gameplay/IngameRecipe.h"
#include "game/Gameplay/RecipeSlot.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/GlobalSettings.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/SoundResources.h"
#include "game/Utility/UtilityScript.h"
#include "scenes/SceneKit.h"
#include "scenes/parts/RecipeBook.h"

namespace {

// Paths into the hierarchy that BuildRecipeBook creates below the canvas. Renaming an object there
// means changing them here, or the lookups find nothing.
const char* const kPanel = "Canvas/RecipeBook/RecipePanel";
const char* const kScroll = "Canvas/RecipeBook/RecipePanel/Page/RecipeScroll";
const char* const kContent = "Canvas/RecipeBook/RecipePanel/Page/RecipeScroll/Viewport/Content";

// A bare scene for the book: camera, a SoundController wired to one source for music and one for
// effects, and the canvas. The canvas has to be named Canvas, since the paths above start with it.
void BuildBookScene(eng::Scene&) {
    scenekit::AddCamera();
    auto* sound = eng::GameObject::Create("Sound");
    auto* sc = sound->AddComponent<SoundController>();
    sc->bgm = sound->AddComponent<eng::AudioSource>();
    sc->bgm->loop = true;
    sc->sfx = sound->AddComponent<eng::AudioSource>();
    sc->bgmClip = LoadMusicClips();
    BuildRecipeBook(&scenekit::NewCanvas("Canvas")->transform());
}

// What one visible recipe slot shows, copied out as text. Pictures are held as their resource
// paths, with an empty string for an image that has no sprite, so a result stays usable after the
// next scene load.
struct Slot {
    std::string name;
    std::string food;
    std::vector<std::string> ingredients;
};

using testglobals::SavedSettings;

class RecipeBookTest : public ::testing::Test {
protected:
    // Declared before the driver, so it is built first and destroyed last. Open writes
    // GlobalSettings values that outlive a single test.
    SavedSettings saved;
    eng::TestDriver d;

    // Loads a fresh book for one stall and stage. Resources and settings must be in place before
    // LoadScene, because the book is built from them during the load. It can be called repeatedly
    // within a test: resources are cleared and registered anew each time. A failed ASSERT in here
    // leaves only this function, not the calling test.
    void Open(int stall, int stage, const std::string& lang = "EN") {
        eng::Resources::Clear();
        RegisterSoundResources();
        RegisterRecipeBookResources();
        GlobalSettings::SetLang(lang);
        GlobalSettings::stageSel = stall;
        GlobalSettings::stageID = stage;
        GlobalSettings::isPause = false;
        eng::World::RegisterScene("BookScene", BuildBookScene);
        // Emptied just before the load, so that log counts taken afterwards belong to this load
        // alone.
        eng::LogSink::Clear();
        ASSERT_TRUE(d.LoadScene("BookScene"));
        d.Frames(2);
    }
    // Reads the list from the live scene in child order, which is the order the tests compare.
    // Destroyed or hidden children and those without a RecipeSlot are passed over. The result is
    // also empty when the content object isn't found.
    std::vector<Slot> Slots() const {
        std::vector<Slot> out;
        eng::GameObject* content = d.Find(kContent);
        if (!content) return out;
        for (auto& child : content->transform().children()) {
            if (child->destroyed() || !child->activeSelf()) continue;
            auto* slot = child->GetComponent<RecipeSlot>();
            if (!slot) continue;
            Slot s{slot->foodText->text, slot->foodImg->sprite ? slot->foodImg->sprite->path : "", {}};
            // Hidden children and those without an Image don't count as ingredients. An Image
            // without a sprite does, as an empty string, so a lost picture shows up as a
            // difference instead of shortening the list.
            for (auto& ing : slot->ingreGroup->children())
                if (auto* img = ing->GetComponent<eng::Image>(); img && ing->activeSelf())
                    s.ingredients.push_back(img->sprite ? img->sprite->path : "");
            out.push_back(s);
        }
        return out;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& s : Slots()) out.push_back(s.name);
        return out;
    }
    // Counts names that end in an underscore plus the key. For Flip, a name ending in _Flip
    // counts, while one ending in _Flip2 or in Flip without the underscore doesn't.
    int CountSound(const std::vector<std::string>& played, const std::string& key) const {
        int n = 0;
        for (auto& p : played)
            if (p.ends_with("_" + key)) ++n;
        return n;
    }
};

// Stages add up: a higher stage keeps the dishes of the lower ones. Stall 0 shows two dishes at
// stage 0 and seven at stage 9, beginning with the same two.
TEST_F(RecipeBookTest, ListsTheDishesReachedByTheStageInTableOrder) {
    struct Case {
        int stall, stage;
        std::vector<std::string> names;
    };
    // Written out here rather than read from the tables, so a changed table is noticed. The
    // trailing and doubled spaces belong to the names and have to stay.
    const std::vector<Case> cases = {
        {0, 0, {"GreenCurry", "Sweet chilli paste"}},
        {0, 9,
         {"GreenCurry", "Sweet chilli paste", "Powdered shrimp and pineapple slices",
          "Red curry (minced fishes and coconut milk)", "Spicy pork sauce", "Clear minced fish curry",
          "Fish curry sauce"}},
        {1, 0, {"Congee with minced pork ", "Congee with chicken", "Congee with shrimps"}},
        {2, 1, {"Rad na with pork (flat rice noodles)", "Rad na with pork (crispy fried egg noodles )",
                "Pad See Ew Gai (chicken)"}},
        {4, 2, {"Tom yum with pork", "Hot and spicy chicken feet soup", "Tom yum with mushroom (clear soup)",
                "Tom yum with mackerels ", "Tom yum with striped snake-head fish", "Tom yum with prawns (creamy  soup)"}},
        {8, 0, {"Som tum with dried shrimp", "Grilled chicken wings", "Grilled chicken", "Grilled catfish"}},
        {9, 1, {"Egg noodles with grilled pork", "Rice vermicelli in clear soup", "Thin rice noodles with stewed duck"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stall " + std::to_string(c.stall) + " stage " + std::to_string(c.stage));
        Open(c.stall, c.stage);
        EXPECT_EQ(Names(), c.names);
        // Exactly one line per load, so the list was built once and not twice.
        EXPECT_EQ(eng::LogSink::Count("stageSel = " + std::to_string(c.stall)), 1u);
    }
}

// Compares the book with its table for ten stalls at four stages. Two counters run side by side: k
// over the whole table, at over the slots shown. They part as soon as an entry is skipped, and the
// food picture follows k. If entry 2 of a table were not yet reached but entry 3 was, entry 3
// would be the third slot and still show food/3.
TEST_F(RecipeBookTest, EveryStallAndStageListsExactlyItsReachedEntries) {
    for (int stall = 0; stall < 10; ++stall)
        for (int stage : {0, 3, 7, 9}) {
            SCOPED_TRACE("stall " + std::to_string(stall) + " stage " + std::to_string(stage));
            Open(stall, stage);
            const std::vector<Slot> slots = Slots();
            size_t at = 0;
            const std::vector<const MenuDef*> table = StallDef::Get(stall)->Book();
            for (size_t k = 0; k < table.size(); ++k) {
                if (table[k]->fromStage > stage) continue;
                // Stops the test before a missing slot is read beyond the end of the vector. The
                // size check on the ingredients does the same for the inner loop.
                ASSERT_LT(at, slots.size());
                EXPECT_EQ(slots[at].name, table[k]->en);
                EXPECT_EQ(slots[at].food, "Recipe/" + std::to_string(stall) + "/food/" + std::to_string(k));
                ASSERT_EQ(slots[at].ingredients.size(), table[k]->ingredients.size());
                // An ingredient picture is numbered by the value stored in the table, not by its
                // position in the list.
                for (size_t i = 0; i < table[k]->ingredients.size(); ++i)
                    EXPECT_EQ(slots[at].ingredients[i], "Recipe/" + std::to_string(stall) + "/ingredient/" +
                                                            std::to_string(table[k]->ingredients[i]));
                ++at;
            }
            // The loop proves that each reached entry has its slot; this proves that no further
            // slots follow.
            EXPECT_EQ(at, slots.size());
            EXPECT_FALSE(eng::LogSink::Contains("No recipe picture"));
        }
    // All thirteen som tum dishes from stage index 7.
    Open(8, 7);
    EXPECT_EQ(Slots().size(), 13u);
}

TEST_F(RecipeBookTest, SlotsCarryTheirPicturesAndRepeatedIngredients) {
    Open(5, 3);
    const std::vector<Slot> slots = Slots();
    ASSERT_EQ(slots.size(), 6u);
    // Pad thai with egg wrap: picture 3 twice.
    EXPECT_EQ(slots[3].name, "Pad Thai with egg wrap");
    EXPECT_EQ(slots[3].food, "Recipe/5/food/3");
    EXPECT_EQ(slots[3].ingredients,
              (std::vector<std::string>{"Recipe/5/ingredient/0", "Recipe/5/ingredient/4", "Recipe/5/ingredient/1",
                                        "Recipe/5/ingredient/3", "Recipe/5/ingredient/3", "Recipe/5/ingredient/9",
                                        "Recipe/5/ingredient/12"}));
    // Ingredient pictures at their own size.
    auto* content = d.Find(kContent);
    auto* slot = content->transform().GetChild(0)->gameObject()->GetComponent<RecipeSlot>();
    auto* pic = slot->ingreGroup->GetChild(0)->gameObject();
    // Size and scale are checked together, since a smaller rectangle scaled up would cover the
    // same area without being at its own size.
    EXPECT_EQ(eng::RectOf(pic)->sizeDelta(), (eng::Vec2{64, 64}));
    EXPECT_EQ(pic->transform().localScale(), (eng::Vec3{1, 1, 1}));
}

// The expected text goes through SetThai as well, so these lines prove that the fix-up was
// applied, not what it does to each letter. The inequality with the raw name rules out that it
// merely returned its input.
TEST_F(RecipeBookTest, ThaiNamesPassThroughTheFixUp) {
    Open(4, 0, "TH");
    const std::vector<std::string> names = Names();
    ASSERT_EQ(names.size(), 2u);
    const std::string raw = "ต้มยำหมู";
    EXPECT_EQ(names[0], UtilityScript::SetThai(raw));
    EXPECT_NE(names[0], raw);  // the tone mark on the consonant was lowered
    EXPECT_EQ(names[1], UtilityScript::SetThai("ซุปเปอร์ขาไก่"));

    // Names with doubled marks are kept as they are, then fixed.
    Open(2, 3, "TH");
    // Guards the reads at 2 and 3 below.
    ASSERT_GE(Names().size(), 4u);
    EXPECT_EQ(Names()[2], UtilityScript::SetThai("เส้นใหญ่ราดหน้้าทะเล"));
    EXPECT_EQ(Names()[3], UtilityScript::SetThai("หมี่ี่กรอบราดหน้าทะเล"));
}

// JP stands for a language code without names of its own in the tables. It gets the English names
// rather than empty ones.
TEST_F(RecipeBookTest, AnyLanguageButThaiShowsEnglish) {
    Open(3, 0, "JP");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Fried egg", "Omelette", "Fried egg with climbing wattle (Cha-Om)"}));
}

// Valid stalls are 0 to 9. An index on either side must neither crash nor borrow another stall's
// dishes, and the chosen number is still logged. The -1 case uses stage 9, so the empty list can't
// come from dishes not yet reached.
TEST_F(RecipeBookTest, AStallOutsideTheTablesBuildsAnEmptyBook) {
    Open(12, 0);
    EXPECT_TRUE(Slots().empty());
    EXPECT_EQ(eng::LogSink::Count("stageSel = 12"), 1u);
    Open(-1, 9);
    EXPECT_TRUE(Slots().empty());
}

TEST_F(RecipeBookTest, OpensAndClosesWithItsSoundsAndFade) {
    Open(0, 4);
    auto* group = d.Find(kPanel)->GetComponent<eng::CanvasGroup>();
    EXPECT_FALSE(d.Active(kScroll));
    EXPECT_FLOAT_EQ(group->alpha, 0);
    // Drops whatever was played during loading, so the next count holds only the sounds of the
    // tap.
    d.TakeSounds();

    ASSERT_TRUE(d.TapOn("Canvas/RecipeBook/RecipeBtn"));
    EXPECT_EQ(CountSound(d.TakeSounds(), "Flip"), 1);
    // The scroll object and the input are switched on with the tap itself, while the alpha needs
    // time. The full second afterwards lets the fade finish.
    EXPECT_TRUE(d.Active(kScroll));
    EXPECT_TRUE(group->interactable);
    d.Seconds(1);
    EXPECT_FLOAT_EQ(group->alpha, 1);

    ASSERT_TRUE(d.TapOn("Canvas/RecipeBook/RecipePanel/Page/CloseBtn"));
    // Taken once and kept, because two counts are made from the same sounds.
    const auto played = d.TakeSounds();
    EXPECT_EQ(CountSound(played, "Button1"), 1);
    EXPECT_EQ(CountSound(played, "Flip"), 0);
    // Closing turns the list and the input off at once, before the panel has faded out, so these
    // checks come ahead of the wait.
    EXPECT_FALSE(d.Active(kScroll));
    EXPECT_FALSE(group->interactable);
    d.Seconds(1);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    // The panel's object stays active; only the fade hides it.
    EXPECT_TRUE(d.Active(kPanel));
    // The book is built once: reopening adds nothing.
    ASSERT_TRUE(d.TapOn("Canvas/RecipeBook/RecipeBtn"));
    // Stall 0 has seven dishes at this stage. A second build would leave more of them in the list.
    EXPECT_EQ(Slots().size(), 7u);
}

TEST_F(RecipeBookTest, ALongBookScrollsWithinItsBounds) {
    Open(8, 9);
    ASSERT_TRUE(d.TapOn("Canvas/RecipeBook/RecipeBtn"));
    d.Seconds(1);
    auto* content = eng::RectOf(d.Find(kContent));
    auto* view = eng::RectOf(d.Find(std::string(kScroll) + "/Viewport"));
    // How far the list can travel: the part of its height that the view can't show. A list 900
    // high in a view of 600 would have 300 to spare.
    const float spare = content->height() - view->height();
    ASSERT_GT(spare, 100);  // thirteen dishes don't fit
    const float top = content->anchoredPosition().y;
    const std::string more = std::string(kScroll) + "/More";
    EXPECT_TRUE(d.Active(more));  // the reader sees the list goes on

    // Drag upwards in the middle of the view: the list moves up, never past its last dish.
    eng::Vec2 mid;
    ASSERT_TRUE(d.ScreenPointOf(kScroll, mid));
    // The drag is done step by step, with a frame after each move so the scroll view sees it as
    // movement. Ten steps of 30 make 300 on the screen.
    d.PressScreen(mid);
    d.Frame();
    for (int i = 1; i <= 10; ++i) {
        d.MoveScreen({mid.x, mid.y + 30.0f * static_cast<float>(i)});
        d.Frame();
    }
    d.Release();
    d.Frame();
    const float moved = content->anchoredPosition().y;
    // The limits are loose on purpose of scale: 300 on the screen need not be 300 on the canvas.
    // The list must have moved clearly, yet by no more than the spare height.
    EXPECT_GT(moved, top + 100);
    EXPECT_LE(moved, top + spare + 0.5f);

    // Three drags of 600 push well against the lower end. After a second to settle, the list must
    // rest exactly at its limit, with half a unit allowed for rounding.
    for (int n = 0; n < 3; ++n) {
        d.DragScreen(mid, {mid.x, mid.y + 600.0f}, 10);
        d.Frame();
    }
    d.Seconds(1);
    EXPECT_NEAR(content->anchoredPosition().y, top + spare, 0.5f);
    EXPECT_FALSE(d.Active(more));  // nothing lies below the last dish
}

TEST_F(RecipeBookTest, ABookThatFitsShowsNoMarkOfMore) {
    Open(2, 0);  // two rad na dishes
    // The mark lies below the scroll object, which is inactive while the book is closed, so its
    // absence means something only with the book open.
    ASSERT_TRUE(d.TapOn("Canvas/RecipeBook/RecipeBtn"));
    d.Seconds(1);
    ASSERT_EQ(Slots().size(), 2u);
    EXPECT_FALSE(d.Active(std::string(kScroll) + "/More"));
}

// Trailing spaces, double spaces and doubled Thai marks are part of the stored names, so trimming
// or normalising the tables fails here. The ingredient lists are kept in their own order, not
// sorted, and that order is what a slot shows.
TEST(RecipeTableTest, KeepsTheNamesByteForByte) {
    const auto book = [](int stall) { return StallDef::Get(stall)->Book(); };
    EXPECT_EQ(book(1)[0]->en, "Congee with minced pork ");
    EXPECT_EQ(book(4)[5]->en, "Tom yum with prawns (creamy  soup)");
    EXPECT_EQ(book(5)[0]->en, "Pad Thai (vermicelli) ");
    EXPECT_EQ(book(7)[3]->th, "กะเพราหมููกรอบ");
    EXPECT_EQ(book(9)[3]->th, "ก๋วยจั็บน้ำข้น");
    EXPECT_EQ(book(6)[6]->ingredients, (std::vector<int>{0, 3, 2, 4, 5, 6, 13, 16, 17, 18, 19, 21}));
    EXPECT_EQ(book(0)[0]->ingredients, (std::vector<int>{7, 0, 8, 9, 10}));
    EXPECT_EQ(book(0)[6]->th, "ขนมจีนน้ำยาปักษ์ใต้");
    // One past the last stall and a negative index both give null, so a caller has to check before
    // using the result.
    EXPECT_FALSE(StallDef::Get(10));
    EXPECT_FALSE(StallDef::Get(-1));
}

// The array is in stall order, and a stall's index must equal its position because it also selects
// the picture folder Recipe/index. The lesson scene is the play scene plus a suffix: GameRadna
// gives GameRadna_Tutorial.
TEST(StallDefTest, EveryStallByIndexWithItsScenes) {
    const char* scenes[] = {"GameKanomjeen", "GamePorridge", "GameRadna",     "GameOmlet",  "GameTomYum",
                            "GamePadThai",   "GameFriedRice", "GameBasil",    "GameSomtum", "GameNoodle"};
    ASSERT_EQ(StallDef::Count(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(StallDef::Get(i)->index, i);
        EXPECT_EQ(StallDef::Get(i)->PlayScene(), scenes[i]);
        EXPECT_EQ(StallDef::Get(i)->LessonScene(), std::string(scenes[i]) + "_Tutorial");
    }
}

}  // namespace

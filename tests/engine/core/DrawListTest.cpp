/*
 * Builds small scenes, draws a frame of each on the headless driver and checks the recorded draw
 * lists: their order, what is left out, where an item lies on screen and whether a placeholder
 * shows its label. Show registers, loads and draws a scene; Names and Item then read that frame's
 * list. Recording has to be on before the draw, so SetUp turns it on. The sorting layers are
 * shared state, so the fixture puts them back to Default alone after each test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/draw_list.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "tests/engine/core/UiTestUtil.h"

using namespace eng;

namespace {

SpritePtr Picture(const std::string& label = "pic") {
    auto s = std::make_shared<Sprite>();
    s->path = "test/" + label;
    s->label = label;
    return s;
}

struct Look {
    std::string layer = "Default";
    int order = 0;
    float z = 0;
};

// The camera sits at z -10, so a smaller z is nearer. The collider is one unit square like the
// drawn picture, so a press and the picture cover the same area.
GameObject* Drawn(const char* name, const Look& l, Vec2 at = {0, 0}) {
    auto* g = GameObject::Create(name);
    g->transform().SetLocalPosition({at.x, at.y, l.z});
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = Picture(name);
    r->sortingLayerName = l.layer;
    r->sortingOrder = l.order;
    g->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    return g;
}

struct DrawListTest : ::testing::Test {
    TestDriver d;
    void SetUp() override {
        SortingLayers::Set({"Back", "Default", "Front"});
        d.backend().recordDraws = true;
    }
    void TearDown() override { SortingLayers::Set({"Default"}); }
    // Builds a scene with a camera at the origin (72 pixels a unit on 1280 by 720) and draws it.
    void Show(std::function<void()> build) {
        // The scene stays registered after Show returns, so the lambda keeps its own copy of
        // build.
        World::RegisterScene("DrawList", [build](Scene&) {
            GameObject::Create("cam")->AddComponent<Camera>()->transform().SetLocalPosition({0, 0, -10});
            build();
        });
        ASSERT_TRUE(d.LoadScene("DrawList"));
        d.Frame();
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (const WorldDrawItem& it : d.backend().drawn.world) out.push_back(it.object->name);
        return out;
    }
    // Null when nothing of that name was drawn. The pointer goes into the recorded list, so use it
    // before the next Show.
    const WorldDrawItem* Item(const std::string& name) {
        for (const WorldDrawItem& it : d.backend().drawn.world)
            if (it.object->name == name) return &it;
        return nullptr;
    }
};

}  // namespace

// Back comes first in spite of order 100, and Front last in spite of -50. Within Default, order 4
// goes before 5 although its z of -9 is nearer; at order 5, z 3 goes before -2, and the two at z 3
// keep their tree order. The unknown layer counts as Default, so its 6 follows the 5s.
TEST_F(DrawListTest, SortsByLayerThenOrderThenDepthThenTreeOrder) {
    Show([] {
        Drawn("front", {"Front", -50, 5});
        Drawn("far", {"Default", 5, 3});
        Drawn("near", {"Default", 5, -2});
        Drawn("sameAsFar", {"Default", 5, 3});
        Drawn("lowOrder", {"Default", 4, -9});
        Drawn("unknownLayer", {"NoSuchLayer", 6, 0});
        Drawn("back", {"Back", 100, -9});
    });
    EXPECT_EQ(Names(), (std::vector<std::string>{"back", "lowOrder", "far", "sameAsFar", "near", "unknownLayer", "front"}));
}

// A press lands on the picture drawn on top.
TEST_F(DrawListTest, PressPicksWhatIsDrawnOnTop) {
    struct Case {
        const char* what;
        Look first, second;
    };
    // On top are first, second, first, second, first. In the third row the nearer picture comes
    // earlier in the tree, so depth must outrank tree order.
    const Case cases[] = {
        {"layer over order", {"Front", 0, 0}, {"Default", 100, 0}},
        {"order within a layer", {"Default", 1, 0}, {"Default", 2, 0}},
        {"nearer within an order", {"Default", 0, -1}, {"Default", 0, 0}},
        {"nearer drawn first in the tree", {"Default", 0, 0}, {"Default", 0, -1}},
        {"unknown layer as the default one", {"NoSuchLayer", 3, 0}, {"Default", 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show([&] {
            Drawn("first", c.first);
            Drawn("second", c.second);
        });
        const auto names = Names();
        ASSERT_EQ(names.size(), 2u);
        Collider2D* picked = Physics2D::ColliderAt({0, 0});
        ASSERT_NE(picked, nullptr);
        // The last name drawn is the one on top, so picking is held to the draw order itself and
        // not to a winner written in the table.
        EXPECT_EQ(picked->gameObject()->name, names.back());
    }
}

// The view is 1280 / 72 = 17.78 units wide and 10 high, so it reaches 8.89 to each side and 5 up
// and down. At x -9.3 a unit-wide picture ends at -8.8 and a strip of 0.09 still shows; at -12 it
// ends at -11.5, and at y 8 it starts at 7.5.
TEST_F(DrawListTest, LeavesOutWhatCannotShow) {
    Show([] {
        Drawn("centre", {});
        Drawn("halfOffTheLeft", {}, {-9.3f, 0});
        Drawn("offTheLeft", {}, {-12, 0});
        Drawn("offTheTop", {}, {0, 8});
        Drawn("tiny", {})->transform().SetLocalScale({0.0001f, 1, 1});
        Drawn("clear", {})->GetComponent<SpriteRenderer>()->color.a = 0;
        Drawn("switchedOff", {})->GetComponent<SpriteRenderer>()->SetEnabled(false);
        Drawn("hidden", {})->SetActive(false);
        Drawn("noPicture", {})->GetComponent<SpriteRenderer>()->sprite = nullptr;
    });
    EXPECT_EQ(Names(), (std::vector<std::string>{"centre", "halfOffTheLeft"}));
    // 100 pixels of sprite are one unit, 72 screen pixels; the window's origin is its top left.
    const WorldDrawItem* c = Item("centre");
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->rect.x, 640 - 36);
    EXPECT_FLOAT_EQ(c->rect.y, 360 - 36);
    EXPECT_FLOAT_EQ(c->rect.w, 72);
    EXPECT_FLOAT_EQ(c->rect.h, 72);
}

TEST_F(DrawListTest, FlipsTurnsAndPivotsAsTheTransformSays) {
    Show([] {
        auto* g = Drawn("turned", {}, {1, 1});
        g->transform().SetLocalScale({-2, 1, 1});
        g->transform().localRotationZ = 30;
        auto s = std::make_shared<Sprite>(*g->GetComponent<SpriteRenderer>()->sprite);
        s->pivot = {0, 0};
        g->GetComponent<SpriteRenderer>()->sprite = s;
    });
    const WorldDrawItem* t = Item("turned");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->flipX);
    EXPECT_FALSE(t->flipY);
    // Screen y runs down while world y runs up, so the turn changes sign.
    EXPECT_FLOAT_EQ(t->rotation, -30);
    // Mirrored, the bottom-left pivot becomes the bottom right: the picture lies left of its point.
    EXPECT_FLOAT_EQ(t->rect.x + t->rect.w, 640 + 72);
    EXPECT_FLOAT_EQ(t->rect.w, 144);
    // Measured in pixels from the rectangle's left edge, so the mirrored pivot sits at the full
    // width of 2 x 72.
    EXPECT_FLOAT_EQ(t->pivot.x, 144);
    EXPECT_FLOAT_EQ(t->rect.y + t->rect.h, 360 - 72);
}

TEST_F(DrawListTest, PlaceholdersSayTheirLabelUnlessTheyAreBackdrops) {
    Show([] {
        Drawn("small", {});
        // 9 units are 648 pixels wide and, on the next picture, 6.5 are 468 high. Each is only 72
        // pixels the other way, so one long side is enough to drop the label.
        Drawn("wide", {}, {0, 2})->transform().SetLocalScale({9, 1, 1});
        Drawn("tall", {}, {2, 0})->transform().SetLocalScale({1, 6.5f, 1});
        auto* quiet = Drawn("quiet", {}, {-2, 0});
        auto s = std::make_shared<Sprite>(*quiet->GetComponent<SpriteRenderer>()->sprite);
        s->look.showLabel = false;
        quiet->GetComponent<SpriteRenderer>()->sprite = s;
    });
    for (auto [name, label] : {std::pair{"small", true}, {"wide", false}, {"tall", false}, {"quiet", false}}) {
        const WorldDrawItem* it = Item(name);
        ASSERT_NE(it, nullptr) << name;
        EXPECT_EQ(it->label, label) << name;
    }
}

TEST_F(DrawListTest, UiPlaceholdersSayTheirLabelOnlyWhereNothingIsWrittenOverThem) {
    struct Case {
        const char* what;
        Vec2 size;
        const char* caption;  // words of a text child beside the picture, or none
        const char* over;     // a later text over the picture, or none
        bool label;
    };
    const Case cases[] = {
        {"a plain picture", {100, 100}, nullptr, nullptr, true},
        {"a captioned one", {100, 100}, "Buy", nullptr, false},
        {"one under a game text", {100, 100}, nullptr, "Score", false},
        {"one under a blank text", {100, 100}, nullptr, "   ", true},
        {"a panel", {700, 100}, nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show([&] {
            auto* canvas = uitest::MakeCanvas();
            auto* pic = uitest::Box("pic", &canvas->transform(), {0, 0}, c.size);
            pic->AddComponent<Image>()->sprite = Picture("pic");
            // The caption lies 200 to the side of a 100-wide picture: a text child silences the
            // label without covering it.
            if (c.caption) uitest::Box("caption", &pic->transform(), {200, 0}, {80, 30})->AddComponent<Text>()->text = c.caption;
            if (c.over) uitest::Box("over", &canvas->transform(), {0, 0}, {80, 30})->AddComponent<Text>()->text = c.over;
        });
        const auto& drawn = d.backend().drawn;
        ASSERT_EQ(drawn.ui.size(), drawn.uiLabels.size());
        // Without this the loop would pass when the picture was not drawn at all.
        bool found = false;
        for (size_t i = 0; i < drawn.ui.size(); ++i)
            if (drawn.ui[i].object->name == "pic") {
                found = true;
                EXPECT_EQ(drawn.uiLabels[i], c.label);
            }
        EXPECT_TRUE(found);
    }
}

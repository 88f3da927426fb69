// Where the lesson's conversation box stands at each guide: on screen, and clear of the guide a
// person must tap, of the plates the cooking steps speak of and of the order being made.
#include "KanomjeenLessonPlayer.h"

#include "engine/core/render.h"
#include "engine/core/ui_rect.h"
#include "game/Tutorial/ConversationBox.h"

namespace {

using namespace kj;

struct Box {
    float x0, y0, x1, y1;
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Inside(float w, float h) const { return x0 >= 0 && y0 >= 0 && x1 <= w && y1 <= h; }
};

// A world rect on the screen.
Box OnScreen(Vec2 centre, Vec2 size) {
    eng::Camera* cam = eng::Camera::main();
    const eng::Vec3 a = cam->WorldToScreenPoint({centre.x - size.x / 2, centre.y - size.y / 2, 0});
    const eng::Vec3 b = cam->WorldToScreenPoint({centre.x + size.x / 2, centre.y + size.y / 2, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// A UI rect about its object's screen position.
Box OfUi(eng::GameObject* go) {
    auto* rt = eng::RectOf(go);
    const eng::Vec3 p = go->transform().position();
    const Vec2 c{p.x, p.y};
    return {c.x - rt->sizeDelta.x / 2, c.y - rt->sizeDelta.y / 2, c.x + rt->sizeDelta.x / 2, c.y + rt->sizeDelta.y / 2};
}

struct KanomjeenLessonLayoutTest : KanomjeenTest {};

TEST_F(KanomjeenLessonLayoutTest, TheBoxCoversNoGuidePlateOrOrder) {
    for (const char* lang : {"TH", "EN"}) {
        SCOPED_TRACE(lang);
        Open(0, true, lang);
        d.Frames(2);
        KanomjeenTutorial* lesson = LessonPlayer::Lesson();
        ASSERT_NE(lesson, nullptr);
        ASSERT_EQ(lesson->guideCount, 11);
        ConversationBox* box = lesson->converBox;
        eng::GameObject* speaker = box->transform().Find("Speaker")->gameObject();
        const Box order = OnScreen(PlacePos(2) + Vec2{0, 2.0f}, {2.0f, 1.3f});
        for (int g = 0; g < lesson->guideCount; ++g) {
            SCOPED_TRACE("guide " + std::to_string(g));
            lesson->SetGuideActive(g);
            d.Frame();
            const Box frame = OfUi(box->gameObject());
            const Box card = OfUi(speaker);
            for (const Box& b : {frame, card}) {
                EXPECT_TRUE(b.Inside(1280, 720)) << b.x0 << "," << b.y0 << " " << b.x1 << "," << b.y1;
                eng::GameObject* guide = lesson->Guide(g);
                const eng::Vec3 at = guide->transform().position();
                const Vec2 size = guide->GetComponent<eng::BoxCollider2D>()->size;
                EXPECT_FALSE(b.Overlaps(OnScreen({at.x, at.y}, size)));
                for (int p = 0; p < 3; ++p) EXPECT_FALSE(b.Overlaps(OnScreen(PlatePos(p), {1.7f, 1.2f}))) << "plate " << p;
                EXPECT_FALSE(b.Overlaps(order));
            }
        }
    }
}

}  // namespace

// Where the lesson's conversation box stands at each guide: on screen, and clear of the guide a
// person must tap, of the plates the cooking steps speak of and of the order being made.
#include "KanomjeenLessonPlayer.h"

#include "game/Tutorial/ConversationBox.h"
#include "tests/game/StallKit/ScreenBoxes.h"

namespace {

using namespace kj;

using stallkit::OfUi;
using stallkit::OnScreen;
using Box = stallkit::ScreenBox;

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

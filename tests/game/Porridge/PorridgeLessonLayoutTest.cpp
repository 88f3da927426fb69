// Where the lessons' conversation box stands at each guide: on screen, and clear of the guide a
// person must tap, of the cups the steps speak of and of the order being made.
#include "PorridgeLessonPlayer.h"

#include "game/Tutorial/ConversationBox.h"
#include "tests/game/StallKit/ScreenBoxes.h"

namespace {

using namespace pc;

using stallkit::OfUi;
using stallkit::OnScreen;
using Box = stallkit::ScreenBox;

struct PorridgeLessonLayoutTest : PorridgeTest {};

TEST_F(PorridgeLessonLayoutTest, TheBoxCoversNoGuideCupOrOrder) {
    const int guides[] = {static_cast<int>(PorridgeGuide0::Count), static_cast<int>(PorridgeGuide1::Count),
                          static_cast<int>(PorridgeGuide2::Count)};
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE("lesson " + std::to_string(stage));
        Open(stage, true, "EN");
        d.Frames(2);
        PorridgeTutorial* lesson = LessonPlayer::Lesson();
        ASSERT_NE(lesson, nullptr);
        ASSERT_EQ(lesson->guideCount, guides[stage]);
        ConversationBox* box = lesson->converBox;
        eng::GameObject* speaker = box->transform().Find("Speaker")->gameObject();
        const Box order = OnScreen(PlacePos(2) + Vec2{0, 2.0f}, {2.0f, 1.3f});
        for (int g = 0; g < lesson->guideCount; ++g) {
            SCOPED_TRACE("guide " + std::to_string(g));
            lesson->SetGuideActive(g);
            d.Frame();
            eng::GameObject* guide = lesson->Guide(g);
            const eng::Vec3 at = guide->transform().position();
            const Box tapped = OnScreen({at.x, at.y}, guide->GetComponent<eng::BoxCollider2D>()->size);
            EXPECT_TRUE(tapped.Inside(1280, 720));
            for (const Box& b : {OfUi(box->gameObject()), OfUi(speaker)}) {
                EXPECT_TRUE(b.Inside(1280, 720)) << b.x0 << "," << b.y0 << " " << b.x1 << "," << b.y1;
                EXPECT_FALSE(b.Overlaps(tapped));
                for (int c = 0; c < kCups; ++c) {
                    const Vec2 size = Cup(c)->cup->GetComponent<eng::BoxCollider2D>()->size;
                    EXPECT_FALSE(b.Overlaps(OnScreen(CupPos(c), size))) << "cup " << c;
                }
                EXPECT_FALSE(b.Overlaps(order));
            }
        }
    }
}

}  // namespace

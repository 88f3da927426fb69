// Where the lessons' conversation box stands at each guide: on screen, and clear of the guide a
// person must tap, of the cups the steps speak of and of the order being made.
#include "PorridgeLessonPlayer.h"

#include "tests/game/StallKit/LessonBoxCheck.h"

namespace {

using namespace pc;

using stallkit::OnScreen;

struct PorridgeLessonLayoutTest : PorridgeTest {};

TEST_F(PorridgeLessonLayoutTest, TheBoxCoversNoGuideCupOrOrder) {
    const int guides[] = {static_cast<int>(PorridgeGuide0::Count), static_cast<int>(PorridgeGuide1::Count),
                          static_cast<int>(PorridgeGuide2::Count)};
    for (int stage = 0; stage < 3; ++stage)
    for (const stallkit::LessonScreen& screen : stallkit::LessonScreens()) {
        SCOPED_TRACE("lesson " + std::to_string(stage) + " " + screen.Name());
        screen.Use();
        Open(stage, true, screen.lang);
        d.Frames(2);
        PorridgeTutorial* lesson = LessonPlayer::Lesson();
        ASSERT_NE(lesson, nullptr);
        ASSERT_EQ(lesson->guideCount, guides[stage]);
        stallkit::NamedBoxes keepClear = {{"order", OnScreen(PlacePos(2) + Vec2{0, 2.0f}, {2.0f, 1.3f})}};
        for (int c = 0; c < kCups; ++c)
            keepClear.push_back({"cup " + std::to_string(c), OnScreen(CupPos(c), Cup(c)->cup->GetComponent<eng::BoxCollider2D>()->size())});
        stallkit::ExpectBoxClearAtEveryGuide(d, *lesson, keepClear);
    }
}

}  // namespace

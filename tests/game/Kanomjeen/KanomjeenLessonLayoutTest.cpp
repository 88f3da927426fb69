// Where the lesson's conversation box stands at each guide: on screen, and clear of the guide a
// person must tap, of the plates the cooking steps speak of and of the order being made.
#include "KanomjeenLessonPlayer.h"

#include "tests/game/StallKit/LessonBoxCheck.h"

namespace {

using namespace kj;

using stallkit::OnScreen;

struct KanomjeenLessonLayoutTest : KanomjeenTest {};

TEST_F(KanomjeenLessonLayoutTest, TheBoxCoversNoGuidePlateOrOrder) {
    for (const stallkit::LessonScreen& screen : stallkit::LessonScreens()) {
        SCOPED_TRACE(screen.Name());
        screen.Use();
        Open(0, true, screen.lang);
        d.Frames(2);
        KanomjeenTutorial* lesson = LessonPlayer::Lesson();
        ASSERT_NE(lesson, nullptr);
        ASSERT_EQ(lesson->guideCount, 11);
        stallkit::NamedBoxes keepClear = {{"order", OnScreen(PlacePos(2) + Vec2{0, 2.0f}, {2.0f, 1.3f})}};
        for (int p = 0; p < 3; ++p) keepClear.push_back({"plate " + std::to_string(p), OnScreen(PlatePos(p), {1.7f, 1.2f})});
        stallkit::ExpectBoxClearAtEveryGuide(d, *lesson, keepClear);
    }
}

}  // namespace

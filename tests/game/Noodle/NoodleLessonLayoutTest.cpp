// Where the lesson's conversation box stands at each guide of each lesson: on screen, and clear
// of the guide, of the counter the steps speak of (pot, bowl, plates, shelves) and of the lesson
// customer with the order; and each step's guide is the one that points at what the step names.
#include "NoodleLessonPlayer.h"

#include "game/Noodle/Tutorial/NoodleGuides.h"
#include "tests/game/StallKit/LessonBoxCheck.h"

namespace {

using namespace nd;

using stallkit::OfCollider;
using stallkit::OnScreen;

struct NoodleLessonLayoutTest : NoodleTest {};

TEST_F(NoodleLessonLayoutTest, TheBoxCoversNoGuideCounterOrLessonCustomer) {
    const int guides[] = {14, 9, 9, 11, 11, 12};
    for (int stage = 0; stage < 6; ++stage)
    for (const stallkit::LessonScreen& screen : stallkit::LessonScreens()) {
        SCOPED_TRACE("lesson " + std::to_string(stage) + " " + screen.Name());
        screen.Use();
        Open(stage, true, screen.lang);
        d.Frames(2);
        NoodleTutorial* lesson = LessonPlayer::Lesson();
        ASSERT_NE(lesson, nullptr);
        ASSERT_EQ(lesson->guideCount, guides[stage]);
        stallkit::NamedBoxes counter = {{"pot", OfCollider(st->pot->gameObject())},
                                        {"bowl", OfCollider(st->bowl->gameObject())},
                                        {"order", OnScreen(PlacePos(2) + Vec2{0, 2.0f}, {2.0f, 1.3f})},
                                        {"customer", OnScreen(PlacePos(2), {1.4f, 2.2f})}};
        for (int p = 0; p < 3; ++p) counter.push_back({"plate " + std::to_string(p), OfCollider(Plate(p)->gameObject())});
        for (int i = 0; i < NoodleIngre::kIngredients; ++i)
            counter.push_back({"ingredient " + std::to_string(i), OfCollider(st->Ingredient(i)->gameObject())});
        // Before any guide (the opening lines) and at every guide.
        stallkit::ExpectBoxClearAtEveryGuide(d, *lesson, counter, true);
    }
}

// Guide g of a lesson is drawn over what NoodleLessonGuides says it points at.
TEST_F(NoodleLessonLayoutTest, EachGuideStandsOverItsTarget) {
    for (int stage = 0; stage < 6; ++stage) {
        SCOPED_TRACE("lesson " + std::to_string(stage));
        Open(stage, true, "TH");
        d.Frames(2);
        NoodleTutorial* lesson = LessonPlayer::Lesson();
        const std::vector<GuideSpot>& table = NoodleLessonGuides(stage);
        ASSERT_EQ(static_cast<int>(table.size()), lesson->guideCount);
        for (int g = 0; g < lesson->guideCount; ++g) {
            const eng::Vec3 at = lesson->Guide(g)->transform().position();
            Vec2 want;
            switch (table[static_cast<size_t>(g)].kind) {
                case GuideSpot::Kind::Order: want = PlacePos(2) + Vec2{0, 2.0f}; break;
                case GuideSpot::Kind::Ingredient: want = IngredientPos(table[static_cast<size_t>(g)].First()); break;
                case GuideSpot::Kind::Vessel: want = kPotPos; break;
                case GuideSpot::Kind::Plating: want = (kBowlPos + PlatePos(0)) * 0.5f; break;
                case GuideSpot::Kind::Serving: want = PlatePos(0); break;
                default: ADD_FAILURE() << "guide " << g << " of a kind the noodle stall has not"; break;
            }
            EXPECT_NEAR(at.x, want.x, 1e-4f) << "guide " << g;
            EXPECT_NEAR(at.y, want.y, 1e-4f) << "guide " << g;
        }
    }
}

}  // namespace

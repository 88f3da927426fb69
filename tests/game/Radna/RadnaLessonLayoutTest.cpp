// Where the rad na lessons' conversation box stands at each guide: on screen, and clear of the
// guide a person must tap, of the stations the steps speak of, of customer place 2 and its order.
#include "RadnaLessonPlayer.h"

#include "tests/game/StallKit/LessonBoxCheck.h"

namespace {

using namespace rn;
using stallkit::OnScreen;

// What a person must see or touch during a lesson, by its collider.
stallkit::NamedBoxes Stations(GameRadnaMain* stall) {
    stallkit::NamedBoxes out;
    auto add = [&](const std::string& name, eng::GameObject* go) { out.push_back({name, stallkit::OfCollider(go)}); };
    for (int k = 0; k < 11; ++k) add("ingredient " + std::to_string(k), stall->radnaBowl->ingredientGroup->GetChild(k)->gameObject());
    add("bowl", stall->radnaBowl->bowl->gameObject());
    add("pan", stall->radnaPan->gameObject());
    for (int p = 0; p < 3; ++p) add("plate " + std::to_string(p), stall->radnaDish->dishGroup->GetChild(p)->gameObject());
    out.push_back({"order", OnScreen(PlacePos(2) + Vec2{0, 2.0f}, {2.0f, 1.3f})});
    out.push_back({"customer", OnScreen(PlacePos(2), {1.8f, 2.4f})});
    return out;
}

TEST_F(RadnaTest, LessonBoxCoversNoGuideStationOrOrder) {
    for (int stage = 0; stage < RadnaTutorial::kLessons; ++stage)
        for (const stallkit::LessonScreen& screen : stallkit::LessonScreens()) {
            SCOPED_TRACE("lesson " + std::to_string(stage) + " " + screen.Name());
            screen.Use();
            Open(stage, true, screen.lang);
            d.Frames(2);
            RadnaTutorial* lesson = RadnaLessonPlayer::Lesson();
            ASSERT_NE(lesson, nullptr);
            ASSERT_EQ(lesson->guideCount, static_cast<int>(RadnaTutorial::GuideSpots(stage).size()));
            stallkit::ExpectBoxClearAtEveryGuide(d, *lesson, Stations(ctrl));
        }
}

}  // namespace

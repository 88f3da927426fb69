// The omelette lessons' guides and conversation box: each guide stands over what its step speaks
// of, and the box (with its speaker) stays on screen, clear of the guide a person must see or tap,
// of every station of the counter and of the lesson customer with the order.
#include "OmletLessonPlayer.h"

#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/GameCustomer.h"
#include "tests/game/StallKit/LessonBoxCheck.h"

namespace {

using namespace om;
using stallkit::OfCollider;
using stallkit::OnScreen;

TEST_F(OmletTest, EachLessonGuideStandsOverWhatItsStepSpeaksOf) {
    for (int stage = 0; stage < OmletTutorial::kLessons; ++stage) {
        SCOPED_TRACE("lesson " + std::to_string(stage));
        Open(stage, true, "EN");
        d.Frames(2);
        OmletTutorial* lesson = OmletLessonPlayer::Lesson();
        ASSERT_NE(lesson, nullptr);
        const std::vector<GuideSpot> spots = OmletTutorial::GuideSpots(stage);
        ASSERT_EQ(lesson->guideCount, static_cast<int>(spots.size()));
        eng::Transform* sources = ctrl->omletPickable->pickableGroup;
        for (int g = 0; g < lesson->guideCount; ++g) {
            const GuideSpot& spot = spots[static_cast<size_t>(g)];
            eng::GameObject* target = nullptr;
            Vec2 want = PlacePos(2) + Vec2{0, 2.0f};  // the order bubble
            switch (spot.kind) {
                case GuideSpot::Kind::Order: break;
                case GuideSpot::Kind::Ingredient: target = Bowl()->ingredientGroup->GetChild(spot.First())->gameObject(); break;
                case GuideSpot::Kind::SideItem: target = sources->GetChild(spot.First())->gameObject(); break;
                case GuideSpot::Kind::Bowl: target = Bowl()->bowl->gameObject(); break;
                case GuideSpot::Kind::Vessel: target = Pan(0)->gameObject(); break;
                case GuideSpot::Kind::Clock: want = ClockPos(0); break;
                case GuideSpot::Kind::Plate: target = Plate(0)->gameObject(); break;
                default: ADD_FAILURE() << "guide " << g << " of a kind the omelette stall has not"; break;
            }
            if (target) want = {target->transform().position().x, target->transform().position().y};
            const eng::Vec3 at = lesson->Guide(g)->transform().position();
            EXPECT_NEAR(at.x, want.x, 1e-4f) << "guide " << g;
            EXPECT_NEAR(at.y, want.y, 1e-4f) << "guide " << g;
            // The guide covers its target: a press on it reaches the target once the guide is done.
            if (target) {
                EXPECT_TRUE(OfCollider(lesson->Guide(g)).Overlaps(OfCollider(target))) << "guide " << g;
            }
        }
        // What lesson steps unlock, by their reference objects.
        const std::vector<std::string> sides = stage == 0   ? std::vector<std::string>{"Rice", "Setter|Oil", "Paste|Sauce", "Paste|ShrimpPaste"}
                                               : stage == 4 ? std::vector<std::string>{"Setter|Tangshai"}
                                                            : std::vector<std::string>{"Rice", "Setter|Oil"};
        ASSERT_EQ(lesson->refObj.size(), sides.size() + 1);
        EXPECT_EQ(lesson->refObj[0].get(), GameCustomer::instance->customer[2]->itemGetter->gameObject());
        for (size_t r = 0; r < sides.size(); ++r) EXPECT_EQ(lesson->RefAs<InteractListener>(r + 1)->selfText, sides[r]) << r;
    }
}

TEST_F(OmletTest, TheLessonBoxCoversNoGuideStationOrLessonCustomer) {
    for (int stage = 0; stage < OmletTutorial::kLessons; ++stage)
        for (const stallkit::LessonScreen& screen : stallkit::LessonScreens()) {
            SCOPED_TRACE("lesson " + std::to_string(stage) + " " + screen.Name());
            screen.Use();
            Open(stage, true, screen.lang);
            d.Frames(2);
            OmletTutorial* lesson = OmletLessonPlayer::Lesson();
            ASSERT_NE(lesson, nullptr);
            stallkit::NamedBoxes counter = {
                {"order", OnScreen(PlacePos(2) + Vec2{0, 2.0f}, {2.0f, 1.3f})},
                {"customer", OnScreen(PlacePos(2), {1.8f, 2.4f})},
                {"clock", OnScreen(ClockPos(0), {1.0f, 1.0f})},
            };
            // Every touchable thing of the counter; the customers are the two boxes above.
            for (auto* col : ctrl->gameObject()->GetComponentsInChildren<eng::BoxCollider2D>()) {
                eng::GameObject* go = col->gameObject();
                if (go->GetComponent<InteractListener>() && go->name != "PlayBlocker" &&
                    !go->GetComponentInParent<CustomerContoller>())
                    counter.push_back({go->name, OfCollider(go)});
            }
            // Before any guide (the opening lines) and at every guide.
            stallkit::ExpectBoxClearAtEveryGuide(d, *lesson, counter, true);
        }
}

}  // namespace

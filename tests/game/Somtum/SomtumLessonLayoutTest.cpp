// Where the lesson's conversation box stands at each guide of each lesson: on screen, clear of the
// guide and its pointer, of the stations the steps speak of, and of the customer being served
// (body and bubble) while the other customer's place may lie under it.
#include "SomtumLessonPlayer.h"

#include "game/Tutorial/TutorialRef.h"
#include "tests/game/StallKit/LessonBoxCheck.h"

namespace {

using namespace st;

using stallkit::NamedBoxes;
using stallkit::OfCollider;
using stallkit::OnScreen;

struct SomtumLessonLayoutTest : SomtumTest {
    // The salad stations, and with grill the grill and the steamer too.
    NamedBoxes Stations(bool grill) const {
        NamedBoxes out = {{"mortar", OfCollider(Mortar()->mortar->gameObject())},
                          {"plate 0", OnScreen(PlatePos(0), {1.75f, 1.3f})}};
        for (int i = 0; i < Mortar()->ingredientGroup->childCount(); ++i)
            out.push_back({"ingredient " + std::to_string(i), OfCollider(Mortar()->ingredientGroup->GetChild(i)->gameObject())});
        if (!grill) return out;
        out.push_back({"steamer", OnScreen(kPotPos, {1.9f, 1.6f})});
        out.push_back({"baskets", OnScreen(kBasketsPos, {2.6f, 1.1f})});
        for (int i = 0; i < 3; ++i) {
            out.push_back({"slot " + std::to_string(i), OnScreen(SlotPos(i), {1.5f, 1.15f})});
            out.push_back({"tray " + std::to_string(i), OnScreen(TrayPos(i), {1.5f, 1.15f})});
        }
        return out;
    }
};

NamedBoxes CustomerAt(int place) {
    const Vec2 at = kLayout.PlacePos(place);
    return {{"customer " + std::to_string(place), OnScreen(at, {1.4f, 2.2f})},
            {"order " + std::to_string(place), OnScreen(at + Vec2{0, 2.0f}, {2.0f, 1.3f})}};
}

// The customer each guide of the first lesson serves, one at a time: the wing, the salad, the
// sticky rice. The salad lessons keep both customers waiting at every guide.
std::vector<int> Served(int stage, int guide) {
    if (stage > 0) return {0, 2};
    return {guide < 8 ? 2 : guide < 18 ? 0 : 2};
}

TEST_F(SomtumLessonLayoutTest, TheBoxCoversNoGuideStationOrServedCustomer) {
    for (const char* lang : {"TH", "EN"})
        for (int stage = 0; stage < SomtumTutorial::kLessons; ++stage) {
            SCOPED_TRACE(std::string(lang) + " lesson " + std::to_string(stage));
            Open(stage, true, lang);
            d.Frames(2);
            SomtumTutorial* lesson = SomtumLessonPlayer::Lesson();
            ASSERT_NE(lesson, nullptr);
            const auto atGuide = [&](int g) {
                NamedBoxes out;
                // The opening lines come before the first customer.
                if (g < 0) return out;
                for (int place : Served(stage, g))
                    for (const auto& b : CustomerAt(place)) out.push_back(b);
                if (eng::Transform* p = lesson->Guide(g)->transform().Find("Pointer")) {
                    const eng::Vec3 at = p->position();
                    out.push_back({"pointer", OnScreen({at.x, at.y}, p->gameObject()->GetComponent<eng::SpriteRenderer>()->DrawSize())});
                }
                return out;
            };
            stallkit::ExpectBoxClearAtEveryGuide(d, *lesson, Stations(stage == 0), true, atGuide);
        }
}

}  // namespace

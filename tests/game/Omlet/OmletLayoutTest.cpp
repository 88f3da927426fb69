// The play scene laid out for a finger on a 16:9 screen: every touchable thing of the counter on
// screen and clear of every other, so that a press lands on what it is meant for.
#include "OmletFixture.h"
#include "tests/game/StallKit/ScreenBoxes.h"

namespace {

using namespace om;

TEST_F(OmletTest, EveryTouchableThingStandsApartOnScreen) {
    OpenPlaying(5);
    std::vector<std::pair<std::string, stallkit::ScreenBox>> boxes;
    for (auto* col : ctrl->gameObject()->GetComponentsInChildren<eng::BoxCollider2D>()) {
        eng::GameObject* go = col->gameObject();
        if (go->name == "PlayBlocker" || !go->GetComponent<InteractListener>()) continue;
        boxes.push_back({go->name, stallkit::OfCollider(go)});
    }
    // Seventeen buttons, the bowl, two pans, five sources, three plates, the bin and the jar.
    EXPECT_GE(boxes.size(), 30u);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto& [name, b] = boxes[i];
        EXPECT_TRUE(b.Inside(1280, 720)) << name;
        for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(b.Overlaps(boxes[j].second)) << name << " / " << boxes[j].first;
    }
}

}  // namespace

// Customers walking in past others already standing: the walker is drawn behind every standing
// customer and bubble it crosses, and in front of them again once it stands.
#include <gtest/gtest.h>

#include "CustomerFixture.h"
#include "engine/core/draw_list.h"

namespace {

using fixture::Config;

struct CustomerWalkTest : fixture::CustomerFixture {
    // The place an object's picture belongs to, or -1.
    int PlaceOf(const eng::GameObject* go) const {
        for (const eng::Transform* t = &go->transform(); t; t = t->parent())
            for (int i = 0; i < config.places; ++i)
                if (t == &Place(i)->transform()) return i;
        return -1;
    }
    static bool Under(const eng::GameObject* go, const eng::GameObject* root) {
        for (const eng::Transform* t = &go->transform(); t; t = t->parent())
            if (t->gameObject() == root) return true;
        return false;
    }
    static bool Overlap(const eng::Rect& a, const eng::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
    // Pictures of the walker drawn over a standing customer's or bubble's picture they cross.
    int CoveredThisFrame(int walking, int& crossings) const {
        const eng::GameObject* walker = Place(walking)->customerObj.get();
        const auto list = eng::BuildWorldDrawList();
        int covered = 0;
        for (size_t a = 0; a < list.size(); ++a) {
            if (!list[a].renderer || !Under(list[a].object, walker)) continue;
            for (size_t b = 0; b < list.size(); ++b) {
                const int other = list[b].renderer ? PlaceOf(list[b].object) : -1;
                if (other < 0 || other == walking || !Overlap(list[a].rect, list[b].rect)) continue;
                ++crossings;
                if (a > b) ++covered;
            }
        }
        return covered;
    }
};

TEST_F(CustomerWalkTest, AWalkerPassesBehindTheStandingCustomersAndTheirBubbles) {
    Load(Config{3});
    gc->SetValue(1, 3, 100, 1.0f);
    int crossings = 0;
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE("customer " + std::to_string(n));
        std::vector<eng::GameObject*> before;
        for (auto* c : gc->customer) before.push_back(c->customerObj.get());
        gc->SetStop(false);
        gc->SpawnCustomer();
        int walking = -1;
        for (int i = 0; i < 3; ++i)
            if (Place(i)->customerObj && Place(i)->customerObj.get() != before[static_cast<size_t>(i)]) walking = i;
        ASSERT_GE(walking, 0);
        int covered = 0;
        while (!Ready(walking)) {
            ASSERT_LT(eng::Time::time(), 60.0f) << "never arrived";
            driver.Frame();
            covered += CoveredThisFrame(walking, crossings);
        }
        EXPECT_EQ(covered, 0);
        // Standing, its face is drawn over its own figure as before.
        const auto order = [&](const char* name) {
            return Place(walking)->customerObj->transform().Find(name)->gameObject()->GetComponent<eng::SpriteRenderer>()->sortingOrder;
        };
        EXPECT_EQ(order("Head/Eyes"), 2);
        EXPECT_EQ(Place(walking)->customerObj->GetComponent<eng::SpriteRenderer>()->sortingOrder, 1);
    }
    // The later walkers did cross the customers already standing.
    EXPECT_GT(crossings, 0);
}

}  // namespace

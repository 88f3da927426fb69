/*
 * Looks up, by lesson number, the ordered list of spots that a noodle lesson's guides point at,
 * from a table built once on the first call and handed out by const reference.
 */
#include "game/Noodle/Tutorial/NoodleGuides.h"

#include <cstddef>

namespace {
using K = GuideSpot::Kind;
GuideSpot Item(int i) { return GuideSpot::Ingredient(i); }
const GuideSpot kOrder = GuideSpot::Order(), kPot = GuideSpot::Vessel(), kPlating = GuideSpot::Of(K::Plating),
                kServing = GuideSpot::Of(K::Serving);
}  // namespace

const std::vector<GuideSpot>& NoodleLessonGuides(int lesson) {
    // A spot's place in its row is its guide number, counted from 0: in lesson 0 guide 9 is
    // Item(3), and guides 2, 4 and 6 serve both dishes.
    static const std::vector<std::vector<GuideSpot>> guides = {
        // Two dishes: egg noodles with grilled pork, then rice vermicelli in clear soup.
        {kOrder, Item(4), Item(0), Item(6), kPot, Item(13), Item(19), kPlating, kServing, Item(3), Item(8), Item(9),
         kPlating, kServing},
        {kOrder, Item(5), Item(0), Item(7), kPot, Item(14), Item(18), kPlating, kServing},
        {kOrder, Item(1), Item(0), Item(7), kPot, Item(11), Item(18), kPlating, kServing},
        {kOrder, Item(2), Item(0), Item(8), Item(7), kPot, Item(15), Item(17), Item(19), kPlating, kServing},
        {kOrder, Item(5), Item(0), Item(8), Item(7), kPot, Item(15), Item(12), Item(19), kPlating, kServing},
        {kOrder, Item(2), Item(0), Item(8), Item(7), Item(10), kPot, Item(15), Item(16), Item(19), kPlating, kServing},
    };
    // Returned for a negative or too large lesson; static, so that the reference outlives the
    // call.
    static const std::vector<GuideSpot> none;
    return lesson >= 0 && lesson < static_cast<int>(guides.size()) ? guides[static_cast<size_t>(lesson)] : none;
}

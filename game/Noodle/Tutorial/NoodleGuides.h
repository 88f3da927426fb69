#pragma once
// What each noodle lesson's guides point at, in guide order: the scene part builds the guides
// from it, and the lessons' steps name the guide whose target they speak of.
#include <vector>

struct NoodleGuide {
    enum class Kind { Order, Ingredient, Pot, Plating, Serving };
    Kind kind = Kind::Order;
    int ingredient = -1;  // for Ingredient

    bool operator==(const NoodleGuide&) const = default;
};

// The objects every noodle lesson's anchor watches.
enum class NoodleRef { OrderGetter, Count };

const std::vector<NoodleGuide>& NoodleLessonGuides(int lesson);

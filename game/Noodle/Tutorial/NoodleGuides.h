#pragma once
// What each noodle lesson's guides point at, in guide order: the scene part builds the guides
// from it, and the lessons' steps name the guide whose target they speak of.
#include <vector>

#include "game/Tutorial/GuideSpot.h"

// The objects every noodle lesson's anchor watches.
enum class NoodleRef { OrderGetter, Count };

const std::vector<GuideSpot>& NoodleLessonGuides(int lesson);

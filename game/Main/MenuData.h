#pragma once
#include <string>
#include <vector>

#include "engine/core/render.h"

// One customer's order, filled by the stall's order generator: the wanted menu codes and the
// pictures the order bubble shows, one entry per dish.
struct MenuData {
    std::vector<std::string> menuName;
    std::vector<eng::SpritePtr> menuSprite;
};

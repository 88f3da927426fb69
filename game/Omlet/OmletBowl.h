#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"

class InteractListener;

// The omelette stall's mixing bowl, as far as its pans read it: the bowl's listener (its code is
// the mix), whether it holds the egg alone, the cooking time of the last mix and the mix's
// cooking pictures. The buttons, beats and recipes come with the omelette stall.
class OmletBowl : public eng::Component {
public:
    InteractListener* bowl = nullptr;  // scene: its code is the bowl's code
    bool isEggOnly = false;
    int thisCookTime = 5;

    // All sprites under "Omlet/" + the code + "/"; none for an unfinished bowl.
    std::vector<eng::SpritePtr> GetSpriteSet() const;
    int GetCookTime() const { return isEggOnly ? 5 : thisCookTime; }
};

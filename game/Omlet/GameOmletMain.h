#pragma once
#include <vector>

#include "engine/core/object.h"
#include "game/Gameplay/StallController.h"

class OmletBowl;
class OmletDish;
class OmletPan;
class OmletPickable;
class OmletTutorial;

// The omelette stall (stall 3): nine egg kinds, each served plain, with dipping sauce or with
// shrimp paste (menu 3k + p). The stage table names egg kinds; each stage opens its bowl
// ingredients and side items, and the cooking-speed upgrade goes to the bowl.
class GameOmletMain : public eng::Cloneable<GameOmletMain, StallMain<GameOmletMain, OmletTutorial>> {
public:
    OmletDish* omletDish = nullptr;          // scene
    OmletBowl* omletBowl = nullptr;          // scene
    std::vector<OmletPan*> omletPan;         // scene
    OmletPickable* omletPickable = nullptr;  // scene

    GameOmletMain();

    // The featured egg kind's plain menu (3k); menu 0 when the stage does not serve it.
    int GetFeaturingMenu() override;

protected:
    void OpenStage(const StallStage& line) override;
    std::vector<int> ExpandMenus(const std::vector<int>& listed) override { return def.ExpandMenus(listed); }
    int FeaturedMenuIndex(int featured) const override { return 3 * featured; }
    void SetCookTime(float multiplier) override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

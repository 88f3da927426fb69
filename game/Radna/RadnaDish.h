#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"
#include "game/Gameplay/Stations.h"

class InteractListener;

// The three serving plates: each takes one finished dish, from the bowl (a rad na dish) or from
// the pan (a stir-fry), when its code is one the plates accept. "Dish" while empty, "Dish|" and
// the dish's code once it holds one.
class RadnaDish : public eng::Cloneable<RadnaDish> {
public:
    eng::Transform* dishGroup = nullptr;      // scene: children 0 to 2 are the plates
    std::vector<eng::SpritePtr> dishSprite;   // scene: [0] out of use, [1] in use
    int dishCount = 3;
    std::vector<eng::SpriteRenderer*> allDish;
    std::vector<eng::SpritePtr> foodSprite;   // scene: the picture on the plate for each accepted code
    std::vector<std::string> listenItem;      // scene: the codes the plates accept
    float scaleSpeed = 0.1f;
    std::vector<std::string> animItems;

    void SetDish(int num);
    void PlaceDish(InteractListener* dishSel);
    void SelectDish(InteractListener* dishSel);
    void ClearDish(InteractListener* dishSel);
    eng::Routine AddAnim(eng::GameObject* plate);

    void Start() override;

private:
    station::PlateRow Row();

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"
#include "game/Gameplay/Stations.h"

class InteractListener;

// The three serving plates. A plate takes one finished bowl whose code it lists and then
// carries "Dish|" + that code, the menu code customers order.
class NoodleDish : public eng::Cloneable<NoodleDish> {
public:
    eng::Transform* dishGroup = nullptr;     // scene: children 0-2 are the plates
    std::vector<eng::SpritePtr> dishSprite;  // scene: [0] out of use, [1] in use
    int dishCount = 3;
    std::vector<eng::SpriteRenderer*> allDish;
    std::vector<eng::SpritePtr> foodSprite;  // scene, parallel to listenItem
    std::vector<std::string> listenItem;     // scene: the bowl codes a plate takes
    float scaleSpeed = 0.1f;
    std::vector<std::string> animItems;

    void SetDish(int num);
    void PlaceDish(InteractListener* dishSel);
    void SelectDish(InteractListener* dishSel);
    void ClearDish(InteractListener* dishSel);
    eng::Routine AddAnim(eng::GameObject* plate);

    InteractListener* Plate(int i) const;

    void Start() override;

private:
    // The shared plate row, taking the bowl codes of listenItem.
    station::PlateRow Row();

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

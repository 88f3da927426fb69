#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"
#include "game/Gameplay/Stations.h"

class InteractListener;

// The plates: each takes one finished salad or grilled item ("Dish|" + its code) from the mortar
// or a grill slot, which empties itself; a filled plate is lifted and served or thrown away.
class SomtumDish : public eng::Cloneable<SomtumDish> {
public:
    eng::Transform* dishGroup = nullptr;     // scene: child i is plate i
    int dishCount = 3;
    std::vector<eng::SpritePtr> dishSprite;  // scene: [0] closed, [1] open
    std::vector<eng::SpriteRenderer*> allDish;
    std::vector<eng::SpritePtr> foodSprite;  // scene: the food picture of each entry of listenItem
    std::vector<std::string> listenItem;     // scene: the codes a plate takes
    float scaleSpeed = 0.1f;

    void SetDish(int num);
    void PlaceDish(InteractListener* dishSel);
    void SelectDish(InteractListener* dishSel);
    void ClearDish(InteractListener* dishSel);
    eng::Routine AddAnim(eng::GameObject* plate);

    void Start() override;

private:
    void Collect();
    void HookRow();
    station::PlateRow row;
    std::vector<std::string> animItems;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

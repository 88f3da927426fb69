#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"
#include "game/Gameplay/CookingVessel.h"
#include "game/Gameplay/MixingBowl.h"

class InteractListener;

// The rad na mixing bowl and its row of eleven ingredient buttons. Ingredients are tapped in any
// order; the broth or the sauce closes the bowl against the seven recipes as exact sets: a rad na
// dish is finished in the bowl, a stir-fry becomes a raw mix for the pan ("<name>_Raw"), anything
// else is "Fail". The bowl is dragged like the other vessels and empties when a plate, the pan or
// the bin takes it.
class RadnaBowl : public eng::Cloneable<RadnaBowl, MixingBowl> {
public:
    std::vector<eng::SpritePtr> ingrLock;        // scene: each button's locked picture
    eng::SpriteRenderer* foodDone = nullptr;     // scene: the finished dish in the bowl
    std::vector<eng::SpritePtr> foodSprite;      // scene: finished pictures by menu index
    int instantDoneCount = 4;
    eng::SpritePtr foodFail;                     // scene
    bool isDone = false;

    RadnaBowl();

    void InitIngredient(const std::vector<int>& openSlot);
    void AddIngredient(InteractListener* thisIngr);
    void RefuseItem(InteractListener* item);
    void CleanBowl(InteractListener* thisMortar);
    std::vector<eng::SpritePtr> GetSpriteSet() const;
    int GetCookTime() const { return thisCookTime; }
    void AnimIngrediant(eng::GameObject* button, int ingredient, int doneMenu);
    // The added ingredient has settled: what the bowl shows once the dish is decided.
    void Settled(int doneMenu);

    // No result for the ingredient animation: the bowl is still open.
    static constexpr int kNoResult = -3;

    void Update() override;

private:
    void HideInside();

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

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

// The omelette stall's mixing bowl and its row of seventeen ingredient buttons. Ingredients are
// tapped in; the bowl is beaten by tapping it, once the egg is in. The fifth beat decides the
// mix: the recipe whose set equals the bowl's content, else a luck roll between "Special" and
// "EggFail". The egg alone, beaten at most twice, is a fried egg, ready at once. The bowl is
// dragged onto a pan (or the bin), which empties it.
class OmletBowl : public eng::Cloneable<OmletBowl, MixingBowl> {
public:
    eng::SpritePtr ingrLock;                     // scene: a locked button's picture
    std::vector<eng::SpritePtr> eggMenu;         // scene: finished pictures by recipe index
    eng::SpriteRenderer* eggSprite = nullptr;    // scene: the egg in the bowl
    eng::SpritePtr eggNormal;                    // scene
    std::vector<eng::SpritePtr> eggStired;       // scene: two pictures of the beaten mix
    eng::SpritePtr eggFail, eggSpecial;          // scene
    std::vector<eng::GameObject*> mixer;         // scene: [0] the whisk at rest, [1] beating
    bool isEggOnly = false;
    eng::SpriteRenderer* eggDone = nullptr;      // scene: the finished mix, hidden until decided
    TapCounter beats;  // tapCount and doneCount (5)
    int luckRate = 5;
    bool isBlockTap = false;
    bool isNoTap = false;
    float stirCount = 0;
    float stirTime = 0.3f;

    OmletBowl();

    int& tapCount() { return beats.tapCount; }
    int tapCount() const { return beats.tapCount; }

    void InitIngredient(const std::vector<int>& openSlot);
    void AddIngredient(InteractListener* thisIngr);
    void TapBowl(InteractListener* item);
    void RefuseItem(InteractListener* item);
    void CleanBowl(InteractListener* thisMortar);
    bool CheckTapable() const;
    // All sprites under "Omlet/" + the code + "/"; none for an unfinished bowl.
    std::vector<eng::SpritePtr> GetSpriteSet() const;
    int GetCookTime() const { return isEggOnly ? 5 : thisCookTime; }
    void SetBlockTap(bool isBlock) { isNoTap = isBlock; }

    void Update() override;

private:
    eng::Routine AnimBowl();
    void AnimIngrediant(eng::GameObject* button, int ingredient);
    void HideInside(int from);
    void SetCode(const std::string& code);

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

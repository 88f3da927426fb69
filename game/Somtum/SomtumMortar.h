#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"
#include "game/Gameplay/CookingVessel.h"
#include "game/Gameplay/Stations.h"

class InteractListener;

// The salad station: thirteen ingredient buttons drop ingredients into the mortar, five pounds
// name the salad at once (the exact recipe, else a lucky "Special" or a failed "TumMuor"), and a
// press that moves more than half a unit lifts the mortar to carry it to a plate.
class SomtumMortar : public eng::Cloneable<SomtumMortar> {
public:
    eng::Transform* ingredientGroup = nullptr;  // scene: the 13 buttons, in ingredient order
    std::vector<eng::SpriteRenderer*> ingrSprite;
    std::vector<eng::SpritePtr> ingrLock, ingrUnlock;  // scene
    InteractListener* mortar = nullptr;                // scene
    std::vector<eng::SpritePtr> mortarMenu;            // scene: finished salad pictures
    eng::SpritePtr mortarFail, mortarSpecial;          // scene
    eng::GameObject* mortarFront = nullptr;            // scene
    std::vector<eng::GameObject*> pestle;              // scene: [0] at rest, [1] pounding
    eng::Transform* insideMorTar = nullptr;            // scene: the 13 in-mortar pictures
    std::vector<eng::GameObject*> ingrInMortar;
    eng::SpriteRenderer* mortarDone = nullptr;  // scene
    std::vector<std::string> allMenu;
    int menuNum = 10;
    std::vector<std::string> allIngr;
    int ingrNum = 13;
    RecipeMatcher allRecipe;
    int tapCount = 0;
    int doneCount = 5;
    int luckRate = 1;
    std::vector<bool> mortarAdd;
    int addCount = 0;
    station::PressDrag drag;
    bool isBlockTap = false;
    float poundCount = 0;
    float poundTime = 0.3f;
    bool isAnim = false;
    std::vector<std::string> animItems;
    float scaleSpeed = 0.1f;

    static const std::vector<std::string>& SaladCodes();
    static const std::vector<std::string>& IngredientCodes();
    static inline const std::string kEmptyCode = "Mortar";
    static inline const std::string kFailCode = "TumMuor";
    static inline const std::string kSpecialCode = "Special";

    void InitIngredient(const std::vector<int>& openSlot);
    void InitialData();
    void AddIngredient(InteractListener* thisIngr);
    void AnimIngrediant(eng::GameObject* addIngr, eng::GameObject* mortarIngr);
    void TapMortar(InteractListener* item);
    bool CheckPoundable() const;
    eng::Routine AnimMortar();
    int FindMenu() const;
    void PickMortar(InteractListener* item);
    void RefuseItem(InteractListener* item);
    void CleanMortar(InteractListener* thisMortar);
    void SetIngreActive(const std::vector<int>& idList, bool isActive);

    void Start() override;
    void Update() override;

private:
    // The point 5 units along the camera ray through the pointer.
    void EndAnim(const std::string& key);
    station::IngredientShelf shelf;
    TapCounter pounds;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

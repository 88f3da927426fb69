#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"

// Pictures by stage for the stall's props (grill, steamer and basket, seafood trays, egg, salted
// crab, fermented fish, dried-shrimp mix, cucumber, fruits). Every stage looks the same for now.
class GameSomtumObjSetter : public eng::Cloneable<GameSomtumObjSetter> {
public:
    struct PictureSet {
        eng::SpriteRenderer* renderer = nullptr;
        std::vector<eng::SpritePtr> sprites;
    };
    PictureSet stoveObj, riceObj, riceContObj, seafoodObj, seafoodObj2, eggObj, crabObj, pickledFishObj,
        shrimpMixObj, cucumberObj, fruitObj;

    void SetStage(int stageNum) { (void)stageNum; }
    void Start() override {}
};

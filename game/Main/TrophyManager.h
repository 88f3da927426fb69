#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"

namespace eng {
class Image;
}
class TrophyDetail;

// The trophy shelf: one place per stall, its trophy by the stall's total stars.
class TrophyManager : public eng::Cloneable<TrophyManager> {
public:
    eng::Transform* labelGroup = nullptr;   // child i: stall i's name label
    eng::Transform* trophyGroup = nullptr;  // child i: stall i's place; its first child the trophy
    std::vector<eng::Image*> shelfTrophy;
    TrophyDetail* trophyDetail = nullptr;
    std::string shinyObj;  // template path of the shine of a full trophy
    std::string trophyPath = "Trophy/";
    std::vector<std::string> gameName;
    std::vector<int> tropyRank;
    // Per stall: first, second and third trophy, then the one not yet earned.
    std::vector<std::vector<eng::SpritePtr>> allSprite;

    // 0 below 10 stars, 1 below 20, 2 below 30, 3 at 30.
    int GetTrophyRank(int stageID);
    void ShowInfo(int id);

    void Start() override;
    const eng::MethodTable* Methods() const override;

private:
    eng::Routine InitTrophy();

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

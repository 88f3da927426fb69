#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"

namespace eng {
class CanvasGroup;
class Image;
class Text;
}  // namespace eng
struct StageInfo;

// The stage panel: one stage of one stall with its goals, best results and restrictions, and the
// four one-stage boosters. Its start button pays for the chosen boosters and enters the stage (or
// the stage's lesson the first time). Lives in the selection scene and in every stall scene.
class StageDetail : public eng::Cloneable<StageDetail> {
public:
    eng::CanvasGroup* selfCanvas = nullptr;
    eng::CanvasGroup* mainCanvas = nullptr;  // the screen's main panel, hidden on entering
    eng::Image* gameIcon = nullptr;
    std::string iconPath = "StageIcon/";
    eng::Text* stageName = nullptr;
    eng::Transform* starGroup = nullptr;  // child i is star i + 1
    std::vector<eng::Image*> stars;
    int starCount = 3;
    std::vector<eng::SpritePtr> starSprite;  // 0 not earned, 1 earned
    eng::Text* stageTypeTxt = nullptr;
    eng::Image* typeIcon = nullptr;
    std::vector<eng::SpritePtr> typeSprite;  // by objective mode
    eng::Transform* goalGroup = nullptr;     // children 0..2 goals, child 3 the best objective
    std::vector<eng::Text*> goalText;
    eng::Text* playerHigh = nullptr;
    eng::Text* highScoreTxt = nullptr;
    std::vector<eng::GameObject*> ruleActive;
    eng::Text* timeTxt = nullptr;
    std::vector<eng::Text*> boosterText;
    eng::GameObject* boosterBox = nullptr;
    eng::Text* boosterTotal = nullptr;
    std::vector<bool> toggleBoost = std::vector<bool>(4, false);
    std::vector<int> toggleCost = {100, 100, 300, 300};
    int totalCost = 0;
    int boosterCount = 4;
    eng::GameObject* backBtn = nullptr;        // may be absent
    eng::GameObject* blockInteract = nullptr;  // may be absent
    std::string targetStage = "";
    int selStage = 0;
    int curSel = -1;
    StageInfo* playerStageInfo = nullptr;  // inside the long-lived profile's record
    std::string lang = "TH";

    void Initial(const std::string& stageTar, int stageNum);
    void ShowDetail(int stageID);
    void SetShow(bool isShow);
    void TogglerBooster(int index);
    void TogglerBooster(int index, bool hasFx);
    void EnterStage();
    void ReplayStage();
    eng::SpritePtr GetGameIcon() const;

    const eng::MethodTable* Methods() const override;

private:
    void ShowTotal();
    void ShowMessage(const std::string& headTH, const std::string& bodyTH, const std::string& headEN,
                     const std::string& bodyEN);
    bool entering = false;  // the stage was entered: the start button is spent

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

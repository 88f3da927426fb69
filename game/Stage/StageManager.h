#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class CurrencyDisplay;
class InteractListener;
class SelectTutorial;
class StageDetail;
class StageSelector;
class StageUpgrade;
class TutorialList;

// The selection screen of one stall: ten stage points on a path over the photo of the stall's
// place, the star total, the stage panel, the upgrade panel and the lesson list (or, in the
// tutorial scene, the selection tutorial).
class StageManager : public eng::Cloneable<StageManager> {
public:
    eng::SpriteRenderer* photo = nullptr;
    std::vector<eng::SpritePtr> photoSprite;  // by place index
    eng::Text* starText = nullptr;            // may be absent
    eng::Transform* pointGroup = nullptr;     // child i is stage i
    TutorialList* tutorial = nullptr;
    std::vector<StageSelector*> stageSelect;
    std::vector<InteractListener*> stageInteract;
    int stageCount = 10;
    std::vector<std::string> allStage = StallScenes();  // by stall index
    std::string stageName = "";
    StageDetail* stageDetail = nullptr;
    StageUpgrade* stageUpgrade = nullptr;
    CurrencyDisplay* currency = nullptr;
    bool isTutorial = false;
    SelectTutorial* tutorialGuide = nullptr;
    eng::Image* rankingImg = nullptr;
    eng::Image* tutorialImg = nullptr;
    eng::SpritePtr rankingEN, tutorialEN;

    // Every stall's play scene, from the stall definitions.
    static std::vector<std::string> StallScenes();

    void SetStage();
    void ShowDetail(InteractListener* stagePoint);
    void EnterNextTutorial();

    void Start() override;
    const eng::MethodTable* Methods() const override;

private:
    void SetPlayable(int stage);
    void ShowOpen(int stage, bool open);
    bool entering = false;  // the lesson was asked for: a second press changes nothing

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

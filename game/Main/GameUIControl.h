#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"

namespace eng {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace eng
class ComboCounter;
class CurrencyDisplay;
class QuizControl;
class StageDetail;
class TimehandlerUI;

// The heads-up display of a stall scene, reached as GameplayComponent::ui: score, hearts, coins,
// the goal ladder, timer, combo, cookies, restrictions, the stage header, the pause panel, and the
// result panel with its ways out (replay through the stage panel, the selection scene, the map).
class GameUIControl : public eng::Cloneable<GameUIControl> {
public:
    eng::CanvasGroup* selfCanvas = nullptr;  // the whole display; not interactable until play
    eng::Text* scoreTxt = nullptr;
    eng::Text* heartTxt = nullptr;
    eng::Text* moneyTxt = nullptr;
    eng::Text* goalTxt = nullptr;    // progress / next threshold
    eng::Image* goalFill = nullptr;  // progress towards the 3-star threshold
    ComboCounter* comboCounter = nullptr;
    TimehandlerUI* timer = nullptr;  // the play timer
    std::vector<eng::GameObject*> ruleActive;  // no burnt food, no wrong dish, no customer leaving
    int ruleNum = 3;
    eng::Image* cookiesImg = nullptr;
    eng::Text* cookiesText = nullptr;
    eng::Image* modeIcon = nullptr;
    std::vector<eng::SpritePtr> modeSprite;  // by objective mode 0, 1, 2
    eng::CanvasGroup* stageInit = nullptr;   // the stage banner
    eng::Text* stageTxt = nullptr;
    eng::Transform* upgradeGroup = nullptr;  // child 0 heading, then rows (child 0 name, child 1 level)
    std::vector<eng::Text*> upgradeText;
    std::vector<eng::Text*> upgradeLvText;
    int upgradeCount = 4;
    eng::Transform* boosterGroup = nullptr;  // child 0 heading, then one icon per booster
    std::vector<eng::GameObject*> boosterObj;
    int boosterCount = 4;
    eng::GameObject* blockBG = nullptr;  // blocks the play area while paused
    eng::CanvasGroup* resultCanvas = nullptr;
    std::vector<eng::GameObject*> stars;
    std::vector<eng::Image*> resultImg;  // replaced by failIcon on a loss
    std::vector<eng::SpritePtr> failIcon;
    eng::Text* resultText = nullptr;
    eng::Text* scoreResultTxt = nullptr;
    eng::GameObject* coinResult = nullptr;
    eng::Text* coinResultTxt = nullptr;
    eng::GameObject* cookiesResult = nullptr;
    eng::Text* cookiesResultTxt = nullptr;
    eng::GameObject* trophyResult = nullptr;
    eng::Image* trophyResultImg = nullptr;
    std::vector<int> starScore;
    std::vector<eng::RectTransform*> goalLine;  // the 1-star and 2-star marks on the goal bar
    StageDetail* stageDetail = nullptr;
    CurrencyDisplay* currency = nullptr;
    QuizControl* quiz = nullptr;
    int quizNum = -1;  // the quiz due: -1 none, 0 or 1

    // Stage controller.
    void SetRuleActive(const std::vector<bool>& activeBool);
    void SetScore(int newValue);
    void SetHeart(int newValue);
    void SetMoney(int newValue);
    void SetLadder(const std::vector<int>& points);
    void UpdateGoal(int progress);
    void UpdateCookies(int curCookies);
    eng::Routine StageInitial();  // the stage banner, 2 s
    void SetStageOpen();
    void SetPause(bool isPause);
    void SetResult(int score, int coin, int cookies, int star, int newTrophy, int qID);

    // Stall controller.
    void SetStage(const std::string& stageName, const std::vector<std::string>& upgradeName,
                  const std::vector<int>& upgradeLv, const std::vector<bool>& boosterActive, int modeNum);

    // Result panel and stage panel buttons.
    void Replay();
    void Exit();
    void ExitToMap();
    void CancelReplay();

    void Start() override;
    const eng::MethodTable* Methods() const override;

private:
    void CollectRows();
    void AskQuizThen(void (GameUIControl::*action)());
    void ReplayAction();
    void ExitAction();
    void LeaveStall(const std::string& scene);
    int Threshold(int i) const;

    bool rowsCollected = false;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

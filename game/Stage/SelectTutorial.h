#pragma once
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace eng {
class CanvasGroup;
}
class ConversationBox;

// The selection tutorial: stages, the stage panel's mission, restrictions, time and boosters,
// opening and closing the upgrade panel, and finally the start button into the first lesson.
class SelectTutorial : public eng::Cloneable<SelectTutorial> {
public:
    eng::CanvasGroup* selfCanvas = nullptr;  // the tutorial's panel over the screen
    eng::GameObject* fieldBlocker = nullptr;  // while a guide is shown
    eng::Collider2D* fieldCol = nullptr;
    ConversationBox* converBox = nullptr;
    eng::GameObject* blocker = nullptr;  // while a conversation plays
    int guideCount = 0;
    // 0..9 guides (child 0 places the box), 11 the upgrade panel, 12 the stage panel, 14 the
    // Thai-only picture of the mission step.
    std::vector<eng::GameObject*> guideObj;
    std::vector<std::string> conver;
    std::vector<int> charanum;
    eng::GameObject* targetGuide = nullptr;
    int skipCount = 0;

    eng::Routine SetTutorial0();
    eng::Routine SetTutorial1();
    void SetGuideActive(int index);
    void SetHideGuide();
    eng::Routine PlayConver();
    void StartTutorial();
    void SetTestTxt();

    static constexpr int kUpgradePanel = 11;
    static constexpr int kStagePanel = 12;
    static constexpr int kThaiMission = 14;

    const eng::MethodTable* Methods() const override;

private:
    eng::GameObject* Guide(int index) const;
    eng::CanvasGroup* PanelOf(int index) const;
    void SetPanel(eng::CanvasGroup* panel, bool usable);
    // The cue of what the player is to tap now (nullptr: none).
    void Cue(eng::GameObject* on);
    // Each frame of a wait on `on`: a box the player opened meanwhile covers it, and while it is
    // open the cue shows that box's way back instead.
    void CueWait(eng::GameObject* on);
    // The cue on the start button, for as long as the scene lasts.
    eng::Routine CueStart(eng::GameObject* start);
    // Sets up one say step: the lines of the current language with their speakers, and shows the
    // guide (unless -1). The step's PlayConver follows.
    void Say(std::vector<std::string> th, std::vector<int> thSpeakers, std::vector<std::string> en,
                     std::vector<int> enSpeakers, int guide);

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

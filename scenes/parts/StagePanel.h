#pragma once
// The stage panel (goals, best results, boosters, start) as a scene part: the selection scene and
// every stall scene's replay build it with this.
#include <string>

#include "engine/core/object.h"
#include "engine/core/ui_controls.h"

namespace eng {
class CanvasGroup;
}
class StageDetail;

struct StagePanelOptions {
    // The close button's binding: the selection scene hides the panel, a stall scene goes back to
    // its result panel (GameUIControl "CancelReplay").
    eng::Component* closeTarget = nullptr;  // null: the panel's own SetShow(false)
    std::string closeMethod = "SetShow";
    eng::BindArg closeArg = false;
    // The start button: "EnterStage" for the stage shown, "ReplayStage" for the stage played.
    std::string startMethod = "EnterStage";
    eng::CanvasGroup* mainCanvas = nullptr;  // the screen's main panel, hidden on entering
    eng::GameObject* backBtn = nullptr;      // the screen's back button, hidden while shown
    bool withBlocker = true;                 // a full-screen input blocker behind the panel
};

// Pictures the panel uses: star and objective icons, booster buttons and "StageIcon/0".."StageIcon/9".
void RegisterStagePanelResources();

// Builds the panel under parent (a canvas or a rect inside one), hidden.
StageDetail* BuildStagePanel(eng::Transform* parent, const StagePanelOptions& options = {});

#pragma once
// The heads-up display of a stall scene as a scene part: counters, goal ladder, timer, combo,
// header rows, the banner, the pause panel, the result panel, the quiz and the stage panel for a
// replay. The stall scenes drop it in next to their stage controller.
#include "engine/core/object.h"

class GameUIControl;
class GameplayComponent;

// Pictures the display uses, the stage panel's among them, and "TrophyIcon/<stall>_<n>".
void RegisterStallHudResources();

// Builds the display under parent (nullptr: its own root canvas). The pause and resume buttons
// go to controller's SetPause; the controller, when given, gets the display as its `ui`.
GameUIControl* BuildStallHud(eng::Transform* parent, GameplayComponent* controller);

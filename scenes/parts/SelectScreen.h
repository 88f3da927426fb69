#pragma once
// The stage selection screen, shared by "SelectScene" and "SelectScene_Tutorial": the photo of
// the stall's place with ten stage points on a path, the top bar (back, star total, coins), the
// stage panel, the upgrade panel, and either the lesson list or the selection tutorial.
#include "engine/core/math.h"

class StageManager;

namespace selectscreen {

inline constexpr int kStagePoints = 10;

// Pictures and the upgrade row template; call from each scene's registration.
void RegisterSelectScreenResources();
// The backdrops named by place, in the player's language (again at every load).
void RegisterPlacePhotos();

// Builds the screen into the scene being built and returns its controller.
StageManager* BuildSelectScreen(bool isTutorial);

// World position of stage point i on the path.
eng::Vec2 StagePointPos(int i);

}  // namespace selectscreen

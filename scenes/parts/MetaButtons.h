#pragma once
// The map's corner buttons: trophies (to "TrophyScene"), the character (to "CustomizeScene") and
// the rules viewer, with the rules panel itself. Call it after the rest of the canvas is built,
// so the rules panel covers the screen.
#include "engine/core/object.h"

// Pictures of the buttons and of the rules pages.
void RegisterMetaButtonResources();

// Builds the buttons in the bottom-right corner of canvas (a 1280 x 720 root canvas) and the
// hidden rules panel over it; registers its pictures itself.
void AddMetaButtons(eng::Transform* canvas);

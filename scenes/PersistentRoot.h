#pragma once
#include <vector>

#include "engine/core/math.h"
// The long-lived objects: the scene system with its overlay (message box, loading screen), the
// profile and the sound controller on its object, the screen fit and the on-screen log. The
// components keep themselves across scene changes and remove a second copy, so a scene may build
// these every time it loads.
#include "engine/core/object.h"

// Pictures, clips and templates the long-lived objects use.
void RegisterPersistentResources();

// The cook's eyes and mouth: centre and size in the paper-doll's pixels, and the picture.
struct FacePart {
    const char* name;
    eng::Vec2 pos, size;
    const char* path;
};
const std::vector<FacePart>& FaceParts();

// Builds them into the scene being built; returns the scene system's object.
eng::GameObject* BuildPersistentRoot();

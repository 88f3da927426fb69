#pragma once
// Scenes of the back end's own, for looking at what it draws and for timing it: "SdlFixture"
// (sprites, particles, fills, rich text, Thai labels, a scroll view, an input field) and
// "SdlBench" (a busy frame: ~300 sprites, ~100 UI images, ~30 labels).
#include <functional>
#include <string>

namespace eng::sdl {

// thaiFix turns a Thai text into what the font shows right (the game's fix-up); empty: as is.
void RegisterFixtureScenes(std::function<std::string(const std::string&)> thaiFix = {});

}  // namespace eng::sdl

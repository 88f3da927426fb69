/*
 * Drives the game through a back end: load the first scene, step and present frames until event
 * pumping reports the end, then reset the world.
 */
#include "engine/core/backend.h"

#include "engine/core/datafolder.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"

namespace eng {

bool RunFrame(Backend& backend) {
    if (!backend.PumpEvents()) return false;
    World::Get().Step(backend.FrameTime());
    backend.Present();
    return true;
}

int RunGame(Backend& backend, const std::string& firstScene) {
    // Has to precede opening the prefs, whose path is built from this folder.
    DataFolder::Set(backend.DataFolder());
    Prefs::Get().Open(DataFolder::Get() / "prefs.txt");
    auto& w = World::Get();
    if (!w.LoadScene(firstScene)) return 1;
    while (RunFrame(backend)) {
    }
    w.Reset();
    return 0;
}

}  // namespace eng

#include "engine/core/backend.h"

#include "engine/core/datafolder.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"

namespace eng {

int RunGame(Backend& backend, const std::string& firstScene) {
    DataFolder::Set(backend.DataFolder());
    Prefs::Get().Open(DataFolder::Get() / "prefs.txt");
    auto& w = World::Get();
    if (!w.LoadScene(firstScene)) return 1;
    while (backend.PumpEvents()) {
        w.Step(backend.FrameTime());
        backend.Present();
    }
    w.Reset();
    return 0;
}

}  // namespace eng

// The game in an SDL2 window.
#include "engine/core/backend.h"
#include "engine/core/log.h"
#include "engine/sdl/sdl_backend.h"
#include "game/Main/PictureLooks.h"
#include "scenes/Scenes.h"

// Scenes and picture looks are registered before the back end is built. If it is not ok, no scene
// runs and the exit code is 1.
int main() {
    eng::LogSink::SetEcho(true);
    RegisterAllScenes();
    RegisterPictureLooks();
    eng::sdl::SdlBackend backend(eng::sdl::SdlOptions{});
    if (!backend.ok()) return 1;
    return eng::RunGame(backend, FirstSceneName());
}

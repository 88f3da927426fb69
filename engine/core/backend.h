#pragma once
// What a back end does for the world: input in, pictures and sound out, a data folder.
#include <filesystem>
#include <string>

namespace eng {

class Backend {
public:
    virtual ~Backend() = default;
    // Feeds this moment's input to eng::Input; false once the player closed the game.
    virtual bool PumpEvents() = 0;
    // Seconds the next frame covers.
    virtual float FrameTime() = 0;
    // Draws the world and plays what the audio sources asked for.
    virtual void Present() = 0;
    virtual std::filesystem::path DataFolder() = 0;
};

// One turn of the game's loop: input, the world's frame, pictures and sound. False once the
// back end says stop (the frame is not run then).
bool RunFrame(Backend& backend);

// Opens the preferences in the back end's data folder, loads the first scene and runs frames
// until the back end says stop. Returns the process exit code.
int RunGame(Backend& backend, const std::string& firstScene);

}  // namespace eng

#pragma once
// The SDL2 back end: a landscape window, touch and mouse input, drawing, sound and the data
// folder. Use with eng::RunGame.
#include "engine/sdl/pointer_pump.h"
#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/backend.h"
#include "engine/core/math.h"

namespace eng::sdl {

class TextSystem;
class Painter;
class AudioSystem;

struct SdlOptions {
    int width = 1280, height = 720;
    std::string title = "Stall Game";
    bool hidden = false;     // benchmarks and tests draw without showing a window
    bool vsync = true;
    bool frameCap = true;    // at most 60 frames a second even where vsync does nothing
    bool audio = true;
    bool software = false;   // the software renderer, e.g. without a GPU
    int quitAfterFrames = 0;              // 0: run until closed
    std::filesystem::path screenshot;     // saved from the last frame before quitting
};

class SdlBackend : public Backend {
public:
    explicit SdlBackend(SdlOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // False when the window or the renderer could not be made (logged).
    bool ok() const { return renderer_ != nullptr; }

    bool PumpEvents() override;
    float FrameTime() override;
    void Present() override;
    std::filesystem::path DataFolder() override;

    // Draws the frame into the back buffer without showing it.
    void Render();
    bool SaveScreenshot(const std::filesystem::path& png);
    SDL_Renderer* renderer() const { return renderer_; }
    const Painter& painter() const { return *painter_; }

    // Where pictures and sounds may lie: STALL_ASSETS, else the first "assets" folder found from
    // the working directory, next to or above the executable, or in the source tree.
    static std::filesystem::path FindAssets();

private:
    void UpdateScreenSize();
    Vec2 ToScreen(float windowX, float windowY) const;
    void SyncTextInput();

    SdlOptions opt_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextSystem> text_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<AudioSystem> audio_;
    bool textInput_ = false;
    bool quit_ = false;
    int frames_ = 0;
    Uint64 lastTick_ = 0, lastPresent_ = 0;
    float lastDt_ = 1.f / 60.f;
    int outW_ = 1, outH_ = 1, winW_ = 1, winH_ = 1;

    // Pointer state as fed to the engine. A press and release within one pump are spread over
    // two frames, so a quick tap is never lost.
    PointerPump mouse_;
    struct Finger {
        int id;
        PointerPump p;
    };
    std::map<SDL_FingerID, Finger> fingers_;
};

}  // namespace eng::sdl

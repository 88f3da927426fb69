/*
 * Runs the game on SDL2: opens a window and a renderer, turns SDL events into the engine's
 * pointer, key and text input, then draws, shows and paces each frame. The constructor returns at
 * the first failed step and leaves renderer_ null, which PumpEvents, Render and Present test
 * before doing anything. FrameTime stores the step it measured, and Present passes that step on to
 * the sound. Window and drawable sizes are refreshed during each pump, because pointer positions
 * are converted with them.
 */
#include "engine/sdl/sdl_backend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/core/backend_io.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui_controls.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_draw.h"
#include "engine/sdl/sdl_text.h"

namespace eng::sdl {

namespace {
constexpr float kMaxFrame = 0.1f;  // a stall (a drag of the window, a breakpoint) is not a leap in time
constexpr double kFrameCap = 1.0 / 60.0;

// The error_code overload makes a missing or unreadable path count as no folder instead of
// throwing.
bool IsDir(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_directory(p, ec);
}
}  // namespace

// An absolute folder is returned unchecked. A relative one is tried under each root in order and
// the first hit wins; with no hit it comes back relative, so it then resolves against the working
// directory.
std::filesystem::path SdlBackend::FindAssets() {
    const std::filesystem::path given = Resources::assetsFolder();
    if (given.is_absolute()) return given;
    std::vector<std::filesystem::path> roots;
    std::error_code ec;
    roots.push_back(std::filesystem::current_path(ec));
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path b(base);
        SDL_free(base);
        // SDL's base path ends in a separator, so the first parent_path only strips that:
        // /g/build/bin/ gives /g/build/bin/, /g/build/bin, /g/build and /g.
        for (int up = 0; up < 4 && !b.empty(); ++up) {
            roots.push_back(b);
            // A file system root is its own parent, so climbing ends there.
            if (b == b.parent_path()) break;
            b = b.parent_path();
        }
    }
    // The source tree this file was built from: engine/sdl/ lies two levels below its root.
    const std::filesystem::path self(__FILE__);
    // The compiler may record a relative path here, which would not tell where the tree lies.
    if (self.is_absolute()) roots.push_back(self.parent_path().parent_path().parent_path());
    for (auto& r : roots)
        if (!r.empty() && IsDir(r / given)) return r / given;
    return given;
}

// The hints come first because SDL reads them while it starts up or creates the window, renderer
// and textures.
SdlBackend::SdlBackend(SdlOptions options) : opt_(std::move(options)) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Keeps a mouse click from arriving a second time as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Android's back button then arrives as a key event, which PumpEvents feeds to the engine.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log(std::string("SDL: cannot start video: ") + SDL_GetError());
        return;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (opt_.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ = SDL_CreateWindow(opt_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, opt_.width),
                               std::max(1, opt_.height), flags);
    if (!window_) {
        Log(std::string("SDL: cannot open a window: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    if (!opt_.software)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (opt_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    // Reached both when software drawing was asked for and when no accelerated renderer could be
    // made.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log(std::string("SDL: cannot make a renderer: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) Log(std::string("SDL: renderer ") + info.name);
    IMG_Init(IMG_INIT_PNG);
    const std::filesystem::path assets = FindAssets();
    Resources::SetAssetsFolder(assets);
    text_ = std::make_unique<TextSystem>();
    if (text_->Init()) {
        text_->InstallMeasurer();
        Log("SDL: font " + text_->fontFile().string() + (text_->shaping() ? " (shaped)" : ""));
    }
    // The painter is given the text system itself, so text_ is created before it and released
    // after it.
    painter_ = std::make_unique<Painter>(renderer_, *text_);
    painter_->SetAssets(assets);
    audio_ = std::make_unique<AudioSystem>();
    if (opt_.audio) audio_->Init(assets);
    // Desktop SDL starts with text input on; it is only wanted while an input field has focus.
    SDL_StopTextInput();
    UpdateScreenSize();
    lastTick_ = lastPresent_ = SDL_GetPerformanceCounter();
}

// Released by hand and in this order: members would otherwise be destroyed after this body, when
// the renderer that owns their textures is gone and SDL has shut down.
SdlBackend::~SdlBackend() {
    audio_.reset();
    painter_.reset();
    text_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    IMG_Quit();
    SDL_Quit();
}

std::filesystem::path SdlBackend::DataFolder() {
    if (char* p = SDL_GetPrefPath("StallGame", "StallGame")) {
        std::filesystem::path out(p);
        SDL_free(p);
        return out;
    }
    Log(std::string("SDL: no data folder, using ./data: ") + SDL_GetError());
    return "data";
}

// Sizes are kept at 1 or more so that ToScreen never divides by zero; the engine is told only when
// the drawable size differs from what it has.
void SdlBackend::UpdateScreenSize() {
    if (!renderer_) return;
    SDL_GetRendererOutputSize(renderer_, &outW_, &outH_);
    SDL_GetWindowSize(window_, &winW_, &winH_);
    outW_ = std::max(1, outW_);
    outH_ = std::max(1, outH_);
    winW_ = std::max(1, winW_);
    winH_ = std::max(1, winH_);
    if (Screen::width() != outW_ || Screen::height() != outH_) backend::SetScreenSize(outW_, outH_);
}

// With a 1280x720 window on a 2560x1440 drawable, the point (100, 50) becomes (200, 1340).
Vec2 SdlBackend::ToScreen(float wx, float wy) const {
    // Window points to drawable pixels (high-DPI), then y up.
    const float sx = static_cast<float>(outW_) / static_cast<float>(winW_);
    const float sy = static_cast<float>(outH_) / static_cast<float>(winH_);
    return {wx * sx, static_cast<float>(outH_) - wy * sy};
}

// SDL is called only when the focus state changes, as starting text input can raise an on-screen
// keyboard.
void SdlBackend::SyncTextInput() {
    const bool want = EventSystem::focused() != nullptr;
    if (want == textInput_) return;
    textInput_ = want;
    if (want) SDL_StartTextInput();
    else SDL_StopTextInput();
}

bool SdlBackend::PumpEvents() {
    if (!renderer_ || quit_) return false;
    SyncTextInput();
    // What was held back from the last pump: a motion or a release that came with a press.
    mouse_.BeginPump();
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        it->second.p.BeginPump();
        backend::FeedFinger(it->second.id, it->second.p.pos, it->second.p.held);
        // The entry goes only after the engine was fed the release; its number is then free for
        // another finger.
        if (!it->second.p.held) {
            it = fingers_.erase(it);
        } else {
            ++it;
        }
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quit_ = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                    UpdateScreenSize();
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // A reset can lose texture contents or the textures themselves, so both caches are
                // emptied and refill as things are drawn.
                painter_->DropTextures();
                text_->DropTextures();
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger, already seen as one
                mouse_.Motion(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                mouse_.Down(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                mouse_.Up(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions are fractions of the window with y down: y 0.25 on a 720-pixel
                // drawable becomes 540.
                const Vec2 pos{e.tfinger.x * static_cast<float>(outW_), (1.f - e.tfinger.y) * static_cast<float>(outH_)};
                auto it = fingers_.find(e.tfinger.fingerId);
                if (e.type == SDL_FINGERDOWN) {
                    if (it == fingers_.end()) {
                        // The engine gets the lowest free number instead of SDL's own id: with 0
                        // and 2 taken, a new finger is 1.
                        std::set<int> used;
                        for (auto& [k, f] : fingers_) used.insert(f.id);
                        int id = 0;
                        while (used.count(id)) ++id;
                        it = fingers_.emplace(e.tfinger.fingerId, Finger{id, {}}).first;
                    }
                    it->second.p.Down(pos);
                } else if (it != fingers_.end()) {
                    if (e.type == SDL_FINGERMOTION) it->second.p.Motion(pos);
                    else it->second.p.Up(pos);
                } else {
                    // A move or release of a finger whose press was not recorded is ignored.
                    break;
                }
                backend::FeedFinger(it->second.id, it->second.p.pos, it->second.p.held);
                // If the press came in this same pump, the pointer still reads as held, so the
                // entry stays and the next pump delivers the release.
                if (!it->second.p.held) fingers_.erase(it);
                break;
            }
            case SDL_KEYDOWN:
                if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK ||
                    e.key.keysym.sym == SDLK_AC_BACK) {
                    // Key repeats are dropped so that holding the key goes back once; backspace
                    // below does accept repeats.
                    if (!e.key.repeat) backend::FeedBackKey();
                } else if (textInput_ && e.key.keysym.sym == SDLK_BACKSPACE) {
                    backend::FeedBackspace();
                } else if (textInput_ && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)) {
                    if (!e.key.repeat) backend::FeedReturn();
                }
                break;
            case SDL_TEXTINPUT:
                if (textInput_) backend::FeedText(e.text.text);
                break;
            default: break;
        }
    }
    // Unlike fingers, the mouse is fed once, with the state left after the whole queue.
    backend::FeedMouse(mouse_.pos, mouse_.held);
    UpdateScreenSize();
    return !quit_;
}

float SdlBackend::FrameTime() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double dt = static_cast<double>(now - lastTick_) / static_cast<double>(SDL_GetPerformanceFrequency());
    // Moved on by the full time even when the step is cut, so a 2 s stall yields 0.1 s and the
    // rest is never caught up.
    lastTick_ = now;
    lastDt_ = std::clamp(static_cast<float>(dt), 0.f, kMaxFrame);
    return lastDt_;
}

void SdlBackend::Render() {
    if (!renderer_) return;
    painter_->DrawFrame();
}

// Reads the back buffer, so it must run after Render and before SDL_RenderPresent, which leaves
// that buffer's contents undefined.
bool SdlBackend::SaveScreenshot(const std::filesystem::path& png) {
    if (!renderer_) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, png.c_str()) == 0;
    SDL_FreeSurface(s);
    Log(ok ? "SDL: screenshot " + png.string() : std::string("SDL: screenshot failed: ") + SDL_GetError());
    return ok;
}

void SdlBackend::Present() {
    if (!renderer_) return;
    Render();
    ++frames_;
    const bool last = opt_.quitAfterFrames > 0 && frames_ >= opt_.quitAfterFrames;
    if (last && !opt_.screenshot.empty()) SaveScreenshot(opt_.screenshot);
    SDL_RenderPresent(renderer_);
    audio_->Update(lastDt_);
    // Takes effect at the next PumpEvents, which then returns false.
    if (last) quit_ = true;
    if (opt_.frameCap) {
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastPresent_) / freq;
        // After 10 ms of work about 6.67 ms remain and SDL_Delay gets 6, since it takes whole
        // milliseconds; a remainder below 1 ms is not waited for.
        if (spent < kFrameCap) {
            const double ms = (kFrameCap - spent) * 1000.0;
            if (ms >= 1.0) SDL_Delay(static_cast<Uint32>(ms));
        }
        // Taken after the wait, so the next frame's budget starts here.
        lastPresent_ = SDL_GetPerformanceCounter();
    }
}

}  // namespace eng::sdl

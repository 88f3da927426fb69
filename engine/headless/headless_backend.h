#pragma once
// The back end without a display or a sound device: a fixed frame time, a pointer that tests
// move, the one-shot clips collected by path instead of played, and on request the draw lists
// the window would paint.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/backend.h"
#include "engine/core/draw_list.h"
#include "engine/core/math.h"

namespace eng {

class HeadlessBackend : public Backend {
public:
    HeadlessBackend(float frameTime, std::filesystem::path dataFolder)
        : frameTime(frameTime), data_(std::move(dataFolder)) {}

    bool PumpEvents() override;
    float FrameTime() override { return frameTime; }
    void Present() override;
    std::filesystem::path DataFolder() override { return data_; }

    float frameTime;
    Vec2 pointer;
    bool held = false;
    // Set by a press: a press let go before the next frame is still held for that one frame,
    // as the window back end holds back such a release.
    bool pressed = false;
    std::vector<std::string> sounds;  // effect clips played, by path, until taken
    // What the last frame drew, as the window draws it, when recordDraws is on (off, frames
    // build no lists). Its pointers hold until the next frame.
    struct Drawn {
        std::vector<WorldDrawItem> world;  // back to front, under the UI
        std::vector<UiDrawItem> ui;        // back to front
        std::vector<bool> uiLabels;        // per ui item: a placeholder there says its label
    };
    bool recordDraws = false;
    Drawn drawn;
    // When set, called after each frame with the thread CPU seconds the world's step took.
    std::function<void(double)> frameCost;

private:
    std::filesystem::path data_;
    double stepStart_ = 0;
};

}  // namespace eng

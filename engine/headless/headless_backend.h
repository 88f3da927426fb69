#pragma once
// The back end without a display or a sound device: a fixed frame time, a pointer that tests
// move, and the one-shot clips collected by path instead of played.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/backend.h"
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
    // When set, called after each frame with the thread CPU seconds the world's step took.
    std::function<void(double)> frameCost;

private:
    std::filesystem::path data_;
    double stepStart_ = 0;
};

}  // namespace eng

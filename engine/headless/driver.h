#pragma once
// The headless test driver: the whole game without a display or a sound device, with a fixed
// frame time. Load a scene, advance frames, press and drag, read labels, the log and sounds.
// Each frame is one turn of the game's own loop (RunFrame) on the headless back end.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/headless/headless_backend.h"

namespace eng {

class TestDriver {
public:
    // 1/64 s frames keep sums of frame times exact in single precision.
    explicit TestDriver(float frameTime = 1.0f / 64.0f, int screenW = 1280, int screenH = 720);
    ~TestDriver();
    TestDriver(const TestDriver&) = delete;
    TestDriver& operator=(const TestDriver&) = delete;

    const std::filesystem::path& dataFolder() const { return data_; }
    HeadlessBackend& backend() { return backend_; }
    float frameTime = 1.0f / 64.0f;

    bool LoadScene(const std::string& name);
    void Frame();
    void Frames(int n);
    void Seconds(float s);
    // Frames until pred holds or maxSeconds pass; true when it held.
    bool RunUntil(const std::function<bool()>& pred, float maxSeconds);

    // Pointer at world points (through the main camera) or screen pixels. Each takes effect at
    // the next frame; Tap and Drag run the frames themselves.
    void PressAt(Vec2 world);
    void MoveTo(Vec2 world);
    void Release();
    void TapAt(Vec2 world);
    void DragWorld(Vec2 from, Vec2 to, int steps = 8);
    void PressScreen(Vec2 screen);
    void MoveScreen(Vec2 screen);
    void DragScreen(Vec2 from, Vec2 to, int steps = 8);
    // On a named object: its collider's centre, or for UI its rect's centre. With
    // strictVisibility they refuse (false, a log line) an object a person could not see there.
    bool strictVisibility = false;
    bool TapOn(const std::string& path);
    bool DragOnto(const std::string& fromPath, const std::string& toPath, int steps = 8);
    void BackKey();
    void Type(const std::string& utf8);

    GameObject* Find(const std::string& path) const;
    bool Exists(const std::string& path) const { return Find(path) != nullptr; }
    bool Active(const std::string& path) const;
    std::vector<std::string> LogSince(size_t mark) const;
    size_t LogMark() const;
    // Effect clips played (one-shots) since the last call, by path.
    std::vector<std::string> TakeSounds();

    // Screen point of an object to press, or false.
    bool ScreenPointOf(const std::string& path, Vec2& out) const;
    static Vec2 WorldToScreen(Vec2 world);

private:
    bool SeenOrLog(const std::string& path);
    std::filesystem::path data_;
    HeadlessBackend backend_;
};

}  // namespace eng

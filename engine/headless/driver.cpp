/*
 * Plays the game from test code, without a person at the controls. Pointer methods only set fields
 * of backend_, which a later Frame hands to RunFrame, so input does nothing until a frame runs.
 * Object paths are turned into screen points through the UI, a collider or the transform, and then
 * go through the same press, move and release steps as plain coordinates. The world, log and data
 * folder are shared by the whole process, so the constructor resets them and only one driver
 * should be in use at a time.
 */
#include "engine/headless/driver.h"

#include <cstdlib>
#include <random>

#include "engine/core/backend.h"
#include "engine/core/backend_io.h"
#include "engine/core/datafolder.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/render.h"
#include "engine/core/world.h"
#include "engine/headless/ui_points.h"
#include "engine/headless/visibility.h"

namespace eng {

namespace {
// Process id and random number together keep test processes that run side by side out of each
// other's folders. Only the path is made here; the constructor creates the folder.
std::filesystem::path FreshDataFolder() {
    std::random_device rd;
    return std::filesystem::temp_directory_path() /
           ("stall-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
}
}  // namespace

// backend_ is built from data_, so data_ has to be declared before it in the class.
TestDriver::TestDriver(float ft, int w, int h) : frameTime(ft), data_(FreshDataFolder()), backend_(ft, data_) {
    World::Get().Reset();
    LogSink::Clear();
    backend::SetScreenSize(w, h);
    std::filesystem::create_directories(data_);
    DataFolder::Set(data_);
    Prefs::Get().Open(data_ / "prefs.txt");
    // World::Reset leaves the generator alone, so it is seeded here to give each driver the same
    // numbers.
    Random::InitState(12345u);
}

TestDriver::~TestDriver() {
    DiskWriter::Get().Flush();  // before the folder goes
    World::Get().Reset();
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    if (!std::getenv("STALL_KEEP_DATA")) std::filesystem::remove_all(data_, ec);
}

bool TestDriver::LoadScene(const std::string& name) { return World::Get().LoadScene(name); }

void TestDriver::Frame() {
    // Copied every frame, so a test may change frameTime between frames.
    backend_.frameTime = frameTime;
    RunFrame(backend_);
}

void TestDriver::Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}

void TestDriver::Seconds(float s) {
    // The small slack absorbs rounding: a quotient of 60.000004 gives 60 frames, not 61.
    const int n = static_cast<int>(std::ceil(s / frameTime - 1e-4f));
    Frames(n);
}

bool TestDriver::RunUntil(const std::function<bool()>& pred, float maxSeconds) {
    // Tested before any frame runs, so a condition that already holds costs no time.
    if (pred()) return true;
    const int n = static_cast<int>(std::ceil(maxSeconds / frameTime));
    for (int i = 0; i < n; ++i) {
        Frame();
        if (pred()) return true;
    }
    return false;
}

Vec2 TestDriver::WorldToScreen(Vec2 world) {
    Camera* cam = Camera::main();
    if (!cam) return world;
    Vec3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
}

void TestDriver::PressScreen(Vec2 screen) {
    backend_.pointer = screen;
    backend_.held = true;
    backend_.pressed = true;
}
void TestDriver::MoveScreen(Vec2 screen) { backend_.pointer = screen; }
void TestDriver::PressAt(Vec2 world) { PressScreen(WorldToScreen(world)); }
void TestDriver::MoveTo(Vec2 world) { MoveScreen(WorldToScreen(world)); }
void TestDriver::Release() { backend_.held = false; }

// The frame between press and release is needed: without it, held would be false again before the
// game saw it.
void TestDriver::TapAt(Vec2 world) {
    PressAt(world);
    Frame();
    Release();
    Frame();
}

void TestDriver::DragWorld(Vec2 from, Vec2 to, int steps) {
    PressAt(from);
    Frame();
    // Starts at 1, so the first move already leaves the start: 4 steps give 0.25, 0.5, 0.75 and 1.
    // Each point is converted when it is reached, so a moving camera is taken into account.
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        MoveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        Frame();
    }
    Release();
    Frame();
}

bool TestDriver::ScreenPointOf(const std::string& path, Vec2& out) const {
    GameObject* go = Find(path);
    if (!go) {
        Log("Driver: no object " + path);
        return false;
    }
    if (ScreenPointOfUi(*go, out)) return true;
    if (auto* c = go->GetComponent<Collider2D>()) {
        out = WorldToScreen(c->Bounds().Center());
        return true;
    }
    out = WorldToScreen(go->transform().position().xy());
    return true;
}

bool TestDriver::SeenOrLog(const std::string& path) {
    if (!strictVisibility) return true;
    GameObject* go = Find(path);
    std::string why;
    // A missing object passes, because ScreenPointOf has already reported it to the callers here.
    if (!go || VisibleOnScreen(*go, &why)) return true;
    Log("Driver: not visible " + why);
    // The time a tap takes passes all the same, so a player that keeps trying does not stall.
    Frames(2);
    return false;
}

bool TestDriver::TapOn(const std::string& path) {
    Vec2 p;
    // The point stays current for the press, since SeenOrLog runs frames only when it fails.
    if (!ScreenPointOf(path, p) || !SeenOrLog(path)) return false;
    PressScreen(p);
    Frame();
    Release();
    Frame();
    return true;
}

bool TestDriver::DragOnto(const std::string& fromPath, const std::string& toPath, int steps) {
    Vec2 a, b;
    // Both ends are fixed before the drag, so a target that moves meanwhile is not followed.
    if (!ScreenPointOf(fromPath, a) || !ScreenPointOf(toPath, b)) return false;
    if (!SeenOrLog(fromPath) || !SeenOrLog(toPath)) return false;
    DragScreen(a, b, steps);
    return true;
}

void TestDriver::DragScreen(Vec2 from, Vec2 to, int steps) {
    PressScreen(from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        MoveScreen({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        Frame();
    }
    Release();
    Frame();
}

void TestDriver::BackKey() { backend::FeedBackKey(); }
void TestDriver::Type(const std::string& utf8) { backend::FeedText(utf8); }

GameObject* TestDriver::Find(const std::string& path) const { return World::Get().Find(path); }

bool TestDriver::Active(const std::string& path) const {
    GameObject* g = Find(path);
    return g && g->activeInHierarchy();
}

size_t TestDriver::LogMark() const { return LogSink::Lines().size(); }
std::vector<std::string> TestDriver::LogSince(size_t mark) const {
    auto& l = LogSink::Lines();
    // Also covers a log cleared since the mark was taken.
    if (mark >= l.size()) return {};
    return {l.begin() + static_cast<long>(mark), l.end()};
}

std::vector<std::string> TestDriver::TakeSounds() {
    auto out = std::move(backend_.sounds);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    backend_.sounds.clear();
    return out;
}

}  // namespace eng

/*
 * Keeps the sorting-layer list and the screen size as shared state, and computes sprite sizes and
 * camera conversions. A layer's index is its place in the list, so replacing the list can change
 * the index of a name. Camera conversions read the screen size at each call, so a stored result
 * goes stale when the back end sets a new size.
 */
#include "engine/core/render.h"

#include <algorithm>

#include "engine/core/backend_io.h"
#include "engine/core/world.h"

namespace eng {

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> l{"Default"};
    return l;
}
int gWidth = 1280, gHeight = 720;
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    // IndexOf falls back to "Default", so the list must hold it. {"Back", "Front"} becomes
    // {"Default", "Back", "Front"}: "Front" gives 2 and an unknown name 0.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    Layers() = std::move(names);
}
int SortingLayers::IndexOf(const std::string& name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it == l.end()) it = std::find(l.begin(), l.end(), "Default");
    return static_cast<int>(it - l.begin());
}
const std::vector<std::string>& SortingLayers::Names() { return Layers(); }

Vec2 SpriteRenderer::DrawSize() const {
    // One non-zero axis is enough to use size whole, so {2, 0} gives zero height.
    if (size.x != 0 || size.y != 0) return size;
    return sprite ? sprite->worldSize() : Vec2{0, 0};
}

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
void backend::SetScreenSize(int w, int h) {
    // At least 1, because aspect() and ScreenToWorldPoint divide by these.
    gWidth = std::max(1, w);
    gHeight = std::max(1, h);
}

static Camera* FindMainIn(const Scene& s) {
    Camera* found = nullptr;
    for (auto& r : s.roots()) {
        r->Walk(false, [&](const GameObject& g) {
            for (auto* c : g.GetComponents<Camera>())
                if (c->isMain && c->enabled()) {
                    found = c;
                    return false;
                }
            return true;
        });
        if (found) break;
    }
    return found;
}

Camera* Camera::main() {
    auto& w = World::Get();
    if (Scene* s = w.activeScene())
        if (Camera* c = FindMainIn(*s)) return c;
    return FindMainIn(w.persistentScene());
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 p = transform().position();
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * aspect();
    // Maps 0..width to -1..1. At 1280x720 and size 5, x = 960 gives 0.5, about 4.44 units right of
    // the camera.
    const float nx = screen.x / static_cast<float>(Screen::width()) * 2.f - 1.f;
    const float ny = screen.y / static_cast<float>(Screen::height()) * 2.f - 1.f;
    return {p.x + nx * halfW, p.y + ny * halfH, p.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 p = transform().position();
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * aspect();
    // A camera of zero size maps every point to the screen's centre instead of dividing by zero.
    const float nx = halfW == 0 ? 0 : (world.x - p.x) / halfW;
    const float ny = halfH == 0 ? 0 : (world.y - p.y) / halfH;
    return {(nx + 1.f) * 0.5f * static_cast<float>(Screen::width()), (ny + 1.f) * 0.5f * static_cast<float>(Screen::height()),
            world.z - p.z};
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
    Vec3 o = ScreenToWorldPoint({screen.x, screen.y, 0});
    return {o, {0, 0, 1}};
}

}  // namespace eng

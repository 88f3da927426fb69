#pragma once
// Screen rectangles of world objects and UI objects, for the checks of what covers what.
#include <algorithm>

#include "engine/core/render.h"
#include "engine/core/ui_rect.h"

namespace player {

struct ScreenBox {
    float x0, y0, x1, y1;
    bool Overlaps(const ScreenBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Inside(float w, float h) const { return x0 >= 0 && y0 >= 0 && x1 <= w && y1 <= h; }
};

// A world rect on the screen of the main camera.
inline ScreenBox OnScreen(eng::Vec2 centre, eng::Vec2 size) {
    eng::Camera* cam = eng::Camera::main();
    const eng::Vec3 a = cam->WorldToScreenPoint({centre.x - size.x / 2, centre.y - size.y / 2, 0});
    const eng::Vec3 b = cam->WorldToScreenPoint({centre.x + size.x / 2, centre.y + size.y / 2, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// A UI rect about its object's screen position.
inline ScreenBox OfUi(eng::GameObject* go) {
    auto* rt = eng::RectOf(go);
    const eng::Vec3 p = go->transform().position();
    return {p.x - rt->sizeDelta.x / 2, p.y - rt->sizeDelta.y / 2, p.x + rt->sizeDelta.x / 2, p.y + rt->sizeDelta.y / 2};
}

}  // namespace player

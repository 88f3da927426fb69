#pragma once
// Screen rectangles of what a stall scene shows, for the layout checks: a world rect through
// the main camera, a UI rect about its object, a collider's area.
#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/render.h"
#include "engine/core/ui_rect.h"

namespace stallkit {

struct ScreenBox {
    float x0, y0, x1, y1;
    bool Overlaps(const ScreenBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Inside(float w, float h) const { return x0 >= 0 && y0 >= 0 && x1 <= w && y1 <= h; }
};

inline ScreenBox OnScreen(eng::Vec2 centre, eng::Vec2 size) {
    eng::Camera* cam = eng::Camera::main();
    const eng::Vec3 a = cam->WorldToScreenPoint({centre.x - size.x / 2, centre.y - size.y / 2, 0});
    const eng::Vec3 b = cam->WorldToScreenPoint({centre.x + size.x / 2, centre.y + size.y / 2, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

inline ScreenBox OfUi(eng::GameObject* go) {
    auto* rt = eng::RectOf(go);
    const eng::Vec3 p = go->transform().position();
    return {p.x - rt->sizeDelta().x / 2, p.y - rt->sizeDelta().y / 2, p.x + rt->sizeDelta().x / 2, p.y + rt->sizeDelta().y / 2};
}

inline ScreenBox OfCollider(eng::GameObject* go) {
    const eng::Vec3 at = go->transform().position();
    return OnScreen({at.x, at.y}, go->GetComponent<eng::BoxCollider2D>()->size());
}

}  // namespace stallkit

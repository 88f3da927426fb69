#pragma once
// Checks of what a person sees, for the scripted players: the screen's layout as drawn now and
// whether the things a step talks about are in sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/render.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "engine/headless/visibility.h"

namespace player {

// Texts and buttons inside the screen, apart and big enough to read; where names the step.
inline bool ExpectReadable(const std::string& where) {
    const auto faults = eng::LayoutFaults();
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << where << ":" << all;
    return faults.empty();
}

// The screen rect of everything drawn under root, or false.
inline bool DrawnBounds(const eng::GameObject& root, eng::Rect& out) {
    bool any = false;
    for (const eng::UiDrawItem& it : eng::BuildUiDrawList()) {
        bool under = false;
        for (const eng::Transform* t = &it.object->transform(); t && !under; t = t->parent()) under = t->gameObject() == &root;
        if (!under) continue;
        const eng::Rect r = it.kind == eng::UiDrawItem::Kind::Image ? it.drawRect : it.screenRect;
        if (!any) out = r;
        const float x0 = std::min(out.x, r.x), y0 = std::min(out.y, r.y);
        const float x1 = std::max(out.x + out.w, r.x + r.w), y1 = std::max(out.y + out.h, r.y + r.h);
        out = {x0, y0, x1 - x0, y1 - y0};
        any = true;
    }
    return any;
}

// A dialogue box drawn whole inside the screen, its speaker card and step mark included.
inline void ExpectBoxOnScreen(const std::string& boxPath, const std::string& where) {
    eng::GameObject* box = eng::World::Get().Find(boxPath);
    eng::Rect r;
    if (!box || !DrawnBounds(*box, r)) return;
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    EXPECT_TRUE(r.x >= -1 && r.y >= -1 && r.x + r.w <= w + 1 && r.y + r.h <= h + 1)
        << where << ": " << boxPath << " reaches off the screen (" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
}

// Every active child of a guide holder is in sight: not under the box nor another panel, and the
// dialogue box at boxPath lies nowhere over it.
inline void ExpectGuidesSeen(const std::string& holderPath, const std::string& where, const std::string& boxPath = {}) {
    eng::GameObject* holder = eng::World::Get().Find(holderPath);
    if (!holder) return;
    eng::GameObject* box = boxPath.empty() ? nullptr : eng::World::Get().Find(boxPath);
    eng::Rect boxRect;
    const bool boxDrawn = box && DrawnBounds(*box, boxRect);
    for (auto& child : holder->transform().children()) {
        if (!child->activeInHierarchy() || child->name.rfind("Guide", 0) != 0) continue;
        std::string why;
        EXPECT_TRUE(eng::VisibleOnScreen(*child, &why)) << where << ": guide " << why;
        eng::Rect g;
        if (!boxDrawn || !DrawnBounds(*child, g)) continue;
        const bool apart = g.x >= boxRect.x + boxRect.w || boxRect.x >= g.x + g.w || g.y >= boxRect.y + boxRect.h ||
                           boxRect.y >= g.y + g.h;
        EXPECT_TRUE(apart) << where << ": " << boxPath << " lies over the guide " << eng::PathOf(*child) << " (box " << boxRect.x << ", "
                           << boxRect.y << ", " << boxRect.w << " x " << boxRect.h << "; guide " << g.x << ", " << g.y << ", "
                           << g.w << " x " << g.h << ")";
    }
}

// Why the object at path is out of sight ("" when a person sees it), for failure messages.
inline std::string Unseen(const std::string& path) {
    eng::GameObject* go = eng::World::Get().Find(path);
    if (!go) return path + ": no such object";
    std::string why;
    return eng::VisibleOnScreen(*go, &why) ? std::string() : why;
}

}  // namespace player

/*
 * Turns a lesson's guide spot into a tap area by asking the stall's layout.
 */
#include "game/Tutorial/GuideSpot.h"

#include <algorithm>

GuideArea PlaceGuide(const GuideLayout& layout, const GuideSpot& spot) {
    auto it = layout.find(spot.kind);
    if (it == layout.end() || !it->second) return {};
    if (spot.index.size() < 2) return it->second(spot.First());
    // Starts inside out so the first area sets both corners: widths of 2 at x 0 and 4 span -1 to
    // 5.
    eng::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (int i : spot.index) {
        const GuideArea a = it->second(i);
        lo = {std::min(lo.x, a.at.x - a.size.x * 0.5f), std::min(lo.y, a.at.y - a.size.y * 0.5f)};
        hi = {std::max(hi.x, a.at.x + a.size.x * 0.5f), std::max(hi.y, a.at.y + a.size.y * 0.5f)};
    }
    return {{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f}, {hi.x - lo.x, hi.y - lo.y}};
}

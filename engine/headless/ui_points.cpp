/*
 * Gives the centre of an element's screen rect; without a RectTransform or canvas, out stays
 * untouched.
 */
#include "engine/headless/ui_points.h"

#include "engine/core/ui.h"

namespace eng {

bool ScreenPointOfUi(const GameObject& go, Vec2& out) {
    const RectTransform* rt = go.GetComponent<RectTransform>();
    if (!rt || !rt->canvas()) return false;
    out = rt->screenRect().Center();
    return true;
}

}  // namespace eng

#pragma once
#include "engine/core/object.h"

namespace eng {
// Screen centre of a UI element's rect, for the test driver; false when go is no UI element.
bool ScreenPointOfUi(const GameObject& go, Vec2& out);
}  // namespace eng

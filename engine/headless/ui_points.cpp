#include "engine/headless/ui_points.h"

namespace eng {
// Until the UI layer exists nothing is a UI element.
bool ScreenPointOfUi(const GameObject&, Vec2&) { return false; }
}  // namespace eng

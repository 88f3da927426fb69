#pragma once
// What a person sees on the screen, for tests: whether an object is drawn where a press would
// land and not hidden under a UI panel drawn above it, and a check of a screen's layout (texts
// and buttons inside the screen, texts apart and big enough to read). The hit test knows none
// of this: panels don't stop presses on world colliders, so a script could press what nobody
// can see.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {

// "Root/child/grandchild", for messages.
std::string PathOf(const GameObject& go);

// True when go is drawn at the point a press on it would use (its rect's or collider's centre),
// that point lies inside the screen and no UI picture drawn above covers it. why says what
// failed.
bool VisibleOnScreen(const GameObject& go, std::string* why = nullptr);

// The drawn extent of a UI label's text (screen pixels, clipped), estimated with the headless
// text metrics (a Thai line as tall as the Thai font's ascent and descent); false when it draws
// nothing.
bool TextExtent(const GameObject& label, Rect& out);

struct LayoutRules {
    float minTextPx = 16;    // at 720 pixels of screen height
    float overlapPx = 3;     // overlaps thinner than this are touching, not overlapping
};

// Faults of the screen as drawn now, one line each naming the objects.
std::vector<std::string> LayoutFaults(const LayoutRules& rules = {});

}  // namespace eng

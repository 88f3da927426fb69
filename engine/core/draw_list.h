#pragma once
// What a frame draws, worked out once for every back end: the world's sprites and particle
// systems in drawing order with their places on the screen, and which placeholder pictures say
// their label. The window paints these lists; the headless back end can record them.
#include <vector>

#include "engine/core/render.h"
#include "engine/core/ui.h"

namespace eng {

class ParticleSystem;

// Where a picture stands in the drawing order: sorting layer, then order, then depth.
struct DrawOrder {
    int layer = 0;
    int order = 0;
    float z = 0;
};
DrawOrder DrawOrderOf(const SpriteRenderer& r);
// Whether a is drawn before b, so b covers it: a lower layer, a lower order, or farther away
// (a larger z). Pointer picking takes the frontmost by the same rule.
bool DrawnBefore(const DrawOrder& a, const DrawOrder& b);

struct WorldDrawItem {
    const GameObject* object = nullptr;
    DrawOrder drawOrder;
    // Particles: the back end draws the system's live particles and culls them one by one.
    const ParticleSystem* particles = nullptr;

    // Sprite
    const SpriteRenderer* renderer = nullptr;
    SpritePtr sprite;
    Color color;
    // Before rotation, in screen pixels with the window's own origin: top left, y down.
    Rect rect;
    Vec2 pivot;      // about which it turns, in pixels from rect's top left
    float rotation = 0;  // degrees, clockwise on the screen
    bool flipX = false, flipY = false;
    bool label = false;  // drawn as a placeholder, it says its label
    // The rect with the UI's origin (bottom left, y up).
    Rect ScreenRect(int screenH) const { return {rect.x, static_cast<float>(screenH) - (rect.y + rect.h), rect.w, rect.h}; }
};

// The world as the main camera sees it on a screen of w by h pixels, back to front: enabled
// sprite renderers with a sprite and some alpha, and particle systems with live particles, of the
// active scene and then the kept objects. Sprites entirely off the screen or under a hundredth of
// a pixel are left out. Empty without a main camera.
std::vector<WorldDrawItem> BuildWorldDrawList(int w, int h);
std::vector<WorldDrawItem> BuildWorldDrawList();  // at Screen's size

// Whether a placeholder of w by h pixels on a screen of screenW by screenH says its label: not
// when it has none or is too small to hold one, nor on backgrounds and panels, which are large
// enough that a label would read as a caption.
bool PlaceholderLabel(const Sprite& s, float w, float h, int screenW, int screenH);
// The same for each item of a UI draw list (false for texts); besides, no label on a picture with
// a caption of its own or a game text written over it.
std::vector<bool> UiPlaceholderLabels(const std::vector<UiDrawItem>& items, int screenW, int screenH);

}  // namespace eng

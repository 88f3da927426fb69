#pragma once
// The rendering model: what the back ends draw. No drawing happens here.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace eng {

// A picture. Path is its resource path; where no file exists the back end draws a placeholder
// from the path and label. Sizes are in pixels; 100 pixels make one world unit.
struct Sprite {
    std::string path;
    std::string label;  // short readable text for placeholders
    float width = 100, height = 100;
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};
    Color tint{1, 1, 1, 1};  // placeholder colour, from the path
    Vec2 worldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};
using SpritePtr = std::shared_ptr<const Sprite>;

// Sorting layers by name, back to front. Unknown names sort as "Default".
struct SortingLayers {
    static void Set(std::vector<std::string> namesBackToFront);
    static int IndexOf(const std::string& name);
    static const std::vector<std::string>& Names();
};

class SpriteRenderer : public Cloneable<SpriteRenderer> {
public:
    SpritePtr sprite;
    Color color{1, 1, 1, 1};
    Vec2 size{0, 0};  // draw size in world units; 0 means the sprite's own size
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool flipX = false;
    Vec2 DrawSize() const;  // before the transform's scale
};

struct Ray {
    Vec3 origin;
    Vec3 direction;
    Vec3 GetPoint(float d) const { return origin + direction * d; }
};

// Orthographic camera looking along +z. Its size is half the visible height in world units.
class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
    bool isMain = true;  // the scene's main camera
    int depth = 0;

    static Camera* main();  // the active scene's main camera, else a kept one
    Vec3 ScreenToWorldPoint(Vec3 screen) const;  // screen pixels, origin bottom-left
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Ray ScreenPointToRay(Vec3 screen) const;
    float aspect() const;
};

struct Screen {
    static int width();
    static int height();
    static void SetSize(int w, int h);  // the back end keeps this current
};

}  // namespace eng

#pragma once
// The rendering model: what the back ends draw. No drawing happens here.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace eng {

// How a back end draws a picture that has no file: a shape, glyph layers over it (drawn with a
// colour emoji font) and the sprite's label. Games describe it per resource path
// (Resources::SetLook); the default is a rounded box in the path's colour with its label.
struct PlaceholderLook {
    enum class Shape {
        Box,      // rounded rectangle
        None,     // glyphs only
        Ellipse,  // filled ellipse
        Plate,    // flat dish seen from above: rim and well
        Bowl,     // bowl from the side, its content (accent) showing at the top
        Coil,     // a nest of coiled strands, sauce (accent) pooled in the middle
        Body,     // a figure: torso in the fill, head in the accent
    };
    struct Glyph {
        std::string text;             // UTF-8, e.g. one emoji sequence
        float x = 0.5f, y = 0.5f;     // centre, as parts of the width and height from the top left
        float size = 0.8f;            // height as a part of the picture's shorter side
        bool operator==(const Glyph&) const = default;
    };
    Shape shape = Shape::Box;
    Color fill = Color::Clear();    // alpha 0: the sprite's own tint
    Color accent = Color::Clear();  // alpha 0: none
    std::vector<Glyph> glyphs;
    bool showLabel = true;
    bool operator==(const PlaceholderLook&) const = default;
};

// A picture. Path is its resource path; where no file exists the back end draws a placeholder
// from its look and label. Sizes are in pixels; 100 pixels make one world unit.
struct Sprite {
    std::string path;
    std::string label;  // short readable text for placeholders
    PlaceholderLook look{};
    unsigned lookStamp = 0;  // changes whenever label or look change, for the back end's caches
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
class Camera : public Cloneable<Camera> {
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
    // The back end keeps the size current (engine/core/backend_io.h).
};

}  // namespace eng

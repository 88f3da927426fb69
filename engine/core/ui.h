#pragma once
// The UI layer: canvases and rects (ui_rect.h), images and labels (ui_graphic.h), events and
// controls (ui_controls.h), layout (ui_layout.h), and the draw list the back ends render.
//
// Frame: the pointer phase syncs every canvas, dispatches presses, drags and clicks and feeds
// the focused input field; the late phase runs layout, scroll-view motion and scroll-bar handles.
// A canvas whose rects, transforms, tree, screen and scaler are as at its last sync is left as it
// is: that sync's answers still hold.
#include <vector>

#include "engine/core/ui_controls.h"
#include "engine/core/ui_graphic.h"
#include "engine/core/ui_layout.h"
#include "engine/core/ui_rect.h"

namespace eng {

// One graphic to draw. Items come in draw order: root canvases by sortingOrder (the active
// scene's before kept objects' at equal order), then each canvas's tree in pre-order.
struct UiDrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    const GameObject* object = nullptr;
    const Graphic* graphic = nullptr;
    int sortingOrder = 0;
    Rect screenRect;  // the element's rect, screen pixels, origin bottom-left
    Rect drawRect;    // the part drawn: screenRect, or the sprite's aspect fitted inside it
    float rotation = 0;  // degrees about pivot
    Vec2 pivot;          // screen pixels
    // Image: its colour times the group alpha and the control tint.
    // Text: the same for the label's base colour; the runs carry their final colours.
    Color color;
    bool clipped = false;
    Rect clip;  // screen pixels, when clipped

    // Image
    SpritePtr sprite;  // null: a plain rectangle in color
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;

    // Text
    std::vector<TextLine> lines;
    float pixelScale = 1;  // screen pixels per font unit: run.size * pixelScale is the pixel size
    std::string font;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;
    bool outline = false;
    Color outlineColor;
    Vec2 outlineDistance;  // screen pixels
};

std::vector<UiDrawItem> BuildUiDrawList();

struct Ui {
    static void Install();     // hooks the pointer and late phases; the first UI component calls it
    static void SyncAll();     // every canvas's transforms in step with its rects
    static void LatePhase();   // layout, scroll views, scroll bars
    static std::vector<Canvas*> RootCanvases();  // in draw order
};

}  // namespace eng

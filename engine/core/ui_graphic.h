#pragma once
// What the UI draws: images and text labels, and the rich-text mark-up of labels.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/render.h"
#include "engine/core/ui_rect.h"

namespace eng {

// ---------- UTF-8 ----------

// The code point at s[i] and i moved past it; a malformed byte reads as U+FFFD and moves one byte.
char32_t DecodeUtf8(std::string_view s, size_t& i);
void AppendUtf8(std::string& out, char32_t cp);
size_t CountCodePoints(std::string_view s);
// s without its last code point (nothing when empty).
void PopCodePoint(std::string& s);

// ---------- rich text ----------

struct TextRun {
    std::string text;  // never holds a line break
    Color color;
    bool bold = false;
    bool italic = false;
    float size = 14;
};
struct TextLine {
    std::vector<TextRun> runs;
};

// Tags: <b> <i> <size=N> <color=#RRGGBB|#RRGGBBAA|#RGB|#RGBA|name>, each closed by </b> and so on,
// nested. A closing tag closes its latest open tag and the ones opened inside it; tags left open
// run to the end; a closing tag with nothing to close is dropped. Anything else in angle brackets
// is text. A tag cut off at the end of the text (a line being typed out) is not shown.
std::vector<TextLine> ParseRichText(std::string_view text, const TextRun& base);
// The visible characters, lines joined by '\n'.
std::string StripRichText(std::string_view text);
bool ParseColor(std::string_view value, Color& out);  // "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA", names

// ---------- graphics ----------

class Graphic : public UiBehaviour {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    // Size wanted by layouts and size fitters, in the object's units.
    virtual Vec2 PreferredSize() const { return {0, 0}; }
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Fill origins. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
// Radial90: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
// Radial180 and Radial360: 0 bottom, 1 left, 2 top, 3 right.
enum class FillOrigin { Bottom = 0, Left = 1, Top = 2, Right = 3 };

class Image : public Cloneable<Image, Graphic> {
public:
    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);  // clamped to 0..1; not a number counts as 0
    // Rect size of the sprite's pixels (at the canvas's 100 pixels per unit); anchors collapse.
    void SetNativeSize();
    Vec2 PreferredSize() const override;

private:
    float fillAmount_ = 1;
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Cloneable<Text, Graphic> {
public:
    std::string text;  // raw, with its mark-up
    std::string font;  // back end's font name; empty for the default
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool richText = true;
    bool wrap = true;  // break lines at the rect's width
    bool outline = false;
    Color outlineColor{0, 0, 0, 0.5f};
    Vec2 outlineDistance{1, -1};

    Text() { raycastTarget = false; }  // labels let presses through unless asked
    std::vector<TextLine> Lines() const;
    std::string VisibleText() const;
    Vec2 PreferredSize() const override;

    // The back end measures text with its fonts (engine/core/backend_io.h).
    using Measurer = std::function<Vec2(const Text&, const std::vector<TextLine>&)>;
};

}  // namespace eng

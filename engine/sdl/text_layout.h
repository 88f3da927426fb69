#pragma once
// Lays rich-text lines out in rows of a given width: breaks at spaces, and inside a word only
// when the word alone is wider than the row (Thai has no spaces between words). A break never
// separates a combining mark from the letter it sits on. Pure: widths come from the caller.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ui_graphic.h"

namespace eng::sdl {

struct LaidPiece {
    int line = 0;  // source line and run the text came from (its style)
    int run = 0;
    std::string text;
    float x = 0;   // from the row's left edge
    float width = 0;
};
struct LaidRow {
    std::vector<LaidPiece> pieces;
    float width = 0;
    int sourceLine = 0;
};

// Width of text in one run's style.
using MeasureRun = std::function<float(const std::string& text, const TextRun& style)>;

// maxWidth <= 0: no wrapping. Every source line gives at least one row (an empty one for an
// empty line). Spaces at the end of a wrapped row are dropped.
std::vector<LaidRow> LayoutRows(const std::vector<TextLine>& lines, float maxWidth, const MeasureRun& measure);

// True for a code point that stays with the one before it (combining marks, Thai vowel and tone
// marks and their shifted forms).
bool JoinsPrevious(char32_t cp);

}  // namespace eng::sdl

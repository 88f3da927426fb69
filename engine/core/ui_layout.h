#pragma once
// Automatic layout: rows, columns and grids of children, and rects that fit their content.
//
// Layout runs every frame in the late phase for every canvas, and on demand through
// LayoutRebuilder::ForceRebuild. Content size fitters are applied from the leaves up, then the
// groups place their children from the root down; the two passes run twice so a fitted child
// inside a fitted group settles within one rebuild. Inactive children and those with a
// LayoutElement set to ignoreLayout are left alone. Placed children get top-left anchors, as an
// editor's layout groups do.
#include "engine/core/ui_graphic.h"

namespace eng {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Overrides of what layouts read from a child; negative values are unset.
class LayoutElement : public Cloneable<LayoutElement, UiBehaviour> {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

class LayoutGroup : public UiBehaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    virtual void Arrange() = 0;                  // places the children in this rect
    virtual Vec2 PreferredSize() const = 0;       // the size the children need
    std::vector<RectTransform*> LayoutChildren() const;
};

// Rows (horizontal) or columns (vertical) of children. Size control and force-expand are off
// by default: children keep their own size and pack by childAlignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    void Arrange() override;
    Vec2 PreferredSize() const override;

protected:
    virtual bool vertical() const = 0;
};
class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
protected:
    bool vertical() const override { return false; }
};
class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
protected:
    bool vertical() const override { return true; }
};

// Cells of one size; children are sized to cellSize.
class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    void Arrange() override;
    Vec2 PreferredSize() const override;

private:
    void Grid(int n, int& cols, int& rows) const;
};

class ContentSizeFitter : public Cloneable<ContentSizeFitter, UiBehaviour> {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void Fit();
};

// What a layout would give rt: a LayoutElement's preferred size, else its layout group's, else
// its graphic's (text size, sprite size), else 0.
Vec2 PreferredSizeOf(const RectTransform& rt);

struct LayoutRebuilder {
    // Lays out rt's subtree now.
    static void ForceRebuild(RectTransform* rt);
};

}  // namespace eng

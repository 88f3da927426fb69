#pragma once
// UI geometry: canvases, rect transforms, canvas groups and rect masks.
//
// A root canvas is a screen-space overlay drawn over the world. Its scaler keeps a reference
// resolution (1280 x 720, matching height by default), so one canvas unit is
// 720 / screen height screen pixels and the canvas width follows the aspect ratio.
//
// Positions and the transform. The canvas places its own transform so that the world position
// of a UI object is its pivot in screen pixels (origin bottom-left) and the lossy scale is screen
// pixels per local unit, as an overlay canvas does in an editor. A RectTransform keeps
// Transform::localPosition in step with anchoredPosition: localPosition is the pivot relative to
// the parent's pivot, in the parent's units. Whenever the UI syncs (every rect query, the start
// of the pointer phase, the late phase and the draw list) the value that changed since the last
// sync wins: a new anchoredPosition moves localPosition, otherwise a moved localPosition (a
// tween, a routine, SetParent keeping the world position) becomes the new anchoredPosition. When
// both changed, anchoredPosition wins. So game code may move a UI object either way; it sees the
// other value at the next query. Only x and y take part; localPosition.z is left alone.
//
// An object between UI objects without a RectTransform counts as a zero-size rect at its pivot.
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace eng {

class Canvas;
class RectTransform;

namespace detail {
// Goes up whenever a rect transform's anchors, pivot, anchored position or size delta take a new
// value. With the tree's shape, the moves and the screen it tells the rect caches they still hold.
inline unsigned long long rectVersion = 0;
// The part of those changes that can change a size: anchors and size deltas.
inline unsigned long long rectSizeVersion = 0;

// What a kept UI answer was worked out from: the tree's shape, a rect counter, the move counter,
// the screen and the scaler of the root canvas it hangs from (none: no canvas took part).
struct UiInputs {
    unsigned long long shape = ~0ull, rects = ~0ull, moves = ~0ull;
    int w = -1, h = -1;
    const Canvas* canvas = nullptr;
    Vec2 ref;
    float match = 0;
    bool Held(unsigned long long rectsNow, unsigned long long movesNow) const;
    void Take(unsigned long long shapeThen, unsigned long long rectsThen, unsigned long long movesThen, const Canvas* c);
    void Drop() { shape = ~0ull; }
};
}  // namespace detail

// Base of every UI component. The first one made hooks the UI into the frame.
class UiBehaviour : public Component {
public:
    UiBehaviour();
    UiBehaviour(const UiBehaviour& o);
    // The object's rect transform, added when missing.
    RectTransform* rectTransform() const;
};

enum class Axis { Horizontal, Vertical };

class RectTransform : public Cloneable<RectTransform, UiBehaviour> {
public:
    // Anchors are fractions of the parent's rect; the rect stretches between them when they differ.
    const Vec2& anchorMin() const { return anchorMin_; }
    const Vec2& anchorMax() const { return anchorMax_; }
    const Vec2& pivot() const { return pivot_; }
    const Vec2& anchoredPosition() const { return anchoredPosition_; }  // pivot relative to the anchors' reference point
    const Vec2& sizeDelta() const { return sizeDelta_; }  // size minus the anchors' span
    void SetAnchorMin(Vec2 v) { Put(anchorMin_, v, true); }
    void SetAnchorMax(Vec2 v) { Put(anchorMax_, v, true); }
    void SetPivot(Vec2 v) { Put(pivot_, v, false); }
    void SetAnchoredPosition(Vec2 v) { Put(anchoredPosition_, v, false); }
    void SetSizeDelta(Vec2 v) { Put(sizeDelta_, v, true); }

    // Local rect: origin at the pivot, in this object's units.
    Rect rect() const;
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    // On screen, in pixels (origin bottom-left), with every scale above applied.
    Rect screenRect() const;
    // In canvas units, origin at the canvas's bottom-left corner.
    Rect canvasRect() const;
    bool ContainsScreenPoint(Vec2 screen) const { return screenRect().Contains(screen); }

    // Size along one axis keeping the anchors and the other axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    Vec2 offsetMin() const;  // bottom-left corner relative to the bottom-left anchor
    Vec2 offsetMax() const;  // top-right corner relative to the top-right anchor
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    void Stretch();  // fill the parent: anchors 0..1, no offsets

    Canvas* canvas() const;  // the root canvas above, or nullptr
    RectTransform* parentRect() const;

    // Brings this rect's transform and those above it in step (see the file comment).
    void Sync() const;
    // A copy works its canvas and parent out afresh.
    void RemapCopy(const CopyMap&) override;

private:
    friend class Canvas;
    friend struct UiTree;
    // Layout groups and fitters write the same values every frame, so only a new value counts as
    // a change; the same bits give the same results, so that is the test.
    static void Put(Vec2& field, Vec2 v, bool sizes) {
        if (std::bit_cast<std::uint32_t>(field.x) == std::bit_cast<std::uint32_t>(v.x) &&
            std::bit_cast<std::uint32_t>(field.y) == std::bit_cast<std::uint32_t>(v.y))
            return;
        field = v;
        ++detail::rectVersion;
        if (sizes) ++detail::rectSizeVersion;
    }
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};

    void SyncSelf(Vec2 parentSize, Vec2 parentPivot) const;
    void SyncAgainst(Vec2 parentSize, Vec2 parentPivot) const;  // SyncSelf for a rect known not to be a root canvas
    Vec2 SizeIn(Vec2 parentSize) const {
        return {parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    }
    Rect ScreenRectNow() const;  // with the transforms as they stand
    Vec2 SyncChain() const;
    // Its root canvas (when this object is one) and parent rect, as of one shape of the tree.
    const Canvas* rootHere() const;
    void Link() const;
    mutable Vec2 lastAnchored_;
    mutable Vec2 lastLocal_;
    mutable unsigned long long linkVersion_ = ~0ull;
    mutable const Canvas* rootHere_ = nullptr;
    mutable RectTransform* parentRect_ = nullptr;
    mutable unsigned long long canvasVersion_ = ~0ull;  // canvas() as of this shape of the tree
    mutable Canvas* canvas_ = nullptr;
    // The size and the screen rect as last worked out. The size's canvas is the root canvas the
    // rect chain ends in; its rect counter is rectSizeVersion and moves play no part.
    mutable Vec2 size_;
    mutable detail::UiInputs sizeFrom_;
    mutable Rect screen_;
    mutable detail::UiInputs screenFrom_;
};

class Canvas : public Cloneable<Canvas, UiBehaviour> {
public:
    Canvas();
    Canvas(const Canvas& o);
    ~Canvas() override;
    int sortingOrder = 0;  // higher draws later, on top
    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 1;  // 0 follows the width, 1 the height
    float referencePixelsPerUnit = 100;

    void Awake() override;
    float scaleFactor() const;  // screen pixels per canvas unit
    Vec2 size() const;          // canvas units
    bool isRootCanvas() const;  // no canvas above it: nested canvases draw with their root
    // Sets the canvas's transform and rect (see the file comment).
    void PlaceTransform() const;
    // Every canvas component that exists, in the order made.
    static const std::vector<Canvas*>& All();

private:
    size_t slot_ = 0;  // place in All()
    mutable unsigned long long rootVersion_ = ~0ull;  // isRootCanvas as of this shape of the tree
    mutable bool root_ = false;
    // The last scale factor and what it was worked out from.
    mutable int scaleW_ = -1, scaleH_ = -1;
    mutable Vec2 scaleRef_;
    mutable float scaleMatch_ = 0;
    mutable float scale_ = 1;
};

// Opacity, interactivity and input blocking for a subtree.
class CanvasGroup : public Cloneable<CanvasGroup, UiBehaviour> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// Clips what lies below it to its rect, for drawing and for presses.
class RectMask2D : public Cloneable<RectMask2D, UiBehaviour> {};

// Group chain of an object (its own group included), stopping at ignoreParentGroups.
float GroupAlpha(const GameObject& go);
bool GroupsInteractable(const GameObject& go);
bool GroupsBlockRaycasts(const GameObject& go);

// A new object with a rect transform.
GameObject* NewUiObject(std::string name, Transform* parent = nullptr);
// The object's rect transform, added when missing.
RectTransform* RectOf(GameObject* go);

// Canvas positions are canvas units relative to the canvas's centre: the anchoredPosition of a
// centre-anchored child of the canvas. World points go through Camera::main() (without a camera,
// world units are taken as screen pixels).
Vec2 ScreenToCanvas(const Canvas& c, Vec2 screen);
Vec2 CanvasToScreen(const Canvas& c, Vec2 canvasPos);
Vec2 WorldToCanvas(const Canvas& c, Vec3 world);
Vec3 CanvasToWorld(const Canvas& c, Vec2 canvasPos, float worldZ = 0);

}  // namespace eng

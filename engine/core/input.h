#pragma once
// Touch and pointer input, 2D colliders, press and tap dispatch, trigger contacts.
//
// A held mouse button is exactly one touch, so "no finger on the screen" means the button is up.
// Presses go to the frontmost enabled collider under the pointer, seen through the main camera,
// in the drawing order of engine/core/draw_list.h: higher sorting layer first, then higher
// sorting order (of a sprite renderer on the collider's object), then smaller z. UI panels do
// not stop presses on world colliders: scenes put blocker colliders over the play field where
// they must. The back end feeds input through engine/core/backend_io.h.
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // screen pixels, origin bottom-left
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int i);  // a default touch out of range
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);
    static Vec3 mousePosition();
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static bool backKeyDown();  // pressed this frame
    static const std::string& textEntered();  // typed this frame (UTF-8)
    // Text editing keys this frame: typed text with '\b' for each backspace and '\n' for Return,
    // in the order they came.
    static const std::string& textEdits();
    static int backspaceCount();
    static bool returnPressed();

private:
    friend class World;
    static void Reset();
    static void LatchFrame();  // the world calls this first thing in a frame
};

// The shape's fields are set through setters so that the contact pass can keep every collider's
// box from frame to frame and work out again only those whose shape or transform changed.
class Collider2D : public Component {
public:
    Collider2D();
    Collider2D(const Collider2D& o);
    ~Collider2D() override;
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on);
    const Vec2& offset() const { return offset_; }
    void SetOffset(Vec2 v);
    virtual bool OverlapPoint(Vec2 world) const = 0;
    virtual Rect Bounds() const = 0;  // world axis-aligned box
    bool Overlaps(const Collider2D& other) const;
    bool usable() const { return !destroyed() && isActiveAndEnabled(); }
    static const std::vector<Collider2D*>& All();
    // A body on this object or one above it (kept until the hierarchy changes).
    bool hasBody() const;

protected:
    void ShapeChanged();

private:
    friend struct ContactSetAccess;
    bool isTrigger_ = false;
    Vec2 offset_;
    size_t slot_ = 0;
    size_t contactIndex_ = 0;  // place in the contact pass's set, as of contactBuild_
    unsigned long long contactBuild_ = 0;
    mutable unsigned long long bodyVersion_ = ~0ull;
    mutable bool hasBody_ = false;
};

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
public:
    const Vec2& size() const { return size_; }
    void SetSize(Vec2 v);
    bool OverlapPoint(Vec2 world) const override;
    Rect Bounds() const override;

private:
    Vec2 size_{1, 1};
};

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);
    bool OverlapPoint(Vec2 world) const override;
    Rect Bounds() const override;
    Vec2 Center() const;
    float WorldRadius() const;

private:
    float radius_ = 0.5f;
};

// Marks an object whose colliders take part in trigger contacts.
class Rigidbody2D : public Cloneable<Rigidbody2D> {
public:
    Rigidbody2D();
    Rigidbody2D(const Rigidbody2D&);
    ~Rigidbody2D() override;
    static size_t Count();
};

struct Physics2D {
    // The frontmost usable collider at a world point, or nullptr.
    static Collider2D* ColliderAt(Vec2 world);
    static void Install();  // hooks press, tap and contacts into the frame
    static Collider2D* pressed();
    static void ResetState();
};

}  // namespace eng

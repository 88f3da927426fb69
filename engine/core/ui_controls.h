#pragma once
// UI pointer events and the controls that take them: buttons, scroll bars, scroll views and
// text input fields.
//
// A press goes to the topmost raycast-target graphic under the pointer (canvas sortingOrder, then
// tree order) whose canvas-group chain blocks raycasts, clipped by RectMask2D. Each event then
// goes to the nearest object, from the hit upwards, with a component that handles it. A click is
// sent on release when the pointer is still over the same click handler and no drag began; a
// drag begins once the pointer has moved EventSystem::dragThreshold pixels, and a drag handled
// by another object than the press (a button inside a scroll view) cancels the click. The UI
// does not stop presses on world colliders: that dispatch is separate (input.h).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ui_graphic.h"

namespace eng {

struct PointerEvent {
    Vec2 position;       // screen pixels now
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the last event
    GameObject* pressed = nullptr;  // the raycast hit of the press
    bool useDragThreshold = true;   // an initialize-potential-drag handler may turn it off
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEvent& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEvent& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& e) = 0;
};

// A scene binding: a method of the target's Methods() table by name, looked up when it fires.
// With passValue the control's value (float, string) is the argument, else the fixed arg.
struct UiBinding {
    Ref<Component> target;
    std::string method;
    BindArg arg;
    bool passValue = false;
};
UiBinding Bind(Component* target, std::string method, BindArg arg = {});
UiBinding BindValue(Component* target, std::string method);
// An unknown method or a wrong argument is a log line, never a crash.
void InvokeBinding(const UiBinding& b, const BindArg& value = {});
void InvokeBindings(const std::vector<UiBinding>& list, const BindArg& value = {});
// A copy's bindings (Instantiate) aim at the copies of their targets.
void RemapBindings(std::vector<UiBinding>& list, const CopyMap& m);

// Per-object state of a gesture in progress: a copy of the component starts without it.
template <class T>
class Transient {
public:
    Transient() = default;
    Transient(const T& v) : v_(v) {}
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) { return *this; }
    Transient& operator=(const T& v) {
        v_ = v;
        return *this;
    }
    operator const T&() const { return v_; }
    T& get() { return v_; }

private:
    T v_{};
};

// A control that can be switched off; any canvas group above with interactable false switches
// it off too.
class Selectable : public UiBehaviour {
public:
    bool interactable = true;
    enum class Transition { None, ColorTint };
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;  // tinted; unset means the graphic on this object
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{200 / 255.f, 200 / 255.f, 200 / 255.f, 1};
    Color disabledColor{200 / 255.f, 200 / 255.f, 200 / 255.f, 0.5f};

    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    Graphic* tintedGraphic() const;
    Color CurrentTint() const;  // multiplies the tinted graphic's colour in the draw list
    void OnDisable() override { pressed_ = false; }
    void RemapCopy(const CopyMap& m) override { m(targetGraphic); }

protected:
    Transient<bool> pressed_;
};

class Button : public Cloneable<Button, Selectable>,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    std::vector<UiBinding> clickBindings;  // run first, in order
    std::function<void()> onClick;         // then this

    void AddBinding(Component* target, std::string method, BindArg arg = {});
    // The click, as a tap would run it: nothing when not interactable.
    void Press();

    void OnPointerDown(PointerEvent&) override;
    void OnPointerUp(PointerEvent&) override;
    void OnPointerClick(PointerEvent&) override;
    void RemapCopy(const CopyMap& m) override;
};

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A bar with a handle; value 0..1. Also the engine's slider (size 0 gives a thin handle).
class Scrollbar : public Cloneable<Scrollbar, Selectable>,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler {
public:
    Ref<RectTransform> handleRect;  // its parent is the sliding area
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    int numberOfSteps = 0;  // 0 or 1: continuous

    std::vector<UiBinding> valueBindings;  // BindValue for a method taking float
    std::function<void(float)> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);  // notifies when it changes
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void SetSize(float s);  // the handle's share of the bar, 0..1
    void UpdateHandle();    // places the handle for value and size

    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent&) override;
    void OnInitializePotentialDrag(PointerEvent& e) override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void RemapCopy(const CopyMap& m) override;

private:
    float Step(float v) const;
    bool Vertical() const;
    bool Reversed() const;
    void ValueFromPointer(Vec2 screen);
    float value_ = 0;
    float size_ = 0.2f;
    Vec2 grabOffset_;
    Transient<bool> grabbing_;
};

enum class MovementType { Unrestricted, Elastic, Clamped };

// A scroll view: dragging moves the content inside the viewport, with inertia after release.
// Positions and velocity are in the content's anchored units.
class ScrollRect : public Cloneable<ScrollRect, UiBehaviour>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // unset: this object's rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity left after one second
    Vec2 velocity;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    std::vector<UiBinding> beginDragBindings;
    std::vector<UiBinding> endDragBindings;
    std::function<void()> onBeginDrag;
    std::function<void()> onEndDrag;
    std::function<void(Vec2)> onValueChanged;  // normalized position, when it moved

    void StopMovement() { velocity = {0, 0}; }
    bool dragging() const { return dragging_; }
    // 0..1 per axis: 0 shows the content's left / bottom edge, 1 its right / top edge.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }

    void OnInitializePotentialDrag(PointerEvent& e) override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    void OnDisable() override;
    void RemapCopy(const CopyMap& m) override;
    // The late-phase step: inertia, elasticity, clamping and the linked scroll bars.
    void LateStep(float dt);

private:
    RectTransform* View() const;
    Vec2 UnitsPerPixel() const;
    Rect ContentBounds(const Rect& view) const;  // screen pixels, at least the view's size
    Vec2 Offset(Vec2 deltaUnits) const;          // units that bring the content back in bounds
    void SetContentPosition(Vec2 p);
    Transient<bool> dragging_;
    Vec2 dragStartPointer_;
    Vec2 contentStart_;
    Vec2 prevPosition_;
    Transient<bool> hasPrev_;
    float lastBarValue_[2] = {-1, -1};
};

// A one-line text input. Focused by a tap on it; while focused it takes the frame's typed text,
// backspaces and Return (Input::textEdits()). Return or a press elsewhere ends the edit.
class InputField : public Cloneable<InputField, Selectable>, public IPointerClickHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    Ref<Graphic> caret;        // shown after the text while focused; a sibling of the text
    int characterLimit = 0;    // in characters (code points); 0 means none

    // Return 0 to refuse the character, or the character to insert. charIndex counts code points.
    std::function<char32_t(const std::string& text, int charIndex, char32_t added)> onValidateInput;
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;
    std::vector<UiBinding> valueChangedBindings;  // BindValue for a method taking std::string
    std::vector<UiBinding> endEditBindings;

    const std::string& text() const { return text_; }
    void SetText(std::string s);  // cut to the limit; notifies value changed when it changes
    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();  // ends the edit when focused

    void OnPointerClick(PointerEvent&) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void RemapCopy(const CopyMap& m) override;
    // Applies the typed edits; '\b' deletes the last character, '\n' ends the edit.
    void ProcessEdits(const std::string& edits);

private:
    void Refresh();
    void Changed();
    std::string text_;
};

struct EventSystem {
    static inline float dragThreshold = 10;  // screen pixels
    static GameObject* RaycastAt(Vec2 screen);  // topmost raycast target, or nullptr
    static GameObject* pressed();               // the press handler held now
    static GameObject* dragging();              // the drag handler moving now
    static InputField* focused();
    static void Focus(InputField* f);
    static void ResetState();
    static void PointerPhase();  // the frame's pointer hook
};

// True when a raycast-target UI element lies under the pointer now.
bool UiUnderPointer();

}  // namespace eng

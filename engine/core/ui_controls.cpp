/*
 * Routes the mouse's primary button to UI components and implements the button, scroll bar, scroll
 * view and input field that receive it. PointerPhase keeps one shared press state from press to
 * release, finds handlers by walking up from the object hit, then gives typed edits to the focused
 * field. A control changes its own value first and then runs its stored bindings, followed by its
 * callback. LateStep runs after dragging has moved the content: it applies spring and inertia and
 * then reconciles the view with its scroll bars. Focus lives in the press state, not in the
 * fields, so one field at most has it.
 */
#include "engine/core/ui_controls.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/ui.h"

namespace eng {

// ---------- bindings ----------

UiBinding Bind(Component* target, std::string method, BindArg arg) {
    // The false flag makes InvokeBinding pass the argument stored here and ignore the value the
    // control sends.
    return UiBinding{Ref<Component>(target), std::move(method), std::move(arg), false};
}
UiBinding BindValue(Component* target, std::string method) {
    // With the flag true the stored argument stays empty and the method receives the control's
    // current value, such as a scroll bar's position.
    return UiBinding{Ref<Component>(target), std::move(method), {}, true};
}

void InvokeBinding(const UiBinding& b, const BindArg& value) {
    Component* t = b.target.get();
    // A target that is gone is logged and skipped, so the other bindings in the list still run.
    if (!t || t->destroyed()) {
        Log("UI binding '" + b.method + "' has no target");
        return;
    }
    const MethodTable* table = t->Methods();
    if (!table) {
        Log("No method '" + b.method + "' on " + t->TypeName());
        return;
    }
    table->Invoke(*t, b.method, b.passValue ? value : b.arg);
}

// Passes the target through the map, and the argument too when it holds an object reference.
// Arguments of other kinds, such as numbers and text, stay as they are.
void RemapBindings(std::vector<UiBinding>& list, const CopyMap& m) {
    for (UiBinding& b : list) {
        m(b.target);
        if (auto* obj = std::get_if<ObjRef>(&b.arg)) m(*obj);
    }
}

void InvokeBindings(const std::vector<UiBinding>& list, const BindArg& value) {
    const auto copy = list;  // a handler may change the list
    for (auto& b : copy) InvokeBinding(b, value);
}

// ---------- event system ----------

namespace {
// State of the current press, rebuilt on each press and release; only focused is carried across.
// hit is the object under the press, while pressObj, clickObj and dragObj are the nearest handlers
// at or above it and may be three different objects. eligible turns false once a drag takes the
// press away from another object.
struct PointerState {
    bool pressing = false;
    bool dragging = false;
    bool eligible = false;
    bool useThreshold = true;
    Vec2 pressPos, lastPos;
    Ref<GameObject> hit, pressObj, clickObj, dragObj;
    Ref<InputField> focused;
};
PointerState& P() {
    static PointerState s;
    return s;
}

GameObject* Up(const GameObject* g) {
    Transform* p = g->transform().parent();
    return p ? p->gameObject() : nullptr;
}

// Returns the nearest object, starting with from itself, that has a live, enabled component
// implementing I. A press on a button's label therefore reaches the button above it. Null when
// nothing up to the root handles I.
template <class I>
GameObject* HandlerFor(GameObject* from) {
    for (GameObject* g = from; g; g = Up(g))
        for (auto& c : g->components())
            if (!c->destroyed() && c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return g;
    return nullptr;
}

// Calls fn on each component of go that implements I, without walking up. The live and enabled
// checks sit inside the loop because an earlier handler may have disabled or destroyed a later
// component.
template <class I, class Fn>
void Send(GameObject* go, Fn fn) {
    if (!go || go->destroyed()) return;
    const auto comps = go->components();  // a handler may add components
    for (auto& c : comps) {
        if (c->destroyed() || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<I*>(c.get())) fn(*h);
    }
}

bool IsUnder(const GameObject* g, const GameObject* top) {
    for (; g; g = Up(g))
        if (g == top) return true;
    return false;
}
}  // namespace

// Null between presses, and also once a drag has taken over from a different pressed object.
GameObject* EventSystem::pressed() { return P().pressing ? P().pressObj.get() : nullptr; }
GameObject* EventSystem::dragging() { return P().dragging ? P().dragObj.get() : nullptr; }
InputField* EventSystem::focused() { return P().focused.get(); }
// Drops press, drag and focus silently: no pointer up, end of drag or end of edit is sent.
void EventSystem::ResetState() { P() = PointerState{}; }

// The old field is deactivated while it still holds the focus, since DeactivateInputField does
// nothing for an unfocused field. Its end-of-edit handlers thus run before the new field is
// stored.
void EventSystem::Focus(InputField* f) {
    auto& s = P();
    InputField* cur = s.focused.get();
    if (cur == f) return;
    if (cur) cur->DeactivateInputField();
    s.focused.Reset(f);
}

bool UiUnderPointer() { return EventSystem::RaycastAt(Input::mousePosition().xy()) != nullptr; }

// One call per frame handles a new press, or else a held or released one. A release is seen as the
// button no longer being down, so a press and release within one frame finish on the next call.
// Canvases are synced first so that raycasts use current rects.
void EventSystem::PointerPhase() {
    Ui::SyncAll();
    auto& s = P();
    const Vec2 pos = Input::mousePosition().xy();
    PointerEvent e;
    e.position = pos;

    if (Input::GetMouseButtonDown(0)) {
        // The reset would lose the focus, so it is saved and put back; whether the edit ends
        // depends on where the press lands.
        Ref<InputField> focus = s.focused;
        s = PointerState{};
        s.focused = focus;
        GameObject* hit = RaycastAt(pos);
        s.pressing = true;
        s.pressPos = s.lastPos = pos;
        s.hit.Reset(hit);
        e.pressPosition = pos;
        e.pressed = hit;
        // A press outside the focused field ends its edit before any down handler runs. A press on
        // empty space counts too, as IsUnder is false for a null hit.
        if (InputField* f = s.focused.get(); f && !IsUnder(hit, f->gameObject())) f->DeactivateInputField();
        if (hit) {
            GameObject* down = HandlerFor<IPointerDownHandler>(hit);
            GameObject* click = HandlerFor<IPointerClickHandler>(hit);
            GameObject* drag = HandlerFor<IDragHandler>(hit);
            s.clickObj.Reset(click);
            // Without a down handler the click handler stands in as the pressed object, so it
            // still gets the pointer up. The down event itself goes only to a real down handler.
            s.pressObj.Reset(down ? down : click);
            s.dragObj.Reset(drag);
            s.eligible = true;
            Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
            Send<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) {
                h.OnInitializePotentialDrag(e);
            });
            // Read after the send, because a handler may clear the flag in the event, as Scrollbar
            // does to start dragging at once.
            s.useThreshold = e.useDragThreshold;
        }
    } else if (s.pressing) {
        e.pressPosition = s.pressPos;
        e.pressed = s.hit.get();
        e.delta = pos - s.lastPos;
        GameObject* drag = s.dragObj.get();
        if (drag && pos != s.lastPos) {
            if (!s.dragging) {
                const float dx = pos.x - s.pressPos.x, dy = pos.y - s.pressPos.y;
                // Squared lengths are compared, which avoids a root. With a threshold of 10, a
                // move of 6 by 8 gives 36 + 64 = 100 and starts the drag.
                if (!s.useThreshold || dx * dx + dy * dy >= dragThreshold * dragThreshold) {
                    s.dragging = true;
                    Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
                    // When the drag belongs to another object, such as a scroll view behind a
                    // button, the pressed object gets its pointer up now and the click is
                    // cancelled. If both are the same object, the press goes on and the click
                    // stays possible.
                    if (s.pressObj.get() != drag) {
                        Send<IPointerUpHandler>(s.pressObj.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
                        s.eligible = false;
                        s.pressObj.Reset();
                    }
                }
            }
            if (s.dragging) Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
        }
        s.lastPos = pos;
        // Release order is pointer up, click, end of drag.
        if (!Input::GetMouseButton(0)) {
            GameObject* press = s.pressObj.get();
            Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            if (s.eligible && s.clickObj) {
                // The raycast is repeated at the release point and the click handlers are
                // compared, not the objects hit. Sliding from a button's label to its background
                // still clicks; leaving the button does not.
                GameObject* now = RaycastAt(pos);
                GameObject* clickNow = now ? HandlerFor<IPointerClickHandler>(now) : nullptr;
                if (clickNow && clickNow == s.clickObj.get())
                    Send<IPointerClickHandler>(clickNow, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
            }
            if (s.dragging) Send<IEndDragHandler>(s.dragObj.get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
            // Focus is read again here since the click just sent may have given it to a field.
            Ref<InputField> focus = s.focused;
            s = PointerState{};
            s.focused = focus;
        }
    }

    // Runs after the pointer events, so a field focused by this frame's click already receives
    // this frame's typing. A field switched off loses focus without an end of edit.
    if (InputField* f = s.focused.get()) {
        if (!f->isActiveAndEnabled()) s.focused.Reset();
        else if (!Input::textEdits().empty()) f->ProcessEdits(Input::textEdits());
    }
}

// ---------- Selectable ----------

bool Selectable::IsInteractable() const { return interactable && gameObject() && GroupsInteractable(*gameObject()); }

// An explicit target wins; otherwise the tint applies to the first Graphic found on the control's
// own object.
Graphic* Selectable::tintedGraphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

// Disabled is tested first, so a control that is made non-interactable while held shows the
// disabled colour.
Color Selectable::CurrentTint() const {
    if (!IsInteractable()) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

// ---------- Button ----------

void Button::AddBinding(Component* target, std::string method, BindArg arg) {
    clickBindings.push_back(Bind(target, std::move(method), std::move(arg)));
}

// The checks are repeated here because Press can be called directly, not only through a click. The
// callback is copied before the call so that it may replace onClick while running.
void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    InvokeBindings(clickBindings);
    if (auto fn = onClick) fn();
}

void Button::OnPointerDown(PointerEvent&) { pressed_ = IsInteractable(); }
void Button::OnPointerUp(PointerEvent&) { pressed_ = false; }
void Button::OnPointerClick(PointerEvent&) { Press(); }
// Base class references go first, then the button's own. A new field that refers to another object
// has to be passed to the map here, or it keeps its old reference.
void Button::RemapCopy(const CopyMap& m) {
    Selectable::RemapCopy(m);
    RemapBindings(clickBindings, m);
}
void Scrollbar::RemapCopy(const CopyMap& m) {
    Selectable::RemapCopy(m);
    m(handleRect);
    RemapBindings(valueBindings, m);
}
void ScrollRect::RemapCopy(const CopyMap& m) {
    m(content, viewport, horizontalScrollbar, verticalScrollbar);
    RemapBindings(beginDragBindings, m);
    RemapBindings(endDragBindings, m);
}
void InputField::RemapCopy(const CopyMap& m) {
    Selectable::RemapCopy(m);
    m(textComponent, placeholder, caret);
    RemapBindings(valueChangedBindings, m);
    RemapBindings(endEditBindings, m);
}

// ---------- Scrollbar ----------

float Scrollbar::Step(float v) const {
    v = std::isnan(v) ? 0.f : std::clamp(v, 0.0f, 1.0f);
    if (numberOfSteps > 1) {
        const float n = static_cast<float>(numberOfSteps - 1);
        v = std::round(v * n) / n;
    }
    return v;
}

bool Scrollbar::Vertical() const {
    return direction == ScrollbarDirection::BottomToTop || direction == ScrollbarDirection::TopToBottom;
}
bool Scrollbar::Reversed() const {
    return direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
}

// Used by ScrollRect to make the bar follow the view without running the bar's handlers.
void Scrollbar::SetValueWithoutNotify(float v) {
    value_ = Step(v);
    UpdateHandle();
}

void Scrollbar::SetValue(float v) {
    v = Step(v);
    // Compared after snapping, so dragging within one step notifies nobody. The value and handle
    // are updated before the handlers run, and they see the new state.
    if (v == value_) return;
    value_ = v;
    UpdateHandle();
    InvokeBindings(valueBindings, BindArg(v));
    if (auto fn = onValueChanged) fn(v);
}

void Scrollbar::SetSize(float s) {
    size_ = std::isnan(s) ? 0.f : std::clamp(s, 0.0f, 1.0f);
    UpdateHandle();
}

// Places the handle through its anchors, as fractions of its parent. Value 0.5 and size 0.2 give
// lo = 0.5 * 0.8 = 0.4, so the handle spans 0.4 to 0.6. A reversed bar mirrors the value first.
void Scrollbar::UpdateHandle() {
    RectTransform* h = handleRect.get();
    if (!h) return;
    const float v = Reversed() ? 1 - value_ : value_;
    const float lo = v * (1 - size_);
    if (Vertical()) {
        h->SetAnchorMin({0, lo});
        h->SetAnchorMax({1, lo + size_});
    } else {
        h->SetAnchorMin({lo, 0});
        h->SetAnchorMax({lo + size_, 1});
    }
}

// Finds the value that centres the handle on p. On a 200 pixel track with size 0.25 the handle is
// 50 and the travel 150; a point 100 along gives (100 - 25) / 150 = 0.5. Results beyond the ends
// are clamped by SetValue.
void Scrollbar::ValueFromPointer(Vec2 p) {
    RectTransform* h = handleRect.get();
    RectTransform* area = h ? h->parentRect() : nullptr;
    if (!area) return;
    const Rect r = area->screenRect();
    const float len = Vertical() ? r.h : r.w;
    const float handleLen = len * size_;
    const float travel = len - handleLen;
    // A handle that fills its track cannot move; returning keeps the value and avoids dividing by
    // zero.
    if (travel <= 0) return;
    const float along = (Vertical() ? p.y - r.y : p.x - r.x) - handleLen * 0.5f;
    const float v = along / travel;
    SetValue(Reversed() ? 1 - v : v);
}

void Scrollbar::OnPointerDown(PointerEvent& e) {
    grabbing_ = false;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    pressed_ = true;
    grabbing_ = true;
    RectTransform* h = handleRect.get();
    // Grabbing the handle remembers the distance from its centre, so it does not jump under the
    // pointer. A press elsewhere on the track centres the handle there at once, and the drag goes
    // on from that point.
    if (h && h->ContainsScreenPoint(e.position)) {
        grabOffset_ = e.position - h->screenRect().Center();
    } else {
        grabOffset_ = {0, 0};
        ValueFromPointer(e.position);
    }
}
void Scrollbar::OnPointerUp(PointerEvent&) {
    pressed_ = false;
    grabbing_ = false;
}
void Scrollbar::OnInitializePotentialDrag(PointerEvent& e) { e.useDragThreshold = false; }
void Scrollbar::OnBeginDrag(PointerEvent&) {}
void Scrollbar::OnDrag(PointerEvent& e) {
    if (!grabbing_ || !IsInteractable()) return;
    ValueFromPointer(e.position - grabOffset_);
}

// ---------- ScrollRect ----------

namespace {
// Turns an overshoot into a smaller visible one that keeps the sign and never reaches the view's
// size. With a view of 200, an overshoot of 100 gives (1 - 1 / 1.275) * 200, about 43.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - (1 / ((std::abs(over) * 0.55f / viewSize) + 1))) * viewSize * (over < 0 ? -1.f : 1.f);
}

// A critically damped spring step towards target, with ex approximating the exponential decay.
// velocity carries over between calls. dt must be above zero, which LateStep checks before
// calling.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float ex = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float originalTo = target;
    target = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * ex;
    float out = target + (change + temp) * ex;
    // If the step passes the target, it lands exactly on it and the velocity becomes zero, so the
    // content does not swing back and forth.
    if ((originalTo - current > 0) == (out > originalTo)) {
        out = originalTo;
        velocity = (out - originalTo) / dt;
    }
    return out;
}

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return rectTransform();
}

// Converts screen pixels to the units of the content's parent: a scale of 2 gives 0.5. A zero
// scale gives 0, which callers must not divide by.
Vec2 ScrollRect::UnitsPerPixel() const {
    RectTransform* c = content.get();
    Transform* p = c ? c->transform().parent() : nullptr;
    const Vec3 s = p ? p->lossyScale() : Vec3{1, 1, 1};
    return {s.x == 0 ? 0.f : 1 / std::abs(s.x), s.y == 0 ? 0.f : 1 / std::abs(s.y)};
}

// The content's screen rect, widened to at least the view's size so that small content has a
// resting place. The pivot decides where the extra goes: a 100 wide content in a 300 wide view
// with pivot 0.5 grows by 100 on each side.
Rect ScrollRect::ContentBounds(const Rect& view) const {
    Rect b = content->screenRect();
    if (b.w < view.w) {
        b.x -= (view.w - b.w) * content->pivot().x;
        b.w = view.w;
    }
    if (b.h < view.h) {
        b.y -= (view.h - b.h) * content->pivot().y;
        b.h = view.h;
    }
    return b;
}

// The correction, in content units, that brings the content back over the view after a further
// move of deltaUnits. If the view spans 0 to 100 and the content 10 to 210, the result is -10
// pixels before conversion. Differences within 0.001 pixel count as aligned.
Vec2 ScrollRect::Offset(Vec2 deltaUnits) const {
    Vec2 off{0, 0};
    if (movementType == MovementType::Unrestricted || !content) return off;
    const Rect view = View()->screenRect();
    const Rect b = ContentBounds(view);
    const Vec2 upp = UnitsPerPixel();
    const float dx = upp.x == 0 ? 0 : deltaUnits.x / upp.x, dy = upp.y == 0 ? 0 : deltaUnits.y / upp.y;
    if (horizontal) {
        const float mn = b.x + dx, mx = b.x + b.w + dx;
        if (view.x - mn < -0.001f) off.x = view.x - mn;
        else if (view.x + view.w - mx > 0.001f) off.x = view.x + view.w - mx;
    }
    if (vertical) {
        const float mn = b.y + dy, mx = b.y + b.h + dy;
        if (view.y - mn < -0.001f) off.y = view.y - mn;
        else if (view.y + view.h - mx > 0.001f) off.y = view.y + view.h - mx;
    }
    return {off.x * upp.x, off.y * upp.y};
}

// A locked axis keeps its present position, whatever the caller asks for.
void ScrollRect::SetContentPosition(Vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) p.x = c->anchoredPosition().x;
    if (!vertical) p.y = c->anchoredPosition().y;
    c->SetAnchoredPosition(p);
}

// 0 means the low edges of view and content meet, 1 the high edges. A 100 wide view at 0 over a
// 300 wide content at -50 gives 50 / 200 = 0.25. Content that fits has no range, so the answer is
// just 0 or 1.
Vec2 ScrollRect::normalizedPosition() const {
    if (!content) return {0, 0};
    const Rect view = View()->screenRect();
    const Rect b = ContentBounds(view);
    auto axis = [](float vmin, float vsize, float cmin, float csize) {
        if (csize - vsize <= 0.001f) return vmin > cmin + 0.001f ? 1.f : 0.f;
        return (vmin - cmin) / (csize - vsize);
    };
    return {axis(view.x, view.w, b.x, b.w), axis(view.y, view.h, b.y, b.h)};
}

// The inverse of normalizedPosition. An axis without scroll range is left alone, and values
// outside 0 to 1 are not clamped here.
void ScrollRect::SetNormalizedPosition(Vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    const Rect view = View()->screenRect();
    const Rect b = ContentBounds(view);
    const Vec2 upp = UnitsPerPixel();
    const float hx = b.w - view.w, hy = b.h - view.h;
    if (hx > 0) c->SetAnchoredPosition({c->anchoredPosition().x + (view.x - p.x * hx - b.x) * upp.x, c->anchoredPosition().y});
    if (hy > 0) c->SetAnchoredPosition({c->anchoredPosition().x, c->anchoredPosition().y + (view.y - p.y * hy - b.y) * upp.y});
}

void ScrollRect::OnInitializePotentialDrag(PointerEvent&) { velocity = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEvent& e) {
    if (!isActiveAndEnabled() || !content) return;
    dragStartPointer_ = e.position;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
    InvokeBindings(beginDragBindings);
    if (auto fn = onBeginDrag) fn();
}

// Works from the position at the start of the drag instead of adding up deltas, so the rubber
// effect is not applied again to its own result.
void ScrollRect::OnDrag(PointerEvent& e) {
    RectTransform* c = content.get();
    if (!dragging_ || !c) return;
    const Vec2 upp = UnitsPerPixel();
    Vec2 pos{contentStart_.x + (e.position.x - dragStartPointer_.x) * upp.x,
             contentStart_.y + (e.position.y - dragStartPointer_.y) * upp.y};
    // Offset measures the content where it is now, so it needs the move relative to the current
    // position, not to the start of the drag.
    const Vec2 off = Offset(pos - c->anchoredPosition());
    pos = pos + off;
    // pos now sits at the edge; subtracting the damped overshoot lets the content go past it by
    // that smaller amount.
    if (movementType == MovementType::Elastic) {
        const Rect view = View()->screenRect();
        if (off.x != 0) pos.x -= RubberDelta(off.x, view.w * upp.x);
        if (off.y != 0) pos.y -= RubberDelta(off.y, view.h * upp.y);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEvent&) {
    // OnDisable clears the flag, so a view switched off during a drag does not run its end-of-drag
    // handlers.
    if (!dragging_) return;
    dragging_ = false;
    InvokeBindings(endDragBindings);
    if (auto fn = onEndDrag) fn();
}

void ScrollRect::OnDisable() {
    UiBehaviour::OnDisable();
    dragging_ = false;
    velocity = {0, 0};
    hasPrev_ = false;
}

// Order matters: motion first, then the velocity measured from a drag, then the scroll bars, and
// last the change callback, which covers all movement since the previous step.
void ScrollRect::LateStep(float dt) {
    RectTransform* c = content.get();
    if (!c || dt <= 0) return;
    // The first step after enabling takes the current position as its baseline, so the gap from an
    // older position is not taken for movement.
    if (!hasPrev_) {
        prevPosition_ = c->anchoredPosition();
        hasPrev_ = true;
    }
    const Vec2 cur = c->anchoredPosition();
    Vec2 off = Offset({0, 0});
    if (!dragging_ && (off != Vec2{0, 0} || velocity != Vec2{0, 0})) {
        Vec2 pos = cur;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity, axis);
            if (!(axis == 0 ? horizontal : vertical)) {
                v = 0;
                continue;
            }
            // Out of bounds, the spring replaces inertia on that axis. Speeds below 1 unit per
            // second are cut to zero so that motion comes to rest.
            if (movementType == MovementType::Elastic && At(off, axis) != 0) {
                float speed = v;
                At(pos, axis) = SmoothDamp(At(cur, axis), At(cur, axis) + At(off, axis), speed, elasticity, dt);
                if (std::abs(speed) < 1) speed = 0;
                v = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: a rate of
                // 0.25 halves the speed over half a second.
                v *= std::pow(decelerationRate, dt);
                if (std::abs(v) < 1) v = 0;
                At(pos, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        // Clamped content is put back inside after the move. This also pulls it in when it starts
        // out of bounds with no velocity.
        if (movementType == MovementType::Clamped) pos = pos + Offset(pos - cur);
        SetContentPosition(pos);
    }
    if (dragging_ && inertia) {
        const Vec2 now = c->anchoredPosition();
        const Vec2 nv{(now.x - prevPosition_.x) / dt, (now.y - prevPosition_.y) / dt};
        // Blends the drag speed over several frames so that one jerky frame does not decide the
        // throw. A dt of 0.02 takes 20 percent of the new speed; from 0.1 up it replaces the old
        // one.
        const float t = std::min(1.f, dt * 10);
        velocity = {velocity.x + (nv.x - velocity.x) * t, velocity.y + (nv.y - velocity.y) * t};
    }

    // Linked scroll bars: a bar the player moved scrolls the view, else the bar follows.
    Ref<Scrollbar> bars[2] = {horizontalScrollbar, verticalScrollbar};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* sb = bars[axis].get();
        if (!sb) continue;
        // A difference from the value recorded last step means something other than this method
        // moved the bar. Only that axis of the view follows, and its velocity is cleared so that
        // inertia does not pull against the bar.
        if (lastBarValue_[axis] >= 0 && sb->value() != lastBarValue_[axis]) {
            Vec2 np = normalizedPosition();
            At(np, axis) = sb->value();
            SetNormalizedPosition(np);
            At(velocity, axis) = 0;
        } else {
            const Rect view = View()->screenRect();
            const Rect b = ContentBounds(view);
            // The visible part of the content becomes the handle size: a 300 wide view over 600
            // gives 0.5. ContentBounds is never smaller than the view, so the share does not
            // exceed 1.
            const float share = axis == 0 ? (b.w > 0 ? view.w / b.w : 1) : (b.h > 0 ? view.h / b.h : 1);
            sb->SetSize(share);
            sb->SetValueWithoutNotify(At(normalizedPosition(), axis));
        }
        // Read back from the bar because it may have snapped the value to a step; storing the
        // unsnapped one would look like a player's move next time.
        lastBarValue_[axis] = sb->value();
    }

    if (c->anchoredPosition() != prevPosition_)
        if (auto fn = onValueChanged) fn(normalizedPosition());
    prevPosition_ = c->anchoredPosition();
}

// ---------- InputField ----------

bool InputField::isFocused() const { return EventSystem::focused() == this; }

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    EventSystem::Focus(this);
    // Refresh has to follow Focus, as the caret is shown only when the field already has the
    // focus.
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    // Focus is cleared before the handlers run, so a nested call returns at the first check and
    // the edit ends once. A handler may also focus the field again.
    P().focused.Reset();
    Refresh();
    // A copy, because a handler may change the field's text while the bindings and the callback
    // still need the final one.
    const std::string t = text_;
    InvokeBindings(endEditBindings, BindArg(t));
    if (auto fn = onEndEdit) fn(t);
}

void InputField::OnPointerClick(PointerEvent&) { ActivateInputField(); }
void InputField::OnEnable() { Refresh(); }
void InputField::Start() { Refresh(); }  // the scene wires the labels after adding the field
void InputField::OnDisable() {
    Selectable::OnDisable();
    // Switched off mid-edit (a panel closing, a scene ending): focus goes without an end of edit.
    if (isFocused()) P().focused.Reset();
}

void InputField::Refresh() {
    if (Text* t = textComponent.get()) {
        t->richText = false;  // typed angle brackets are text
        t->text = text_;
    }
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
    // The caret stands after the text while the field has the focus.
    if (Graphic* c = caret.get()) {
        c->SetEnabled(isFocused());
        Text* t = textComponent.get();
        RectTransform* cr = c->rectTransform();
        // Anchored positions can be compared only between siblings, so a caret under another
        // parent is not moved.
        if (t && cr && cr->parentRect() == t->rectTransform()->parentRect()) {
            const RectTransform* tr = t->rectTransform();
            const Rect box = tr->rect();
            const float w = text_.empty() ? 0 : std::min(t->PreferredSize().x, box.w);
            // Text position plus the box's left edge plus the text width: 50, -40 and 30 with the
            // gap of 2 put the caret at 42. The width is capped at the box, so long text does not
            // push the caret out.
            cr->SetAnchoredPosition({tr->anchoredPosition().x + box.x + w + 2, cr->anchoredPosition().y});
        }
    }
}

void InputField::Changed() {
    Refresh();
    const std::string t = text_;
    InvokeBindings(valueChangedBindings, BindArg(t));
    if (auto fn = onValueChanged) fn(t);
}

// The limit counts code points, not bytes, and the cut falls between characters: with a limit of
// 2, a letter followed by a two-byte character keeps 3 bytes. A limit of 0 or less means none.
void InputField::SetText(std::string s) {
    if (characterLimit > 0) {
        size_t i = 0, n = 0;
        while (i < s.size() && n < static_cast<size_t>(characterLimit)) {
            DecodeUtf8(s, i);
            ++n;
        }
        s.resize(i);
    }
    // Unchanged text still refreshes the labels but notifies nobody.
    if (s == text_) {
        Refresh();
        return;
    }
    text_ = std::move(s);
    Changed();
}

// Applies a frame's typing to a local copy, so handlers get one change for the whole batch, not
// one per key.
void InputField::ProcessEdits(const std::string& edits) {
    if (!isFocused()) return;
    if (!IsInteractable()) return;
    std::string t = text_;
    bool changed = false, end = false;
    size_t i = 0;
    while (i < edits.size()) {
        char32_t cp = DecodeUtf8(edits, i);
        if (cp == U'\b') {
            if (!t.empty()) {
                PopCodePoint(t);
                changed = true;
            }
            continue;
        }
        // Enter ends the edit, and anything after it in the same batch is dropped.
        if (cp == U'\n' || cp == U'\r') {
            end = true;
            break;
        }
        if (cp < 0x20 || cp == 0x7F || cp == 0xFFFD) continue;
        // The validator sees the text as edited so far and may replace the character. Returning 0
        // or another control code rejects it; surrogates and values above 0x10FFFF are refused
        // because UTF-8 cannot encode them.
        if (onValidateInput) {
            cp = onValidateInput(t, static_cast<int>(CountCodePoints(t)), cp);
            if (cp < 0x20 || cp == 0x7F || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) continue;
        }
        // Skips the character but keeps reading, so a later backspace or Enter in the batch still
        // works.
        if (characterLimit > 0 && CountCodePoints(t) >= static_cast<size_t>(characterLimit)) continue;
        AppendUtf8(t, cp);
        changed = true;
    }
    // A character typed and erased within one batch leaves the text equal, and no change is
    // reported.
    if (changed && t != text_) {
        text_ = std::move(t);
        Changed();
    }
    // Comes after Changed, so handlers hear of the last change before the end of the edit.
    if (end) DeactivateInputField();
}

}  // namespace eng

#include "game/Tutorial/LessonCue.h"

#include <algorithm>
#include <cmath>

#include "engine/core/input.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "game/Tutorial/ConversationBox.h"

namespace {

constexpr float kHandSize = 80;    // canvas units
constexpr float kRingMargin = 10;  // screen pixels round the target
constexpr float kRingBar = 8;      // screen pixels: the ring's thickness
constexpr float kLeast = 48;       // screen pixels: a target smaller than this is ringed at this size
constexpr float kBeat = 6.0f;      // radians per second
constexpr float kHold = 0.6f;      // seconds the hand presses on what is taken before it carries
constexpr float kCarry = 1.2f;     // seconds of the carry itself, source to target
constexpr float kRest = 0.5f;      // seconds the hand stays on the target before it starts again
// Where the hand picture's fingertip is, as a fraction of the picture from its bottom-left.
constexpr eng::Vec2 kTip{0.35f, 0.9f};
constexpr float kEdge = 2;         // screen pixels kept clear of the screen's edge

eng::Vec2 ScreenSize() { return {static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())}; }

// r moved (not shrunk, unless it is larger than the screen) to lie inside the screen.
eng::Rect OnScreen(eng::Rect r) {
    const eng::Vec2 s = ScreenSize();
    r.w = std::min(r.w, s.x - 2 * kEdge);
    r.h = std::min(r.h, s.y - 2 * kEdge);
    r.x = std::clamp(r.x, kEdge, s.x - kEdge - r.w);
    r.y = std::clamp(r.y, kEdge, s.y - kEdge - r.h);
    return r;
}

// A world picture's place on the screen, as drawn.
eng::Rect DrawnRect(const eng::SpriteRenderer& sr, eng::Camera& cam) {
    const eng::Vec2 size = sr.DrawSize();
    const eng::Vec3 scale = sr.transform().lossyScale();
    const eng::Vec3 at = sr.transform().position();
    const eng::Vec2 half{size.x * std::fabs(scale.x) * 0.5f, size.y * std::fabs(scale.y) * 0.5f};
    const eng::Vec3 a = cam.WorldToScreenPoint({at.x - half.x, at.y - half.y, at.z});
    const eng::Vec3 b = cam.WorldToScreenPoint({at.x + half.x, at.y + half.y, at.z});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

eng::GameObject* Picture(const char* name, eng::Transform* parent, const char* sprite) {
    eng::GameObject* go = eng::NewUiObject(name, parent);
    auto* img = go->AddComponent<eng::Image>();
    img->sprite = eng::Resources::LoadSprite(sprite);
    img->raycastTarget = false;
    return go;
}

float ScaleOf(eng::GameObject* go) {
    eng::RectTransform* rt = eng::RectOf(go);
    eng::Canvas* c = rt ? rt->canvas() : nullptr;
    const float k = c ? c->scaleFactor() : 1;
    return k > 0 ? k : 1;
}

void PutRect(eng::GameObject* go, const eng::Rect& r) {
    const float k = ScaleOf(go);
    eng::RectOf(go)->SetSizeDelta({r.w / k, r.h / k});
    const eng::Vec3 at = go->transform().position();
    go->transform().SetPosition({r.x + r.w * 0.5f, r.y + r.h * 0.5f, at.z});
}

}  // namespace

LessonCue* LessonCue::Of(ConversationBox* box) {
    if (!box) return nullptr;
    eng::Transform* parent = box->transform().parent();
    if (!parent) return nullptr;
    if (eng::Transform* t = parent->Find("LessonCue"))
        if (auto* cue = t->gameObject()->GetComponent<LessonCue>()) return cue;
    eng::GameObject* go = eng::NewUiObject("LessonCue", parent);
    auto* cue = go->AddComponent<LessonCue>();
    for (const char* side : {"RingTop", "RingBottom", "RingLeft", "RingRight"}) {
        cue->ring.push_back(Picture(side, &go->transform(), "Tutorial/cueRing")->GetComponent<eng::Image>());
        cue->ring.back()->color = {1.0f, 0.85f, 0.1f, 0.8f};
    }
    cue->hand = Picture("Hand", &go->transform(), "Tutorial/pointer")->GetComponent<eng::Image>();
    cue->Hide();
    return cue;
}

void LessonCue::Tap(eng::GameObject* on) {
    if (!on) {
        Hide();
        return;
    }
    Show(nullptr, on, false);
}

void LessonCue::Mark(eng::GameObject* on) {
    if (!on) {
        Hide();
        return;
    }
    Show(nullptr, on, true);
}

void LessonCue::Drag(eng::GameObject* from, eng::GameObject* to) {
    if (!from) {
        Tap(to);
        return;
    }
    if (!to) {
        Hide();
        return;
    }
    Show(from, to, false);
}

// A carry when from is given, else a tap; a mark rings its target with no hand.
void LessonCue::Show(eng::GameObject* from, eng::GameObject* to, bool ringOnly) {
    drag = from != nullptr;
    mark = ringOnly;
    if (hand) hand->gameObject()->SetActive(!ringOnly);
    target.Reset(to);
    if (from) source.Reset(from);
    else source.Reset();
    gameObject()->SetActive(true);
    Place();
}

void LessonCue::Hide() {
    target.Reset();
    source.Reset();
    drag = false;
    mark = false;
    gameObject()->SetActive(false);
}

bool LessonCue::Showing() const {
    return !mark && gameObject()->activeInHierarchy() && target && target->activeInHierarchy();
}

eng::Rect LessonCue::ScreenRectOf(eng::GameObject* go) {
    if (!go) return {};
    eng::Rect r;
    auto* rt = go->GetComponent<eng::RectTransform>();
    if (rt && rt->canvas()) {
        rt->Sync();
        r = rt->screenRect();
    } else if (auto* col = go->GetComponent<eng::Collider2D>(); col && eng::Camera::main()) {
        const eng::Rect b = col->Bounds();
        eng::Camera* cam = eng::Camera::main();
        const eng::Vec3 a = cam->WorldToScreenPoint({b.x, b.y, 0});
        const eng::Vec3 c = cam->WorldToScreenPoint({b.x + b.w, b.y + b.h, 0});
        r = {std::min(a.x, c.x), std::min(a.y, c.y), std::fabs(c.x - a.x), std::fabs(c.y - a.y)};
    } else if (auto* sr = go->GetComponent<eng::SpriteRenderer>(); sr && eng::Camera::main()) {
        r = DrawnRect(*sr, *eng::Camera::main());
    } else {
        eng::Vec3 p = go->transform().position();
        if (eng::Camera* cam = eng::Camera::main()) p = cam->WorldToScreenPoint(p);
        r = {p.x, p.y, 0, 0};
    }
    if (r.w < kLeast) {
        r.x -= (kLeast - r.w) * 0.5f;
        r.w = kLeast;
    }
    if (r.h < kLeast) {
        r.y -= (kLeast - r.h) * 0.5f;
        r.h = kLeast;
    }
    return r;
}

void LessonCue::KeepOnScreen(eng::GameObject* pointer) {
    if (!pointer) return;
    const eng::Vec2 s = ScreenSize();
    auto shift = [&s](const eng::Rect& r) {
        const eng::Rect in = OnScreen(r);
        return eng::Vec2{in.x - r.x, in.y - r.y};
    };
    auto* rt = pointer->GetComponent<eng::RectTransform>();
    if (rt && rt->canvas()) {
        rt->Sync();
        const eng::Vec2 d = shift(rt->screenRect());
        const eng::Vec3 at = pointer->transform().position();
        if (d.x != 0 || d.y != 0) pointer->transform().SetPosition({at.x + d.x, at.y + d.y, at.z});
        return;
    }
    auto* sr = pointer->GetComponent<eng::SpriteRenderer>();
    eng::Camera* cam = eng::Camera::main();
    if (!sr || !cam || s.y <= 0) return;
    const eng::Vec3 at = pointer->transform().position();
    const eng::Vec2 d = shift(DrawnRect(*sr, *cam));
    if (d.x == 0 && d.y == 0) return;
    // Screen pixels back to world units along each axis.
    const eng::Vec3 o = cam->ScreenToWorldPoint({0, 0, 0});
    const eng::Vec3 u = cam->ScreenToWorldPoint({d.x, d.y, 0});
    pointer->transform().SetPosition({at.x + (u.x - o.x), at.y + (u.y - o.y), at.z});
}

void LessonCue::DrawOver(eng::GameObject* other) {
    eng::RectTransform* rt = eng::RectOf(gameObject());
    eng::Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!canvas) return;
    if (!raised) ownOrder = canvas->sortingOrder;
    eng::RectTransform* ot = other ? eng::RectOf(other) : nullptr;
    eng::Canvas* over = ot ? ot->canvas() : nullptr;
    raised = over != nullptr;
    canvas->sortingOrder = over ? std::max(ownOrder, over->sortingOrder + 1) : ownOrder;
}

eng::Rect LessonCue::TargetRect() const { return ScreenRectOf(target.get()); }
eng::Rect LessonCue::SourceRect() const { return ScreenRectOf(source.get()); }

eng::Rect LessonCue::HandRect() const {
    if (!hand) return {};
    eng::RectTransform* rt = eng::RectOf(hand->gameObject());
    rt->Sync();
    return rt->screenRect();
}

void LessonCue::Update() {
    if (!target || !target->activeInHierarchy()) return;
    Place();
}

void LessonCue::Place() {
    if (ring.size() != 4 || !hand) return;
    const float t = eng::Time::time();
    const float beat = 0.5f + 0.5f * std::sin(t * kBeat);
    const eng::Rect goal = TargetRect();
    eng::Rect around{goal.x - kRingMargin, goal.y - kRingMargin, goal.w + 2 * kRingMargin, goal.h + 2 * kRingMargin};
    const float grow = 6 * beat;
    around = OnScreen({around.x - grow, around.y - grow, around.w + 2 * grow, around.h + 2 * grow});
    const float bar = kRingBar + 3 * beat;
    const eng::Rect sides[] = {
        {around.x, around.y + around.h - bar, around.w, bar},
        {around.x, around.y, around.w, bar},
        {around.x, around.y, bar, around.h},
        {around.x + around.w - bar, around.y, bar, around.h},
    };
    for (size_t i = 0; i < ring.size(); ++i) {
        PutRect(ring[i]->gameObject(), sides[i]);
        ring[i]->color.a = 0.55f + 0.45f * beat;
    }

    float press = 1, k = 1;
    if (drag) {
        // Pressed on the item, carried, left on the target: the item it starts from stays in sight.
        const float c = std::fmod(t, kHold + kCarry + kRest);
        k = c < kHold ? 0 : std::min((c - kHold) / kCarry, 1.0f);
        press = c < kHold ? 0.88f : 1;
    } else {
        press = 1 - 0.2f * beat;
    }
    PutRect(hand->gameObject(), HandAt(k, press));
}

// A point inside r towards its top right: the hand hangs from there just right of r's middle, so
// the middle of the thing, its picture and the name written under it stay in sight; on an item
// narrower than the hand it hangs over the item's right edge.
eng::Vec2 LessonCue::PointOn(const eng::Rect& r) const {
    const float px = kHandSize * (hand ? ScaleOf(hand->gameObject()) : 1);
    const float clear = px * kTip.x + 2;  // the hand's reach left of its fingertip, and a little
    return r.Center() + eng::Vec2{std::max(0.f, std::min(clear, r.w * 0.5f - 2)), std::min(r.h * 0.2f, px * 0.16f)};
}

eng::Rect LessonCue::HandAt(float k, float press) const {
    const eng::Vec2 end = PointOn(TargetRect());
    eng::Vec2 tip = end;
    if (drag) {
        const eng::Vec2 from = PointOn(SourceRect());
        tip = from + (end - from) * k;
    }
    const float px = kHandSize * (hand ? ScaleOf(hand->gameObject()) : 1) * press;
    return OnScreen({tip.x - px * kTip.x, tip.y - px * kTip.y, px, px});
}

eng::Vec2 LessonCue::TipOf(const eng::Rect& h) { return {h.x + h.w * kTip.x, h.y + h.h * kTip.y}; }

eng::Vec2 LessonCue::CarryTip(float k) const { return TipOf(HandAt(k, 1)); }
eng::Vec2 LessonCue::Fingertip() const { return TipOf(HandRect()); }

void LessonCue::RemapCopy(const eng::CopyMap& m) {
    m(ring, hand, target, source);
}

#include "engine/core/ui.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/core/world.h"

namespace eng {

namespace {
int gHookKey;

bool Intersect(const Rect& a, const Rect& b, Rect& out) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    out = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    return x1 > x0 && y1 > y0;
}

void FindRootCanvases(GameObject& go, std::vector<Canvas*>& out) {
    if (!go.activeSelf() || go.destroyed()) return;
    for (auto* c : go.GetComponents<Canvas>())
        if (c->enabled() && c->isRootCanvas()) {
            out.push_back(c);
            return;  // nothing below is a root
        }
    for (auto& ch : go.transform().children()) FindRootCanvases(*ch, out);
}

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

// Pre-order walk of a canvas: brings each rect in step on the way down and hands every active
// object over with its screen rect and inherited group state.
struct UiTree {
    struct Node {
        GameObject* go = nullptr;
        RectTransform* rt = nullptr;
        Rect screen;
        float alpha = 1;
        bool blocks = true;
        bool clipped = false;
        Rect clip;
    };
    using Fn = std::function<void(const Node&)>;

    static void Visit(const Canvas& c, const Fn& fn) {
        RectOf(c.gameObject());
        Node root;
        Walk(*c.gameObject(), {0, 0}, {0, 0}, root, fn);
    }

private:
    static void Walk(GameObject& go, Vec2 ps, Vec2 pp, Node ctx, const Fn& fn) {
        if (!go.activeSelf() || go.destroyed()) return;
        ctx.go = &go;
        ctx.rt = go.GetComponent<RectTransform>();
        Vec2 size{0, 0}, pivot{0, 0};
        if (ctx.rt) {
            ctx.rt->SyncSelf(ps, pp);
            size = ctx.rt->size();
            pivot = ctx.rt->pivot;
            ctx.screen = ctx.rt->ScreenRectNow();
        } else {
            const Vec3 p = go.transform().position();
            ctx.screen = {p.x, p.y, 0, 0};
        }
        for (auto* g : go.GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            const float a = std::clamp(g->alpha, 0.0f, 1.0f);
            if (g->ignoreParentGroups) {
                ctx.alpha = a;
                ctx.blocks = g->blocksRaycasts;
            } else {
                ctx.alpha *= a;
                ctx.blocks = ctx.blocks && g->blocksRaycasts;
            }
        }
        for (auto* m : go.GetComponents<RectMask2D>()) {
            if (!m->enabled() || !ctx.rt) continue;
            if (ctx.clipped) Intersect(ctx.clip, ctx.screen, ctx.clip);
            else ctx.clip = ctx.screen;
            ctx.clipped = true;
        }
        fn(ctx);
        const auto& kids = go.transform().children();
        for (size_t i = 0; i < kids.size(); ++i) Walk(*kids[i], size, pivot, ctx, fn);
    }
};

// ---------- hooks ----------

void Ui::Install() {
    auto& w = World::Get();
    w.AddHook(Phase::Pointer, &gHookKey, [] { EventSystem::PointerPhase(); });
    w.AddHook(Phase::Late, &gHookKey, [] { Ui::LatePhase(); });
}

std::vector<Canvas*> Ui::RootCanvases() {
    std::vector<Canvas*> out;
    auto& w = World::Get();
    if (Scene* s = w.activeScene())
        for (auto& r : s->roots()) FindRootCanvases(*r, out);
    for (auto& r : w.persistentScene().roots()) FindRootCanvases(*r, out);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Ui::SyncAll() {
    for (Canvas* c : RootCanvases()) UiTree::Visit(*c, [](const UiTree::Node&) {});
}

void Ui::LatePhase() {
    const float dt = World::Get().unscaledDeltaTime;
    for (Canvas* c : RootCanvases()) {
        UiTree::Visit(*c, [](const UiTree::Node&) {});
        LayoutRebuilder::ForceRebuild(c->rectTransform());
        for (ScrollRect* s : c->GetComponentsInChildren<ScrollRect>())
            if (s->isActiveAndEnabled()) s->LateStep(dt);
        for (Scrollbar* b : c->GetComponentsInChildren<Scrollbar>())
            if (b->isActiveAndEnabled()) b->UpdateHandle();
        UiTree::Visit(*c, [](const UiTree::Node&) {});
    }
}

// ---------- raycast ----------

GameObject* EventSystem::RaycastAt(Vec2 p) {
    GameObject* hit = nullptr;
    for (Canvas* c : Ui::RootCanvases()) {
        UiTree::Visit(*c, [&](const UiTree::Node& n) {
            if (!n.blocks || !n.rt) return;
            if (n.clipped && !n.clip.Contains(p)) return;
            if (!n.screen.Contains(p)) return;
            for (auto* g : n.go->GetComponents<Graphic>())
                if (g->enabled() && g->raycastTarget) {
                    hit = n.go;
                    return;
                }
        });
    }
    return hit;
}

// ---------- draw list ----------

std::vector<UiDrawItem> BuildUiDrawList() {
    std::vector<UiDrawItem> out;
    for (Canvas* c : Ui::RootCanvases()) {
        std::map<const Graphic*, Color> tints;
        for (Selectable* s : c->GetComponentsInChildren<Selectable>())
            if (s->enabled() && s->transition == Selectable::Transition::ColorTint)
                if (Graphic* g = s->tintedGraphic()) tints[g] = s->CurrentTint();
        UiTree::Visit(*c, [&](const UiTree::Node& n) {
            if (!n.rt || n.alpha <= 0) return;
            if (n.clipped && n.clip.w <= 0) return;
            for (auto* g : n.go->GetComponents<Graphic>()) {
                if (!g->enabled()) continue;
                Color mult{1, 1, 1, n.alpha};
                if (auto it = tints.find(g); it != tints.end()) mult = Mul(mult, it->second);
                if (mult.a <= 0) continue;
                UiDrawItem item;
                item.object = n.go;
                item.graphic = g;
                item.sortingOrder = c->sortingOrder;
                item.screenRect = item.drawRect = n.screen;
                item.rotation = n.go->transform().localRotationZ;
                const Vec3 pos = n.go->transform().position();
                item.pivot = {pos.x, pos.y};
                item.clipped = n.clipped;
                item.clip = n.clip;
                item.color = Mul(g->color, mult);
                if (auto* img = dynamic_cast<const Image*>(g)) {
                    if (item.color.a <= 0) continue;
                    item.kind = UiDrawItem::Kind::Image;
                    item.sprite = img->sprite;
                    item.imageType = img->type;
                    item.fillMethod = img->fillMethod;
                    item.fillOrigin = img->fillOrigin;
                    item.fillClockwise = img->fillClockwise;
                    item.fillAmount = img->fillAmount();
                    if (img->type == ImageType::Filled && item.fillAmount <= 0) continue;
                    if (img->preserveAspect && img->sprite && img->sprite->width > 0 && img->sprite->height > 0) {
                        const Rect r = n.screen;
                        const float aspect = img->sprite->width / img->sprite->height;
                        float w = r.w, h = r.h;
                        if (r.h > 0 && r.w / r.h > aspect) w = r.h * aspect;
                        else if (aspect > 0) h = r.w / aspect;
                        const Vec2 pv = n.rt->pivot;
                        item.drawRect = {r.x + (r.w - w) * pv.x, r.y + (r.h - h) * pv.y, w, h};
                    }
                } else if (auto* txt = dynamic_cast<const Text*>(g)) {
                    if (txt->text.empty()) continue;
                    item.kind = UiDrawItem::Kind::Text;
                    item.lines = txt->Lines();
                    for (auto& l : item.lines)
                        for (auto& r : l.runs) r.color = Mul(r.color, mult);
                    item.pixelScale = std::abs(n.go->transform().lossyScale().y);
                    item.font = txt->font;
                    item.alignment = txt->alignment;
                    item.lineSpacing = txt->lineSpacing;
                    item.wrap = txt->wrap;
                    item.outline = txt->outline;
                    item.outlineColor = Mul(txt->outlineColor, mult);
                    item.outlineDistance = txt->outlineDistance * item.pixelScale;
                } else {
                    continue;
                }
                if (n.clipped) {
                    Rect tmp;
                    if (!Intersect(item.drawRect, n.clip, tmp)) continue;
                }
                out.push_back(std::move(item));
            }
        });
    }
    return out;
}

}  // namespace eng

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
    Canvas* root = nullptr;
    go.ForEachComponent<Canvas>([&](Canvas* c) {
        if (!root && c->enabled() && c->isRootCanvas()) root = c;
    });
    if (root) {
        out.push_back(root);
        return;  // nothing below is a root
    }
    for (auto& ch : go.transform().children()) FindRootCanvases(*ch, out);
}

// The root canvases in tree order, found again only after the tree changed shape.
const std::vector<Canvas*>& RootCanvasesInTreeOrder() {
    static std::vector<Canvas*> found;
    static unsigned long long version = ~0ull;
    if (version != detail::structureVersion) {
        found.clear();
        auto& w = World::Get();
        if (Scene* s = w.activeScene())
            for (auto& r : s->roots()) FindRootCanvases(*r, found);
        for (auto& r : w.persistentScene().roots()) FindRootCanvases(*r, found);
        version = detail::structureVersion;
    }
    return found;
}

// In draw order; the buffer is reused, so callers that may change the tree copy it.
const std::vector<Canvas*>& SortedRootCanvases() {
    static std::vector<Canvas*> sorted;
    const auto& found = RootCanvasesInTreeOrder();
    sorted.assign(found.begin(), found.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return sorted;
}

// What a component is to the UI pass, learned once per component class.
enum Role : unsigned {
    kRect = 1,
    kGroup = 2,
    kMask = 4,
    kGraphic = 8,
    kLayout = 16,  // layout groups and size fitters
    kScroll = 32,  // scroll views and scroll bars
};
unsigned RoleOf(const Component* c) {
    static std::vector<int> roles;
    const auto i = static_cast<size_t>(c->typeIndex());
    if (i < roles.size() && roles[i] >= 0) return static_cast<unsigned>(roles[i]);
    if (i >= roles.size()) roles.resize(i + 1, -1);
    unsigned r = 0;
    if (GameObject::Is<RectTransform>(c)) r |= kRect;
    if (GameObject::Is<CanvasGroup>(c)) r |= kGroup;
    if (GameObject::Is<RectMask2D>(c)) r |= kMask;
    if (GameObject::Is<Graphic>(c)) r |= kGraphic;
    if (GameObject::Is<LayoutGroup>(c) || GameObject::Is<ContentSizeFitter>(c)) r |= kLayout;
    if (GameObject::Is<ScrollRect>(c) || GameObject::Is<Scrollbar>(c)) r |= kScroll;
    roles[i] = static_cast<int>(r);
    return r;
}

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Screen rect of a rect of the given size and pivot at a world position and scale; the same
// arithmetic as RectTransform::ScreenRectNow.
Rect ScreenFrom(Vec3 pos, Vec3 ls, Vec2 s, Vec2 pivot) {
    const Rect r{-s.x * pivot.x, -s.y * pivot.y, s.x, s.y};
    float x0 = pos.x + r.x * ls.x, x1 = pos.x + (r.x + r.w) * ls.x;
    float y0 = pos.y + r.y * ls.y, y1 = pos.y + (r.y + r.h) * ls.y;
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

// Pre-order walk of a canvas: brings each rect in step on the way down and hands every active
// object over with its screen rect and inherited group state. World positions, scales and sizes
// are carried down, so a node costs the same at any depth.
struct UiTree {
    struct Node {
        GameObject* go = nullptr;
        RectTransform* rt = nullptr;
        Rect screen;
        Vec3 position;  // the transform's world position and lossy scale
        Vec3 scale;
        unsigned roles = 0;  // of this object's components
        float alpha = 1;
        bool blocks = true;
        bool clipped = false;
        Rect clip;
    };

    // Full: screen rects, groups and masks too; otherwise only the rects are brought in step.
    template <bool Full = true, class Fn>
    static void Visit(const Canvas& c, Fn&& fn) {
        RectOf(c.gameObject());
        Node root;
        Walk<Full>(*c.gameObject(), {0, 0}, {0, 0}, {}, {}, true, root, fn);
    }

private:
    template <bool Full, class Fn>
    static void Walk(GameObject& go, Vec2 ps, Vec2 pp, Vec3 parentPos, Vec3 parentScale, bool root, Node ctx, Fn& fn) {
        if (!go.activeSelf() || go.destroyed()) return;
        ctx.go = &go;
        ctx.rt = nullptr;
        ctx.roles = 0;
        const auto& comps = go.components();
        for (size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (c->destroyed()) continue;
            const unsigned r = RoleOf(c);
            ctx.roles |= r;
            if ((r & kRect) && !ctx.rt) ctx.rt = static_cast<RectTransform*>(c);
        }
        Vec2 size{0, 0}, pivot{0, 0};
        Transform& t = go.transform();
        if (ctx.rt) {
            if (root) ctx.rt->SyncSelf(ps, pp);
            else ctx.rt->SyncAgainst(ps, pp);
        }
        if (!Full) {
            if (ctx.rt) {
                size = root ? ctx.rt->size() : ctx.rt->SizeIn(ps);
                pivot = ctx.rt->pivot;
            }
            fn(static_cast<const Node&>(ctx));
            const auto& kids = t.children();
            for (size_t i = 0; i < kids.size(); ++i) Walk<Full>(*kids[i], size, pivot, {}, {}, false, ctx, fn);
            return;
        }
        if (root) {
            ctx.position = t.position();
            ctx.scale = t.lossyScale();
        } else {
            const Vec3& lp = t.localPosition;
            const Vec3& ls = t.localScale;
            ctx.position = {parentPos.x + parentScale.x * lp.x, parentPos.y + parentScale.y * lp.y,
                            parentPos.z + parentScale.z * lp.z};
            ctx.scale = {parentScale.x * ls.x, parentScale.y * ls.y, parentScale.z * ls.z};
        }
        if (ctx.rt) {
            size = root ? ctx.rt->size() : ctx.rt->SizeIn(ps);
            pivot = ctx.rt->pivot;
            ctx.screen = ScreenFrom(ctx.position, ctx.scale, size, pivot);
        } else {
            ctx.screen = {ctx.position.x, ctx.position.y, 0, 0};
        }
        if (ctx.roles & (kGroup | kMask)) {
            go.ForEachComponent<CanvasGroup>([&](CanvasGroup* g) {
                if (!g->enabled()) return;
                const float a = std::clamp(g->alpha, 0.0f, 1.0f);
                if (g->ignoreParentGroups) {
                    ctx.alpha = a;
                    ctx.blocks = g->blocksRaycasts;
                } else {
                    ctx.alpha *= a;
                    ctx.blocks = ctx.blocks && g->blocksRaycasts;
                }
            });
            go.ForEachComponent<RectMask2D>([&](RectMask2D* m) {
                if (!m->enabled() || !ctx.rt) return;
                if (ctx.clipped) Intersect(ctx.clip, ctx.screen, ctx.clip);
                else ctx.clip = ctx.screen;
                ctx.clipped = true;
            });
        }
        fn(static_cast<const Node&>(ctx));
        const auto& kids = t.children();
        for (size_t i = 0; i < kids.size(); ++i) Walk<Full>(*kids[i], size, pivot, ctx.position, ctx.scale, false, ctx, fn);
    }
};

// ---------- hooks ----------

void Ui::Install() {
    auto& w = World::Get();
    w.AddHook(Phase::Pointer, &gHookKey, [] { EventSystem::PointerPhase(); });
    w.AddHook(Phase::Late, &gHookKey, [] { Ui::LatePhase(); });
}

std::vector<Canvas*> Ui::RootCanvases() { return SortedRootCanvases(); }

void Ui::SyncAll() {
    const auto& canvases = SortedRootCanvases();
    for (size_t i = 0; i < canvases.size(); ++i) UiTree::Visit<false>(*canvases[i], [](const UiTree::Node&) {});
}

void Ui::LatePhase() {
    const float dt = World::Get().unscaledDeltaTime;
    // Layout and scrolling may change the tree, so walk a copy of the list.
    static std::vector<Canvas*> canvases;
    canvases = SortedRootCanvases();
    for (Canvas* c : canvases) {
        // A canvas without layout or scrolling is in step after one walk.
        bool more = false;
        UiTree::Visit<false>(*c, [&](const UiTree::Node& n) { more = more || (n.roles & (kLayout | kScroll)); });
        if (!more) continue;
        LayoutRebuilder::ForceRebuild(c->rectTransform());
        for (ScrollRect* s : c->GetComponentsInChildren<ScrollRect>())
            if (s->isActiveAndEnabled()) s->LateStep(dt);
        for (Scrollbar* b : c->GetComponentsInChildren<Scrollbar>())
            if (b->isActiveAndEnabled()) b->UpdateHandle();
        UiTree::Visit<false>(*c, [](const UiTree::Node&) {});
    }
}

// ---------- raycast ----------

GameObject* EventSystem::RaycastAt(Vec2 p) {
    GameObject* hit = nullptr;
    const auto& canvases = SortedRootCanvases();
    for (size_t i = 0; i < canvases.size(); ++i) {
        UiTree::Visit(*canvases[i], [&](const UiTree::Node& n) {
            if (!n.blocks || !n.rt || !(n.roles & kGraphic)) return;
            if (n.clipped && !n.clip.Contains(p)) return;
            if (!n.screen.Contains(p)) return;
            bool target = false;
            n.go->ForEachComponent<Graphic>([&](Graphic* g) { target = target || (g->enabled() && g->raycastTarget); });
            if (target) hit = n.go;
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
            if (!n.rt || n.alpha <= 0 || !(n.roles & kGraphic)) return;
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
                item.pivot = {n.position.x, n.position.y};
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
                    item.pixelScale = std::abs(n.scale.y);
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

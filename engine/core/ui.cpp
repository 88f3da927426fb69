#include "engine/core/ui.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <unordered_map>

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

// Where a canvas stands in a walk of the scenes (the active scene's roots first, then the kept
// ones, each tree in pre-order): the root's place and the sibling place at each level down. Empty
// when a walk from the roots would not reach it: outside both scenes, or below an object that is
// switched off or on its way out.
std::vector<size_t> WalkPlace(const Canvas& c) {
    std::vector<size_t> place;
    const GameObject* g = c.gameObject();
    for (; g; g = g->transform().parent() ? g->transform().parent()->gameObject() : nullptr) {
        if (!g->activeSelf() || g->destroyed()) return {};
        const Transform* parent = g->transform().parent();
        if (!parent) break;
        place.push_back(static_cast<size_t>(g->transform().GetSiblingIndex()));
    }
    if (!g) return {};
    auto& w = World::Get();
    const Scene* scenes[2] = {w.activeScene(), &w.persistentScene()};
    for (size_t s = 0; s < 2; ++s) {
        if (!scenes[s]) continue;
        const auto& roots = scenes[s]->roots();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i].get() == g) {
                place.push_back(i);
                place.push_back(s);
                std::reverse(place.begin(), place.end());
                return place;
            }
    }
    return {};
}

struct CanvasPlan;
std::unordered_map<const Canvas*, CanvasPlan>& Plans();

// The root canvases in tree order, found again only after the tree changed shape.
const std::vector<Canvas*>& RootCanvasesInTreeOrder() {
    static std::vector<Canvas*> found;
    static unsigned long long version = ~0ull;
    if (version != detail::structureVersion) {
        // From the few canvases there are rather than a walk over every object of the scenes. A
        // root canvas is enabled, the first canvas of its object and has none above it; nothing
        // below one is a root, so in tree order no found canvas stands above another.
        static std::vector<std::pair<std::vector<size_t>, Canvas*>> placed;
        placed.clear();
        for (Canvas* c : Canvas::All()) {
            if (c->destroyed() || !c->gameObject() || !c->enabled() || !c->isRootCanvas()) continue;
            auto place = WalkPlace(*c);
            if (!place.empty()) placed.emplace_back(std::move(place), c);
        }
        std::sort(placed.begin(), placed.end());
        found.clear();
        for (auto& pc : placed) found.push_back(pc.second);
        version = detail::structureVersion;
        std::erase_if(Plans(), [](const auto& kv) { return std::find(found.begin(), found.end(), kv.first) == found.end(); });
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
    kLayoutGroup = 16,
    kFitter = 32,
    kScrollRect = 64,
    kScrollbar = 128,
    kLayout = kLayoutGroup | kFitter,
    kScroll = kScrollRect | kScrollbar,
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
    if (GameObject::Is<LayoutGroup>(c)) r |= kLayoutGroup;
    if (GameObject::Is<ContentSizeFitter>(c)) r |= kFitter;
    if (GameObject::Is<ScrollRect>(c)) r |= kScrollRect;
    if (GameObject::Is<Scrollbar>(c)) r |= kScrollbar;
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

// What the passes over a canvas see of each object, and the one step that brings a rect in step.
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

    // Brings one rect in step against its parent's size and pivot; gives its size.
    static void SyncRect(const RectTransform& rt, bool root, Vec2 ps, Vec2 pp, Vec2& size) {
        if (root) rt.SyncSelf(ps, pp);
        else rt.SyncAgainst(ps, pp);
        size = root ? rt.size() : rt.SizeIn(ps);
    }
};

namespace {
// A root canvas's tree as the per-frame passes read it, made again only after the tree changed
// shape: the active objects in walk order with their rects, and the layout and scrolling parts.
// Syncing is then one pass down a list instead of a walk over objects and their components.
struct CanvasPlan {
    unsigned long long version = ~0ull;
    struct Node {
        GameObject* go;
        RectTransform* rt;  // nullptr: a zero-size rect at the object's pivot
        int parent;         // index in nodes; -1 for the canvas
        unsigned roles;     // of the object's components
    };
    std::vector<Node> nodes;
    std::vector<GameObject*> fitUp;        // objects with a size fitter, children before parents
    std::vector<GameObject*> arrangeDown;  // objects with a layout group, parents before children
    // As a walk from the canvas finds them: objects on their way out count, inactive ones not.
    std::vector<ScrollRect*> scrolls;
    std::vector<Scrollbar*> bars;
    bool layout = false;  // any layout or scrolling on the synced objects
    std::vector<Vec2> size, pivot;  // each node's, as the pass goes
    std::vector<UiTree::Node> seen;  // each node's, as a full visit goes
    detail::UiInputs inStep;  // as of the last sync of every node

    void Make(GameObject& canvas) {
        nodes.clear();
        fitUp.clear();
        arrangeDown.clear();
        scrolls.clear();
        bars.clear();
        layout = false;
        Gather(canvas, -1, false);
        size.resize(nodes.size());
        pivot.resize(nodes.size());
        seen.resize(nodes.size());
        version = detail::structureVersion;
    }

    // Brings every rect in step, from the canvas down.
    void Sync() {
        for (size_t i = 0; i < nodes.size(); ++i) {
            const Node& n = nodes[i];
            const Vec2 ps = n.parent >= 0 ? size[static_cast<size_t>(n.parent)] : Vec2{0, 0};
            const Vec2 pp = n.parent >= 0 ? pivot[static_cast<size_t>(n.parent)] : Vec2{0, 0};
            if (!n.rt) {
                size[i] = pivot[i] = {0, 0};
                continue;
            }
            UiTree::SyncRect(*n.rt, i == 0, ps, pp, size[i]);
            pivot[i] = n.rt->pivot();
        }
    }

private:
    void Gather(GameObject& go, int parent, bool leaving) {
        if (!go.activeSelf()) return;
        leaving = leaving || go.destroyed();
        RectTransform* rt = nullptr;
        unsigned roles = 0;
        const auto& comps = go.components();
        for (size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (c->destroyed()) continue;
            const unsigned r = RoleOf(c);
            roles |= r;
            if ((r & kRect) && !rt) rt = static_cast<RectTransform*>(c);
            if (r & kScrollRect) scrolls.push_back(GameObject::As<ScrollRect>(c));
            if (r & kScrollbar) bars.push_back(GameObject::As<Scrollbar>(c));
        }
        int self = parent;
        if (!leaving) {
            self = static_cast<int>(nodes.size());
            nodes.push_back({&go, rt, parent, roles});
            if (roles & (kLayout | kScroll)) layout = true;
            if (roles & kLayoutGroup) arrangeDown.push_back(&go);
        }
        const auto& kids = go.transform().children();
        for (size_t i = 0; i < kids.size(); ++i) Gather(*kids[i], self, leaving);
        if (!leaving && (roles & kFitter)) fitUp.push_back(&go);
    }
};

// Plans of the root canvases; those of canvases no longer roots go when the roots are found again.
std::unordered_map<const Canvas*, CanvasPlan>& Plans() {
    static std::unordered_map<const Canvas*, CanvasPlan> plans;
    return plans;
}

CanvasPlan& PlanOf(const Canvas& c) {
    RectOf(c.gameObject());
    CanvasPlan& p = Plans()[&c];
    if (p.version != detail::structureVersion) p.Make(*c.gameObject());
    return p;
}

// A sync leaves every rect in step, and a sync of rects in step writes what is there; so while
// nothing a sync reads has changed since the last one there is nothing to do. A sync that changed
// the tree's shape (a canvas adding its missing rect) goes again on the new one.
void SyncCanvas(const Canvas& c) {
    if (PlanOf(c).inStep.Held(detail::rectVersion, detail::moveVersion)) return;
    for (int pass = 0; pass < 2; ++pass) {
        const auto version = detail::structureVersion;
        CanvasPlan& p = PlanOf(c);
        p.Sync();
        if (detail::structureVersion == version) {
            p.inStep.Take(version, detail::rectVersion, detail::moveVersion, &c);
            return;
        }
    }
}

// Pre-order over a canvas: brings each rect in step on the way down and hands every active object
// over with its screen rect and inherited group state. World positions, scales and sizes are
// carried down, so a node costs the same at any depth.
template <class Fn>
void Visit(const Canvas& c, Fn&& fn) {
    CanvasPlan& p = PlanOf(c);
    for (size_t i = 0; i < p.nodes.size(); ++i) {
        const CanvasPlan::Node& n = p.nodes[i];
        const bool root = n.parent < 0;
        const auto up = static_cast<size_t>(n.parent);
        UiTree::Node ctx = root ? UiTree::Node{} : p.seen[up];
        const Vec2 ps = root ? Vec2{0, 0} : p.size[up];
        const Vec2 pp = root ? Vec2{0, 0} : p.pivot[up];
        ctx.go = n.go;
        ctx.rt = n.rt;
        ctx.roles = n.roles;
        Vec2 size{0, 0}, pivot{0, 0};
        if (ctx.rt) {
            UiTree::SyncRect(*ctx.rt, root, ps, pp, size);
            pivot = ctx.rt->pivot();
        }
        const Transform& t = n.go->transform();
        if (root) {
            ctx.position = t.position();
            ctx.scale = t.lossyScale();
        } else {
            const Vec3 parentPos = p.seen[up].position, parentScale = p.seen[up].scale;
            const Vec3& lp = t.localPosition();
            const Vec3& ls = t.localScale();
            ctx.position = {parentPos.x + parentScale.x * lp.x, parentPos.y + parentScale.y * lp.y,
                            parentPos.z + parentScale.z * lp.z};
            ctx.scale = {parentScale.x * ls.x, parentScale.y * ls.y, parentScale.z * ls.z};
        }
        ctx.screen = ctx.rt ? ScreenFrom(ctx.position, ctx.scale, size, pivot) : Rect{ctx.position.x, ctx.position.y, 0, 0};
        if (ctx.roles & (kGroup | kMask)) {
            n.go->ForEachComponent<CanvasGroup>([&](CanvasGroup* g) {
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
            n.go->ForEachComponent<RectMask2D>([&](RectMask2D* m) {
                if (!m->enabled() || !ctx.rt) return;
                if (ctx.clipped) Intersect(ctx.clip, ctx.screen, ctx.clip);
                else ctx.clip = ctx.screen;
                ctx.clipped = true;
            });
        }
        p.size[i] = size;
        p.pivot[i] = pivot;
        p.seen[i] = ctx;
        fn(static_cast<const UiTree::Node&>(ctx));
    }
}

// What LayoutRebuilder::ForceRebuild does to the whole canvas, read off the plan: fitters from the
// leaves up, then groups from the root down, twice. False, having done nothing more, when the tree
// changed shape on the way; the caller then rebuilds the usual way.
bool RebuildLayout(const CanvasPlan& p) {
    const auto version = detail::structureVersion;
    for (int pass = 0; pass < 2; ++pass) {
        for (GameObject* go : p.fitUp) {
            go->ForEachComponent<ContentSizeFitter>([](ContentSizeFitter* f) {
                if (f->enabled()) f->Fit();
            });
            if (detail::structureVersion != version) return false;
        }
        for (GameObject* go : p.arrangeDown) {
            LayoutGroup* group = nullptr;
            go->ForEachComponent<LayoutGroup>([&](LayoutGroup* g) {
                if (!group && g->enabled()) group = g;
            });
            if (group) group->Arrange();
            if (detail::structureVersion != version) return false;
        }
    }
    return true;
}
}  // namespace

// ---------- hooks ----------

void Ui::Install() {
    auto& w = World::Get();
    w.AddHook(Phase::Pointer, &gHookKey, [] { EventSystem::PointerPhase(); });
    w.AddHook(Phase::Late, &gHookKey, [] { Ui::LatePhase(); });
}

std::vector<Canvas*> Ui::RootCanvases() { return SortedRootCanvases(); }

void Ui::SyncAll() {
    const auto& canvases = SortedRootCanvases();
    for (size_t i = 0; i < canvases.size(); ++i) SyncCanvas(*canvases[i]);
}

void Ui::LatePhase() {
    const float dt = World::Get().unscaledDeltaTime;
    // Layout and scrolling may change the tree, so walk a copy of the list.
    static std::vector<Canvas*> canvases;
    canvases = SortedRootCanvases();
    for (Canvas* c : canvases) {
        // A canvas without layout or scrolling is in step after one pass.
        SyncCanvas(*c);
        if (!PlanOf(*c).layout) continue;
        RectTransform* rt = c->rectTransform();
        if (!rt->gameObject()->activeInHierarchy() || !RebuildLayout(PlanOf(*c))) LayoutRebuilder::ForceRebuild(rt);
        // The lists as a walk after the layout would find them; kept apart, as a step may
        // change the tree.
        static std::vector<ScrollRect*> scrolls;
        scrolls = PlanOf(*c).scrolls;
        for (ScrollRect* s : scrolls)
            if (s->isActiveAndEnabled()) s->LateStep(dt);
        static std::vector<Scrollbar*> bars;
        bars = PlanOf(*c).bars;
        for (Scrollbar* b : bars)
            if (b->isActiveAndEnabled()) b->UpdateHandle();
        SyncCanvas(*c);
    }
}

// ---------- raycast ----------

GameObject* EventSystem::RaycastAt(Vec2 p) {
    GameObject* hit = nullptr;
    const auto& canvases = SortedRootCanvases();
    for (size_t i = 0; i < canvases.size(); ++i) {
        Visit(*canvases[i], [&](const UiTree::Node& n) {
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
        Visit(*c, [&](const UiTree::Node& n) {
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
                        const Vec2 pv = n.rt->pivot();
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

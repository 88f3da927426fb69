#include "engine/core/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/particles.h"
#include "engine/core/world.h"

namespace eng {

DrawOrder DrawOrderOf(const SpriteRenderer& r) {
    return {SortingLayers::IndexOf(r.sortingLayerName), r.sortingOrder, r.transform().position().z};
}

bool DrawnBefore(const DrawOrder& a, const DrawOrder& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return false;
}

namespace {

// Backgrounds and panels: large enough that a label on them would read as a caption.
bool Backdrop(float w, float h, int screenW, int screenH) {
    return w > 0.5f * static_cast<float>(screenW) || h > 0.6f * static_cast<float>(screenH);
}

bool HasLabel(const Sprite& s) { return !s.label.empty() && s.look.showLabel; }

// Rects overlap by more than a sliver (screen pixels).
bool Overlap(const Rect& a, const Rect& b) {
    const float ix = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float iy = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return ix > 2 && iy > 2;
}

bool HasWords(const UiDrawItem& t) {
    for (const TextLine& l : t.lines)
        for (const TextRun& r : l.runs)
            if (r.text.find_first_not_of(" \t") != std::string::npos) return true;
    return false;
}

struct Found {
    DrawOrder drawOrder;
    size_t seq;  // met in the tree
    const GameObject* object;
    const SpriteRenderer* renderer;
    const ParticleSystem* particles;
};

// A sprite at its place on the screen; left out when it would not show.
void Place(const Found& f, const Camera& cam, int w, int h, std::vector<WorldDrawItem>& out) {
    const SpriteRenderer& sr = *f.renderer;
    const Transform& t = sr.transform();
    const float ppu = static_cast<float>(h) / (2 * cam.orthographicSize);
    const Vec3 cp = cam.transform().position();
    const Vec3 pos = t.position();
    const Vec3 scale = t.lossyScale();
    const Vec2 size = sr.DrawSize();
    const float pw = size.x * std::abs(scale.x) * ppu, ph = size.y * std::abs(scale.y) * ppu;
    if (!(pw > 0.01f) || !(ph > 0.01f)) return;
    const bool flipX = sr.flipX != (scale.x < 0), flipY = scale.y < 0;
    float pvx = sr.sprite->pivot.x, pvy = sr.sprite->pivot.y;
    if (flipX) pvx = 1 - pvx;
    if (flipY) pvy = 1 - pvy;
    const float ax = (pos.x - cp.x) * ppu + static_cast<float>(w) * 0.5f;
    const float ay = static_cast<float>(h) * 0.5f - (pos.y - cp.y) * ppu;
    const float reach = pw + ph;  // covers any rotation about any pivot inside
    if (ax + reach < 0 || ay + reach < 0 || ax - reach > static_cast<float>(w) || ay - reach > static_cast<float>(h)) return;
    WorldDrawItem& it = out.emplace_back();
    it.object = f.object;
    it.drawOrder = f.drawOrder;
    it.renderer = &sr;
    it.sprite = sr.sprite;
    it.color = sr.color;
    it.rect = {ax - pvx * pw, ay - (1 - pvy) * ph, pw, ph};
    it.pivot = {pvx * pw, (1 - pvy) * ph};
    it.rotation = -t.localRotationZ;
    it.flipX = flipX;
    it.flipY = flipY;
    it.label = PlaceholderLabel(*sr.sprite, pw, ph, w, h);
}

}  // namespace

std::vector<WorldDrawItem> BuildWorldDrawList(int w, int h) {
    std::vector<WorldDrawItem> out;
    Camera* cam = Camera::main();
    if (!cam || !(cam->orthographicSize > 0)) return out;
    w = std::max(1, w);
    h = std::max(1, h);
    std::vector<Found> found;
    auto collect = [&](const Scene& s) {
        for (auto& root : s.roots())
            root->Walk(false, [&](const GameObject& g) {
                for (auto& c : g.components()) {
                    if (!c->enabled() || c->destroyed()) continue;
                    if (auto* sr = dynamic_cast<const SpriteRenderer*>(c.get())) {
                        if (!sr->sprite || sr->color.a <= 0) continue;
                        found.push_back({DrawOrderOf(*sr), found.size(), &g, sr, nullptr});
                    } else if (auto* ps = dynamic_cast<const ParticleSystem*>(c.get())) {
                        if (ps->particleCount() == 0) continue;
                        found.push_back({{SortingLayers::IndexOf(ps->sortingLayerName), ps->sortingOrder,
                                          g.transform().position().z},
                                         found.size(), &g, nullptr, ps});
                    }
                }
                return true;
            });
    };
    auto& world = World::Get();
    if (Scene* s = world.activeScene()) collect(*s);
    collect(world.persistentScene());
    // Among equals, the one met first in the tree is drawn first.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (DrawnBefore(a.drawOrder, b.drawOrder)) return true;
        if (DrawnBefore(b.drawOrder, a.drawOrder)) return false;
        return a.seq < b.seq;
    });
    out.reserve(found.size());
    for (const Found& f : found) {
        if (!f.particles) {
            Place(f, *cam, w, h, out);
            continue;
        }
        WorldDrawItem& it = out.emplace_back();
        it.object = f.object;
        it.drawOrder = f.drawOrder;
        it.particles = f.particles;
    }
    return out;
}

std::vector<WorldDrawItem> BuildWorldDrawList() { return BuildWorldDrawList(Screen::width(), Screen::height()); }

bool PlaceholderLabel(const Sprite& s, float w, float h, int screenW, int screenH) {
    return HasLabel(s) && !Backdrop(w, h, screenW, screenH);
}

std::vector<bool> UiPlaceholderLabels(const std::vector<UiDrawItem>& items, int screenW, int screenH) {
    std::vector<bool> out(items.size(), false);
    for (size_t i = 0; i < items.size(); ++i) {
        const UiDrawItem& img = items[i];
        if (img.kind != UiDrawItem::Kind::Image || !img.sprite || !HasLabel(*img.sprite)) continue;
        if (!PlaceholderLabel(*img.sprite, img.drawRect.w, img.drawRect.h, screenW, screenH)) continue;
        // A caption on the element says what it is: the placeholder's own label would only clash with it.
        bool captioned = false;
        if (img.object)
            for (auto& ch : img.object->transform().children())
                if (ch->activeSelf() && ch->GetComponent<Text>()) {
                    captioned = true;
                    break;
                }
        if (captioned) continue;
        // A label under a game text would only muddle it: only pictures with nothing written over
        // them say what they are.
        bool textAbove = false;
        for (size_t j = i + 1; j < items.size() && !textAbove; ++j)
            textAbove = items[j].kind == UiDrawItem::Kind::Text && Overlap(items[j].screenRect, img.drawRect) &&
                        HasWords(items[j]);
        out[i] = !textAbove;
    }
    return out;
}

}  // namespace eng

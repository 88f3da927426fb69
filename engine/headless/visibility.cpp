/*
 * Judges what a person could see by building the current draw lists and measuring their items as
 * rectangles in screen pixels, with y growing upward. The UI list runs back to front, so an item
 * with a higher index lies over one with a lower index, and the covering tests rest on that order.
 * VisibleOnScreen reduces an object to one point and an area, then looks for a picture above it.
 * LayoutFaults estimates the extent of each visible text and compares it with the screen, the size
 * limit and the other texts.
 */
#include "engine/headless/visibility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/draw_list.h"
#include "engine/core/input.h"
#include "engine/core/render.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"

namespace eng {

namespace {

// Rectangles that only touch don't overlap, and out is then left alone. The corners are worked out
// before out is written, so out may be the same object as a or b, as in ExtentOf.
bool Overlap(const Rect& a, const Rect& b, Rect& out) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// An object counts as under itself.
bool IsUnder(const GameObject* go, const GameObject* root) {
    for (const Transform* t = &go->transform(); t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

Rect ScreenBox() { return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

// Code points that take room on a line: Thai vowel and tone marks sit on the letter before.
int Columns(const std::string& s) {
    int n = 0;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // Decodes UTF-8 by the lead byte. The bytes E0 B8 B1 give 0, then 0x38, then 0xE31, which
        // is a mark and adds no column. A sequence cut off by the end of the string is decoded
        // from the bytes there are.
        char32_t cp = c;
        int len = 1;
        if (c >= 0xF0) len = 4, cp = c & 0x07;
        else if (c >= 0xE0) len = 3, cp = c & 0x0F;
        else if (c >= 0xC0) len = 2, cp = c & 0x1F;
        for (int k = 1; k < len && i + static_cast<size_t>(k) < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
        i += static_cast<size_t>(len);
        const bool mark = cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) || (cp >= 0x0E47 && cp <= 0x0E4E);
        if (!mark) ++n;
    }
    return n;
}

// An estimate, not a measurement: each column is half the run's size wide. Four Latin letters of
// size 20 at scale 1 and line spacing 1 come out 40 wide and 24 high.
bool ExtentOf(const UiDrawItem& it, Rect& out) {
    const Rect& r = it.screenRect;
    float w = 0, h = 0;
    for (const TextLine& line : it.lines) {
        float lw = 0, size = 0;
        bool thai = false;
        for (const TextRun& run : line.runs) {
            lw += static_cast<float>(Columns(run.text)) * run.size * 0.5f * it.pixelScale;
            size = std::max(size, run.size);
            thai = thai || run.text.find("\xE0\xB8") != std::string::npos || run.text.find("\xE0\xB9") != std::string::npos;
        }
        if (size <= 0 && !line.runs.empty()) size = line.runs.front().size;
        int rows = 1;
        if (it.wrap && r.w > 0 && lw > r.w) {
            rows = static_cast<int>(std::ceil(lw / r.w));
            lw = r.w;
        }
        w = std::max(w, lw);
        // Thai marks stand above and below the letters, to the Thai font's ascent and descent
        // (1.3 and 0.55 of its size); Latin ink keeps inside 1.2.
        h += static_cast<float>(rows) * size * (thai ? 1.85f : 1.2f) * it.lineSpacing * it.pixelScale;
    }
    if (w <= 0 || h <= 0) return false;
    // The alignment counts row by row from the upper left, so 5 gives column 2 and row 1: right,
    // middle.
    const int a = static_cast<int>(it.alignment);
    const int col = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    const float x = col == 0 ? r.x : col == 1 ? r.x + (r.w - w) * 0.5f : r.x + r.w - w;
    const float y = row == 0 ? r.y + r.h - h : row == 1 ? r.y + (r.h - h) * 0.5f : r.y;
    out = {x, y, w, h};
    // Text clipped away entirely gives false, like text that draws nothing.
    if (it.clipped) return Overlap(out, it.clip, out);
    return true;
}

bool HasVisibleText(const UiDrawItem& it) {
    for (const TextLine& l : it.lines)
        for (const TextRun& r : l.runs)
            if (r.color.a > 0.05f && r.text.find_first_not_of(' ') != std::string::npos) return true;
    return false;
}

// A picture that hides what lies under it: opaque enough and at least as big as the thing
// (a small marker drawn over a button points at it, it doesn't hide it).
bool Covers(const UiDrawItem& it, Vec2 p, float targetArea) {
    // The area compared is that of the whole picture, not just its clipped part. A 50 x 50 marker
    // (2500) doesn't cover a 100 x 40 button (4000).
    if (it.kind != UiDrawItem::Kind::Image || it.color.a < 0.5f) return false;
    if (!it.drawRect.Contains(p)) return false;
    if (it.clipped && !it.clip.Contains(p)) return false;
    return it.drawRect.w * it.drawRect.h >= targetArea;
}

// The picture of go that the window draws, else the first drawn of what lies under it.
const SpriteRenderer* DrawnSprite(const GameObject& go) {
    const SpriteRenderer* below = nullptr;
    for (const WorldDrawItem& it : BuildWorldDrawList()) {
        if (!it.renderer) continue;
        if (it.object == &go) return it.renderer;
        if (!below && IsUnder(it.object, &go)) below = it.renderer;
    }
    return below;
}

}  // namespace

std::string PathOf(const GameObject& go) {
    std::string p = go.name;
    for (const Transform* t = go.transform().parent(); t; t = t->parent()) p = t->gameObject()->name + "/" + p;
    return p;
}

bool TextExtent(const GameObject& label, Rect& out) {
    for (const UiDrawItem& it : BuildUiDrawList())
        if (it.object == &label && it.kind == UiDrawItem::Kind::Text && HasVisibleText(it)) return ExtentOf(it, out);
    return false;
}

// Both branches fill in the point p, the object's area in pixels and the index of the first UI
// item that can cover it; the checks after them are shared. On success why is left as it was.
bool VisibleOnScreen(const GameObject& go, std::string* why) {
    auto fail = [&](const std::string& m) {
        if (why) *why = PathOf(go) + ": " + m;
        return false;
    };
    if (!go.activeInHierarchy()) return fail("not active");
    const auto items = BuildUiDrawList();
    const Rect screen = ScreenBox();
    Vec2 p;
    float area = 0;
    size_t above = 0;  // items from here on are drawn over the object
    if (const auto* rt = go.GetComponent<RectTransform>(); rt && rt->canvas()) {
        const Rect r = rt->screenRect();
        p = r.Center();
        area = r.w * r.h;
        // An invisible button over a picture (a whole dialogue box that takes the tap) is seen
        // through the picture of the object it belongs to.
        const GameObject* owner = &go;
        bool drawsItself = false;
        for (const UiDrawItem& it : items) drawsItself = drawsItself || IsUnder(it.object, &go);
        // Only one level up: the parent's pictures, and those of everything under it, then stand
        // for the object.
        if (!drawsItself && go.transform().parent()) owner = go.transform().parent()->gameObject();
        bool drawn = false;
        for (size_t i = 0; i < items.size(); ++i)
            if (IsUnder(items[i].object, owner)) {
                const Rect& dr = items[i].kind == UiDrawItem::Kind::Image ? items[i].drawRect : items[i].screenRect;
                if (dr.Contains(p) && (!items[i].clipped || items[i].clip.Contains(p))) drawn = true;
                // Ends up just past the owner's last item. If its items are 3 and 7, the covering
                // test starts at 8, so whatever lies between them is not tested.
                above = i + 1;
            }
        if (!drawn) return fail("not drawn at its centre");
    } else {
        Camera* cam = Camera::main();
        if (!cam) return fail("no camera");
        const SpriteRenderer* sr = DrawnSprite(go);
        if (!sr) return fail("no picture drawn");
        Vec3 w = go.transform().position();
        if (auto* c = go.GetComponent<Collider2D>()) {
            const Vec2 cc = c->Bounds().Center();
            w = {cc.x, cc.y, w.z};
        }
        const Vec3 s = cam->WorldToScreenPoint(w);
        p = {s.x, s.y};
        const Vec2 size = sr->DrawSize();
        const Vec3 sc = sr->transform().lossyScale();
        // The camera shows twice orthographicSize in world units over the screen's height: 720
        // pixels at size 5 make 72 pixels per unit, so a 1 x 2 sprite has an area of 10368. The
        // abs below is for mirrored sprites with a negative scale.
        const float ppu = static_cast<float>(Screen::height()) / (2 * cam->orthographicSize);
        area = std::abs(size.x * sc.x * size.y * sc.y) * ppu * ppu;
        above = 0;  // the whole UI is drawn over the world
    }
    if (!screen.Contains(p)) return fail("its centre is off the screen");
    for (size_t i = above; i < items.size(); ++i) {
        // The object's own children may be drawn over its centre without hiding it.
        if (IsUnder(items[i].object, &go)) continue;
        if (Covers(items[i], p, area)) return fail("covered by " + PathOf(*items[i].object));
    }
    return true;
}

// The first pass checks each text alone and gathers the shown ones; the pairs are compared after
// it. The gathered entries point into items, which must stay unchanged until the end.
std::vector<std::string> LayoutFaults(const LayoutRules& rules) {
    std::vector<std::string> out;
    const auto items = BuildUiDrawList();
    const Rect screen = ScreenBox();
    // Brings sizes to a 720 pixel high screen: on 1080 pixels a 20 pixel text counts as 13.3 and
    // fails a minimum of 16.
    const float px720 = 720.0f / std::max(1.0f, screen.h);
    auto inside = [&](const Rect& r) {
        const float e = 1;
        return r.x >= screen.x - e && r.y >= screen.y - e && r.x + r.w <= screen.w + e && r.y + r.h <= screen.h + e;
    };
    struct Shown {
        const UiDrawItem* item;
        Rect extent;
        size_t index;
    };
    std::vector<Shown> texts;
    // A text under a panel drawn later is hidden where the panel lies.
    auto hiddenBetween = [&](size_t from, size_t to, const Rect& r) {
        // One picture alone must contain all of r; two that hide it only together don't count.
        // Both ends of the range are left out.
        for (size_t k = from + 1; k < to; ++k) {
            const UiDrawItem& c = items[k];
            if (c.kind != UiDrawItem::Kind::Image || c.color.a < 0.5f) continue;
            const Rect& d = c.drawRect;
            if (r.x >= d.x && r.y >= d.y && r.x + r.w <= d.x + d.w && r.y + r.h <= d.y + d.h) return true;
        }
        return false;
    };
    for (size_t idx = 0; idx < items.size(); ++idx) {
        const UiDrawItem& it = items[idx];
        if (it.kind != UiDrawItem::Kind::Text || !HasVisibleText(it)) continue;
        Rect e;
        if (!ExtentOf(it, e)) continue;
        if (hiddenBetween(idx, items.size(), e)) continue;
        texts.push_back({&it, e, idx});
        const std::string name = PathOf(*it.object) + " \"" + it.graphic->gameObject()->GetComponent<Text>()->VisibleText() + "\"";
        if (!inside(e)) out.push_back("text off the screen: " + name);
        float size = 0;
        for (const TextLine& l : it.lines)
            for (const TextRun& r : l.runs) size = std::max(size, r.size);
        // The largest run decides, so a small run beside a bigger one is not reported. The 0.01
        // lets a text exactly at the minimum pass despite rounding.
        if (size * it.pixelScale * px720 + 0.01f < rules.minTextPx)
            out.push_back("text too small (" + std::to_string(static_cast<int>(size * it.pixelScale * px720)) + " px): " + name);
    }
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            Rect o;
            if (!Overlap(texts[i].extent, texts[j].extent, o)) continue;
            // Both sides must reach the limit: with the default 3, an overlap of 40 x 2 is let go.
            if (o.w < rules.overlapPx || o.h < rules.overlapPx) continue;
            // A panel drawn between the two texts hides the lower one there, so they don't clash
            // on the screen.
            if (hiddenBetween(texts[i].index, texts[j].index, o)) continue;
            out.push_back("texts overlap: " + PathOf(*texts[i].item->object) + " and " + PathOf(*texts[j].item->object));
        }
    for (const UiDrawItem& it : items) {
        if (it.kind != UiDrawItem::Kind::Image || !it.object->GetComponent<Button>()) continue;
        if (it.clipped) continue;  // inside a scroll view, scrolled into view by the player
        if (!inside(it.drawRect)) out.push_back("button off the screen: " + PathOf(*it.object));
    }
    return out;
}

}  // namespace eng

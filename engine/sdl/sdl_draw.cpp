/*
 * Draws one frame: the background, the world as the main camera sees it, then the UI on top. A
 * sprite with a picture file is drawn from its texture; one without gets a shape built from its
 * look, cached in a texture where render targets work and drawn directly as triangles where they
 * don't. World sprites and most UI images meet in DrawSprite, which makes that choice. DrawFrame
 * sets w_, h_ and cam_ before anything else, because the other drawing methods read them. UI items
 * have y up and are flipped here, while points inside a picture run down from its top left corner.
 */
#include "engine/sdl/sdl_draw.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/draw_list.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng::sdl {

namespace {
constexpr size_t kMaxImages = 512;
constexpr size_t kMaxImagePixels = 64u << 20;  // about 256 MB of pictures
constexpr size_t kMaxPlaceholders = 1024;
constexpr size_t kMaxPlaceholderPixels = 16u << 20;
constexpr float kPi = 3.14159265358979f;

// Placeholder texture sizes come in steps of ~9%, so a tweened size reuses its texture.
int SizeStep(float v) {
    // Written as a negation so that NaN also ends up as 1.
    if (!(v > 1)) return 1;
    if (v <= 32) return static_cast<int>(std::ceil(v / 4)) * 4;
    // Sizes above 32 round up to a power of 2 in eighths: 100 gives ceil(53.15) = 54, and 2^(54/8)
    // rounds up to 108.
    const float k = std::ceil(std::log2(v) * 8.f);
    return std::min(2048, static_cast<int>(std::ceil(std::exp2(k / 8.f))));
}

// The shape's own colour: the look's fill, else the colour made from the path.
Color BaseColour(const Sprite& s) { return s.look.fill.a > 0 ? s.look.fill : s.tint; }

// The clamp comes before the cast, so a colour outside 0 to 1 saturates instead of wrapping round;
// 0.5 gives 128.
Uint8 To8(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
SDL_Color ToSdl(Color c) { return {To8(c.r), To8(c.g), To8(c.b), To8(c.a)}; }
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Finds where a ray from c, a point in the unit box, leaves the box, by taking the nearest wall it
// heads for. From (0.5, 0.5) at 45 degrees both walls are 0.707 away, which gives (1, 1). A
// direction component near zero is skipped, as dividing by it would blow up.
Vec2 RayToUnitBox(Vec2 c, float deg) {
    const float a = deg * kPi / 180.f;
    const float dx = std::cos(a), dy = std::sin(a);
    float t = std::numeric_limits<float>::max();
    if (dx > 1e-6f) t = std::min(t, (1 - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    if (t == std::numeric_limits<float>::max()) t = 0;
    // Rounding may land a hair outside the box; the clamp puts the point back on its edge.
    return {std::clamp(c.x + dx * t, 0.f, 1.f), std::clamp(c.y + dy * t, 0.f, 1.f)};
}

// Rotates local points about a pivot: SDL angles turn clockwise on screen.
struct Rot {
    // ox, oy is the rectangle's corner on screen; cx, cy is the pivot measured from that corner.
    float ox, oy, cx, cy, cs, sn;
    Rot(const SDL_FRect& dst, SDL_FPoint center, double angle)
        : ox(dst.x), oy(dst.y), cx(center.x), cy(center.y) {
        const float a = static_cast<float>(angle) * kPi / 180.f;
        cs = std::cos(a);
        sn = std::sin(a);
    }
    // Takes a point measured from the rectangle's corner and returns it on screen. At 90 degrees a
    // point 10 to the right of the pivot lands 10 below it, the same turn SDL_RenderCopyExF makes,
    // so triangles and copied textures line up.
    SDL_FPoint operator()(float lx, float ly) const {
        const float x = lx - cx, y = ly - cy;
        return {ox + cx + x * cs - y * sn, oy + cy + x * sn + y * cs};
    }
};

// The look with its glyphs fitted, whole and centred, into the top room pixels of a w by h
// picture; unchanged when they lie there already.
PlaceholderLook GlyphsInto(PlaceholderLook look, float w, float h, float room) {
    // The bounds start crossed so that the first glyph sets both.
    float y0 = h, y1 = 0;
    for (const PlaceholderLook::Glyph& g : look.glyphs) {
        const float gh = g.size * std::min(w, h);
        y0 = std::min(y0, g.y * h - gh * 0.5f);
        y1 = std::max(y1, g.y * h + gh * 0.5f);
    }
    if (look.glyphs.empty() || y1 <= room || y1 <= y0 || !(room > 0)) return look;
    // Never above 1, so glyphs shrink or move but don't grow. In a 100x100 picture with room 60, a
    // glyph at y 0.5 of size 0.8 spans 10 to 90; k is 0.75, and it ends at y 0.3 with size 0.6,
    // spanning 0 to 60.
    const float k = std::min(1.f, room / (y1 - y0));
    for (PlaceholderLook::Glyph& g : look.glyphs) {
        // Distances from the middle shrink by the same factor as the glyphs, so their arrangement
        // is kept.
        g.x = 0.5f + (g.x - 0.5f) * k;
        g.y = (room - (y1 - g.y * h) * k) / h;
        g.size *= k;
    }
    return look;
}

// Label sizes come in steps, so a tweened size doesn't render a new texture every frame.
int LabelPx(float want) {
    static const int kSteps[] = {9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 32, 40, 48};
    // Stays 0 when even the smallest step is too big, which PlaceLabel takes as no label; 13.5
    // gives 12.
    int px = 0;
    for (int s : kSteps)
        if (static_cast<float>(s) <= want) px = s;
    return px;
}
}  // namespace

// Returns the visible part of a filled image as a polygon in a unit box with y up. An amount of
// zero, below zero or NaN gives an empty polygon, and more than 1 counts as 1.
std::vector<Vec2> FillPolygon(FillMethod method, int origin, bool clockwise, float a) {
    if (!(a > 0)) return {};
    a = std::min(a, 1.f);
    switch (method) {
        case FillMethod::Horizontal:
            // Origin 1 fills from the far side: an amount of 0.25 covers x from 0.75 to 1.
            if (origin == 1) return {{1 - a, 0}, {1, 0}, {1, 1}, {1 - a, 1}};
            return {{0, 0}, {a, 0}, {a, 1}, {0, 1}};
        case FillMethod::Vertical:
            if (origin == 1) return {{0, 1 - a}, {1, 1 - a}, {1, 1}, {0, 1}};
            return {{0, 0}, {1, 0}, {1, a}, {0, a}};
        default: break;
    }
    // Keeps the lookups in the four-entry tables below within bounds.
    origin = std::clamp(origin, 0, 3);
    Vec2 c;
    float start = 0, range = 360;
    if (method == FillMethod::Radial360) {
        static const float kStart[] = {270, 180, 90, 0};
        c = {0.5f, 0.5f};
        start = kStart[origin];
    } else if (method == FillMethod::Radial180) {
        static const Vec2 kCentre[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float kStart[] = {180, 90, 0, 270};
        c = kCentre[origin];
        range = 180;
        // The table holds the clockwise start. Going the other way begins at the opposite end of
        // the same half, so a full fill covers the same area in both directions.
        start = clockwise ? kStart[origin] : kStart[origin] - 180;
    } else {
        static const Vec2 kCentre[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float kStart[] = {90, 0, 270, 180};
        c = kCentre[origin];
        range = 90;
        start = clockwise ? kStart[origin] : kStart[origin] - 90;
    }
    const float dir = clockwise ? -1.f : 1.f;
    const float sweep = a * range;
    // These are angles travelled from the start, not directions. Each box corner passed on the way
    // is added, because a straight line between two edge points would otherwise cut that corner
    // off.
    std::vector<float> ts{0, sweep};
    for (Vec2 k : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        // A corner that is itself the centre has no direction from it.
        if (std::abs(k.x - c.x) < 1e-6f && std::abs(k.y - c.y) < 1e-6f) continue;
        const float deg = std::atan2(k.y - c.y, k.x - c.x) * 180.f / kPi;
        float t = std::fmod(dir * (deg - start), 360.f);
        if (t < 0) t += 360;
        // A corner right at either end is left out, as the end ray already hits it.
        if (t > 1e-4f && t < sweep - 1e-4f) ts.push_back(t);
    }
    std::sort(ts.begin(), ts.end());
    // The centre leads, as Fan needs. A clockwise quarter fill from origin 0 at amount 0.5 sweeps
    // from 90 to 45 degrees and gives (0,0), (0,1), (1,1): half the box.
    std::vector<Vec2> out{c};
    for (float t : ts) out.push_back(RayToUnitBox(c, start + dir * t));
    return out;
}

Painter::Painter(SDL_Renderer* r, TextSystem& text)
    : r_(r),
      text_(text),
      images_(kMaxImages, kMaxImagePixels, [](Image& i) { SDL_DestroyTexture(i.tex); }),
      placeholders_(kMaxPlaceholders, kMaxPlaceholderPixels, [](Image& i) { SDL_DestroyTexture(i.tex); }) {
    SDL_RendererInfo info;
    // Without render targets placeholders can't be cached, and DrawSprite draws their shapes
    // directly each time.
    targets_ = SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

Painter::~Painter() { DropTextures(); }

// The renderer must still exist here. Nothing is lost for good: each texture is made again when
// next needed. The list of missing files stays, since it doesn't depend on the renderer.
void Painter::DropTextures() {
    images_.Clear();
    placeholders_.Clear();
    if (dot_) SDL_DestroyTexture(dot_);
    dot_ = nullptr;
}

const Painter::Image* Painter::ImageFor(const std::string& path) {
    // Paths that failed before are remembered, so the disk isn't asked again on every frame.
    if (path.empty() || missing_.count(path)) return nullptr;
    if (Image* i = images_.Find(path)) return i->tex ? i : nullptr;
    std::filesystem::path file = assets_ / (path + ".png");
    std::error_code ec;
    // Two dots in a row count as a missing file, even inside a name such as a..b.
    if (path.find("..") != std::string::npos || !std::filesystem::is_regular_file(file, ec)) {
        missing_.insert(path);
        return nullptr;
    }
    Image img;
    if (SDL_Surface* s = IMG_Load(file.c_str())) {
        img.tex = SDL_CreateTextureFromSurface(r_, s);
        img.w = s->w;
        img.h = s->h;
        SDL_FreeSurface(s);
    }
    // Catches both a file that didn't decode and a texture that couldn't be created.
    if (!img.tex) {
        Log("SDL: cannot load picture " + file.string() + ": " + IMG_GetError());
        missing_.insert(path);
        return nullptr;
    }
    SDL_SetTextureBlendMode(img.tex, SDL_BLENDMODE_BLEND);
    Image& kept = images_.Put(path, img, static_cast<size_t>(img.w) * static_cast<size_t>(img.h));
    return &kept;
}

// Null tells the caller to draw the shape directly. The size is rounded up in steps, and the
// caller stretches the texture to the exact rectangle.
const Painter::Image* Painter::PlaceholderFor(const Sprite& sprite, float w, float h, bool label, float room) {
    if (!targets_) return nullptr;
    const int bw = SizeStep(w), bh = SizeStep(h);
    // The room above a label in 32nds of the height, so that a label's few sizes share pictures.
    const int share = room > 0 && h > 0 ? std::clamp(static_cast<int>(room / h * 32.f), 1, 32) : 32;
    // The key holds all that changes the pixels: path, look stamp, stepped size, whether a label
    // is drawn in, and the room for glyphs. With room 45 of height 70 the share is 20, written as
    // ^20; a full share adds nothing.
    std::string key = sprite.path;
    key += '#';
    key += std::to_string(sprite.lookStamp);
    key += '|';
    key += std::to_string(bw);
    key += 'x';
    key += std::to_string(bh);
    if (!label) key += '-';
    if (share < 32) key += '^' + std::to_string(share);
    if (Image* i = placeholders_.Find(key)) return i->tex ? i : nullptr;
    Image img;
    img.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, bw, bh);
    SDL_Texture* prev = SDL_GetRenderTarget(r_);
    if (img.tex && SDL_SetRenderTarget(r_, img.tex) == 0) {
        img.w = bw;
        img.h = bh;
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        // A new target texture has undefined contents, so it is cleared to fully transparent
        // first.
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
        SDL_RenderClear(r_);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        Color tint = BaseColour(sprite);
        // Drawn opaque: the alpha comes when the picture is drawn (blending into the clear
        // target here would darken the colour).
        tint.a = 1;
        const SDL_FRect all{0, 0, static_cast<float>(bw), static_cast<float>(bh)};
        if (share < 32) {
            // Works on a copy, because the sprite's own look must keep its glyph positions for
            // other sizes.
            Sprite roomy = sprite;
            roomy.look = GlyphsInto(sprite.look, all.w, all.h, all.h * static_cast<float>(share) / 32.f);
            DrawPlaceholder(&roomy, tint, all, {0, 0}, 0, label);
        } else {
            DrawPlaceholder(&sprite, tint, all, {0, 0}, 0, label);
        }
        // Drawing goes back to the earlier target before the new texture is used; a texture can't
        // be drawn while it is the target.
        SDL_SetRenderTarget(r_, prev);
        SDL_SetTextureBlendMode(img.tex, SDL_BLENDMODE_BLEND);
    } else {
        if (img.tex) SDL_DestroyTexture(img.tex);
        // The freed texture's pointer is wiped so that the empty entry stored below holds none.
        img = Image{};
        targets_ = false;  // draw shapes directly from now on
    }
    Image& kept = placeholders_.Put(key, img, static_cast<size_t>(std::max(1, bw * bh)));
    return kept.tex ? &kept : nullptr;
}

// A white disc made once and used for particles without a picture; being white, it takes on each
// vertex's colour.
SDL_Texture* Painter::Dot() {
    if (dot_) return dot_;
    const int n = 64;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Pixel centres map to the range -1 to 1: column 0 gives about -0.984.
            const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            // The distance to the rim in pixels serves as the alpha: at d 0.99 it is 0.32.
            const float alpha = std::clamp((1 - d) * n * 0.5f, 0.f, 1.f);  // a soft edge one pixel wide
            // The pitch is in bytes and may include padding, so the row step comes from it and not
            // from n.
            px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 255, 255, 255, To8(alpha));
        }
    dot_ = SDL_CreateTextureFromSurface(r_, s);
    SDL_FreeSurface(s);
    if (dot_) SDL_SetTextureBlendMode(dot_, SDL_BLENDMODE_BLEND);
    return dot_;
}

// Joins the first point to each pair of neighbours, so the whole outline must be visible from that
// point. Five points give the triangles 0 1 2, 0 2 3 and 0 3 4. The vertex and index buffers are
// shared with DrawParticles, and each user clears them first.
void Painter::Fan(SDL_Texture* tex, const std::vector<FanPoint>& pts, SDL_Color c) {
    if (pts.size() < 3) return;
    verts_.clear();
    idx_.clear();
    for (auto& p : pts) verts_.push_back({{p.x, p.y}, c, {p.u, p.v}});
    for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) {
        idx_.push_back(0);
        idx_.push_back(i);
        idx_.push_back(i + 1);
    }
    SDL_RenderGeometry(r_, tex, verts_.data(), static_cast<int>(verts_.size()), idx_.data(), static_cast<int>(idx_.size()));
}

// Paints the shape in layers from back to front, then its glyphs, then the label. With no sprite
// it is a plain box. Each point goes through rot, so the shape turns as one piece.
void Painter::DrawPlaceholder(const Sprite* sprite, Color fill, const SDL_FRect& dst, SDL_FPoint center, double angle,
                              bool label) {
    using Shape = PlaceholderLook::Shape;
    const Rot rot(dst, center, angle);
    const float w = dst.w, h = dst.h;
    const PlaceholderLook* look = sprite ? &sprite->look : nullptr;
    const Shape shape = look ? look->shape : Shape::Box;
    auto shade = [](Color c, float k) { return Color{c.r * k, c.g * k, c.b * k, c.a}; };
    auto rounded = [&](float inset, SDL_Color col) {
        const float x0 = inset, y0 = inset, x1 = w - inset, y1 = h - inset;
        if (x1 <= x0 || y1 <= y0) return;
        // The radius is at most 10 pixels and a fifth of the shorter side: a 100x30 box gets 6.
        const float rr = std::min({10.f, (x1 - x0) * 0.2f, (y1 - y0) * 0.2f});
        std::vector<FanPoint> pts;
        auto add = [&](float lx, float ly) {
            SDL_FPoint p = rot(lx, ly);
            pts.push_back({p.x, p.y, 0, 0});
        };
        add(w * 0.5f, h * 0.5f);
        // Corners clockwise from the top left, in y-down coordinates.
        const float cxs[] = {x0 + rr, x1 - rr, x1 - rr, x0 + rr};
        const float cys[] = {y0 + rr, y0 + rr, y1 - rr, y1 - rr};
        for (int k = 0; k < 4; ++k)
            for (int st = 0; st <= 3; ++st) {
                const float a = (180.f + static_cast<float>(k) * 90.f + static_cast<float>(st) * 30.f) * kPi / 180.f;
                add(cxs[k] + std::cos(a) * rr, cys[k] + std::sin(a) * rr);
            }
        // Repeating the first rim point closes the outline; without it the last wedge would be
        // missing.
        pts.push_back(pts[1]);
        Fan(nullptr, pts, col);
    };
    // An arc of an ellipse in parts of the picture (centre cx, cy; radii rx, ry), from a0 to a1
    // degrees (0 right, 90 down), closed through its centre or, with chord, through its ends.
    auto ellipse = [&](float cx, float cy, float rx, float ry, Color col, float a0 = 0, float a1 = 360) {
        std::vector<FanPoint> pts;
        auto add = [&](float lx, float ly) {
            SDL_FPoint p = rot(lx * w, ly * h);
            pts.push_back({p.x, p.y, 0, 0});
        };
        const bool whole = a1 - a0 >= 360;
        // For a part of an ellipse the fan's hub moves 0.3 of the radius towards the middle of the
        // arc, so it lies inside the piece. The closing edge then runs straight between the arc's
        // two ends.
        if (whole) add(cx, cy);
        else add(cx + std::cos((a0 + a1) * 0.5f * kPi / 180.f) * rx * 0.3f, cy + std::sin((a0 + a1) * 0.5f * kPi / 180.f) * ry * 0.3f);
        const int steps = 40;
        for (int k = 0; k <= steps; ++k) {
            const float a = (a0 + (a1 - a0) * static_cast<float>(k) / steps) * kPi / 180.f;
            add(cx + std::cos(a) * rx, cy + std::sin(a) * ry);
        }
        if (!whole) pts.push_back(pts[1]);
        Fan(nullptr, pts, ToSdl(col));
    };
    // A ring between two ellipses, as quads.
    auto ring = [&](float cx, float cy, float rx, float ry, float t, Color col) {
        const int steps = 40;
        for (int k = 0; k < steps; ++k) {
            const float a = static_cast<float>(k) / steps * 2 * kPi, b = static_cast<float>(k + 1) / steps * 2 * kPi;
            std::vector<FanPoint> q;
            // Outer edge forwards, then inner edge back, so that the four points go round the
            // quad; t is the ring's thickness as a share of its radius.
            for (auto [ang, rr] : {std::pair{a, 1.f}, {b, 1.f}, {b, 1 - t}, {a, 1 - t}}) {
                SDL_FPoint p = rot((cx + std::cos(ang) * rx * rr) * w, (cy + std::sin(ang) * ry * rr) * h);
                q.push_back({p.x, p.y, 0, 0});
            }
            Fan(nullptr, q, ToSdl(col));
        }
    };
    // The accent fades together with the fill.
    const Color accent = look ? Color{look->accent.r, look->accent.g, look->accent.b, look->accent.a * fill.a} : Color::Clear();
    const bool hasAccent = accent.a > 0;
    const Color edge = shade(fill, 0.6f);  // a shade darker than the fill, so neighbouring shapes stay apart
    switch (shape) {
        case Shape::None: break;
        case Shape::Box:
            // In so small a box a border would leave hardly any fill, so it gets a single layer.
            if (w < 6 || h < 6) {
                rounded(0, ToSdl(fill));
            } else {
                rounded(0, ToSdl(edge));
                // The border is 4% of the shorter side, kept between 1 and 3 pixels: 2 for a side
                // of 50.
                rounded(std::clamp(std::min(w, h) * 0.04f, 1.f, 3.f), ToSdl(fill));
            }
            break;
        case Shape::Ellipse:
            ellipse(0.5f, 0.5f, 0.5f, 0.5f, edge);
            ellipse(0.5f, 0.5f, 0.47f, 0.46f, fill);
            break;
        case Shape::Plate:
            // The darker ellipse sits slightly lower and shows as the plate's edge below the
            // lighter one.
            ellipse(0.5f, 0.52f, 0.5f, 0.48f, shade(fill, 0.7f));
            ellipse(0.5f, 0.5f, 0.48f, 0.45f, fill);
            ellipse(0.5f, 0.5f, 0.34f, 0.31f, shade(fill, 0.9f));
            if (hasAccent) ellipse(0.5f, 0.5f, 0.3f, 0.27f, accent);
            break;
        case Shape::Bowl:
            ellipse(0.5f, 0.94f, 0.2f, 0.05f, edge);  // the foot
            ellipse(0.5f, 0.42f, 0.49f, 0.5f, edge, 0, 180);  // the bowl's body below its rim
            ellipse(0.5f, 0.42f, 0.46f, 0.47f, fill, 0, 180);
            ellipse(0.5f, 0.42f, 0.49f, 0.17f, edge);  // the rim
            ellipse(0.5f, 0.42f, 0.45f, 0.14f, hasAccent ? accent : shade(fill, 0.85f));
            break;
        case Shape::Coil: {
            ellipse(0.5f, 0.53f, 0.49f, 0.46f, shade(fill, 0.8f));
            ellipse(0.5f, 0.5f, 0.48f, 0.44f, fill);
            const Color strand = shade(fill, 0.78f);
            for (float k : {0.86f, 0.64f, 0.42f}) ring(0.5f, 0.5f, 0.48f * k, 0.44f * k, 0.09f, strand);
            if (hasAccent) {
                ellipse(0.5f, 0.52f, 0.34f, 0.31f, shade(accent, 0.8f));
                ellipse(0.5f, 0.5f, 0.33f, 0.29f, accent);
            }
            break;
        }
        case Shape::Body:
            // The ellipse is centred on the bottom edge and only its upper half is drawn, so the
            // shoulders start at 0.3 of the height.
            ellipse(0.5f, 1.0f, 0.44f, 0.7f, edge, 180, 360);  // shoulders and torso
            ellipse(0.5f, 1.0f, 0.41f, 0.67f, fill, 180, 360);
            if (hasAccent) ellipse(0.5f, 0.16f, 0.26f, 0.15f, accent);  // head
            break;
    }
    if (look)
        for (const PlaceholderLook::Glyph& g : look->glyphs) {
            const TextTexture* t = text_.Glyphs(r_, g.text);
            if (!t || t->h <= 0) continue;
            // A glyph's height is a share of the picture's shorter side, and its width follows
            // from the texture's proportions, so a stretched picture doesn't distort it.
            const float gh = g.size * std::min(w, h), gw = gh * static_cast<float>(t->w) / static_cast<float>(t->h);
            if (!(gh > 0.5f)) continue;
            // The glyph's centre turns about the picture's pivot; the copy below then turns the
            // glyph about its own centre by the same angle.
            const SDL_FPoint c = rot(g.x * w, g.y * h);
            const SDL_FRect d{c.x - gw * 0.5f, c.y - gh * 0.5f, gw, gh};
            // Colour and alpha settings stay on a texture between draws, so they are set each
            // time.
            SDL_SetTextureColorMod(t->tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(t->tex, To8(fill.a));
            if (angle == 0) SDL_RenderCopyF(r_, t->tex, nullptr, &d);
            else SDL_RenderCopyExF(r_, t->tex, nullptr, &d, angle, nullptr, SDL_FLIP_NONE);
        }
    if (label && sprite) DrawPlaceholderLabel(*sprite, fill, dst, center, angle);
}

// Decides whether a label fits and how it looks, without drawing. On false, out may be partly
// filled and must not be used.
bool Painter::PlaceLabel(const Sprite& sprite, Color fill, float w, float h, PlacedLabel& out) {
    if (w < 14 || h < 9) return false;
    const bool boxed = sprite.look.shape == PlaceholderLook::Shape::Box && sprite.look.glyphs.empty();
    // What a player must read is at least 16 px at 720 lines, however small its picture is drawn.
    const float minPx = 16.f * static_cast<float>(h_) / 720.f;
    int px = LabelPx(boxed ? std::min(h * 0.32f, 28.f) : std::min(h * 0.18f, 20.f));
    if (px == 0) return false;  // a picture too thin to carry a word (a path, a bar) says nothing
    // Raised only after the test for thin pictures: on a 720-line screen a box 27 high wants 8.6
    // and gets no label, while one 30 high wants 9.6, steps to 9 and is raised to 16.
    px = std::max(px, static_cast<int>(std::ceil(minPx)));
    // Perceived brightness of the fill: light boxes get dark text and dark boxes light text.
    const float lum = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    out.text = lum > 0.55f ? SDL_Color{25, 25, 30, To8(fill.a)} : SDL_Color{250, 250, 250, To8(fill.a)};
    // Under a drawn picture the label sits on a light backing of its own, so that it reads over it.
    out.back = SDL_Color{0, 0, 0, 0};
    if (!boxed) {
        out.text = SDL_Color{25, 25, 30, To8(fill.a)};
        out.back = SDL_Color{255, 255, 255, To8(fill.a * 0.8f)};
    }
    // A box shape is the label's own box; on a drawn picture the label keeps to its lower half.
    // Either way its box stays inside the picture, so that what covers the picture covers its
    // label too and the picture's neighbours leave it whole.
    out.fit = text_.FitLabel(r_, sprite.label, px, w * 0.92f, boxed ? h * 0.92f : h * 0.62f, minPx);
    if (out.fit.empty()) return false;
    // On a drawn picture the label rests on the bottom edge: with height 100 and a label 20 high
    // its middle is at 90.
    out.y = boxed ? h * 0.5f : std::max(h * 0.5f, h - out.fit.height * 0.5f);
    return true;
}

void Painter::DrawPlaceholderLabel(const Sprite& sprite, Color fill, const SDL_FRect& dst, SDL_FPoint center,
                                   double angle) {
    PlacedLabel pl;
    if (PlaceLabel(sprite, fill, dst.w, dst.h, pl)) DrawLabelAt(pl, dst, center, angle);
}

void Painter::DrawLabelAt(const PlacedLabel& pl, const SDL_FRect& dst, SDL_FPoint center, double angle) {
    // Only the label's middle is turned about the pivot here; the angle is passed on so that the
    // text turns with it.
    const SDL_FPoint mid = Rot(dst, center, angle)(dst.w * 0.5f, pl.y);
    text_.DrawLabel(r_, pl.fit, mid.x, mid.y, pl.text, angle, pl.back);
}

// Tries the picture file, then a cached placeholder, then direct shapes. The flips apply to
// picture files only, so a placeholder's glyphs are not mirrored.
void Painter::DrawSprite(const SpritePtr& sprite, Color color, const SDL_FRect& dst, SDL_FPoint center, double angle,
                         bool flipX, bool flipY, bool label) {
    if (const Image* img = sprite ? ImageFor(sprite->path) : nullptr) {
        const SDL_Color c = ToSdl(color);
        SDL_SetTextureColorMod(img->tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(img->tex, c.a);
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        if (angle == 0 && flip == 0) SDL_RenderCopyF(r_, img->tex, nullptr, &dst);
        else SDL_RenderCopyExF(r_, img->tex, nullptr, &dst, angle, &center, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // The label is drawn over the cached picture at the screen's own size.
    if (sprite) {
        PlacedLabel pl;
        // The label is placed before the picture is fetched, because the room left above it
        // decides where the picture's glyphs go.
        const bool said = label && PlaceLabel(*sprite, Mul(BaseColour(*sprite), color), dst.w, dst.h, pl);
        // The picture's glyphs stand in the room above its label, so that it covers none of them.
        const float room = said && !sprite->look.glyphs.empty() ? pl.y - pl.fit.height * 0.5f : 0;
        if (const Image* ph = PlaceholderFor(*sprite, dst.w, dst.h, false, room)) {
            // A look's own translucent fill makes the whole picture translucent.
            const float lookAlpha = sprite->look.fill.a > 0 ? sprite->look.fill.a : 1.0f;
            // The base colour is already painted into the cached picture, so only the caller's
            // colour is multiplied in here, while the alphas left out of the cache are added back.
            const SDL_Color c = ToSdl(Color{color.r, color.g, color.b, color.a * sprite->tint.a * lookAlpha});
            SDL_SetTextureColorMod(ph->tex, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(ph->tex, c.a);
            if (angle == 0) SDL_RenderCopyF(r_, ph->tex, nullptr, &dst);
            else SDL_RenderCopyExF(r_, ph->tex, nullptr, &dst, angle, &center, SDL_FLIP_NONE);
            if (said) DrawLabelAt(pl, dst, center, angle);
            return;
        }
    }
    const Color fill = sprite ? Mul(BaseColour(*sprite), color) : color;
    DrawPlaceholder(sprite.get(), fill, dst, center, angle, label);
}

// Collects the whole system into one batch with one texture. It reads cam_ unchecked, relying on
// DrawWorld to have returned when there is no camera.
void Painter::DrawParticles(const ParticleSystem& ps) {
    // orthographicSize is half the height of the view in world units: 720 lines at size 5 make 72
    // pixels per unit.
    const float ppu = static_cast<float>(h_) / (2 * cam_->orthographicSize);
    const Vec3 cp = cam_->transform().position();
    const Image* img = ps.sprite ? ImageFor(ps.sprite->path) : nullptr;
    SDL_Texture* tex = img ? img->tex : Dot();
    const Color tint = (ps.sprite && !img) ? ps.sprite->tint : Color{1, 1, 1, 1};
    // Only particles in local space grow with their object's scale.
    const float scale = ps.simulationSpace == ParticleSpace::Local ? std::abs(ps.transform().lossyScale().x) : 1.f;
    verts_.clear();
    idx_.clear();
    for (const Particle& p : ps.particles()) {
        const Vec3 wp = ps.WorldPosition(p);
        const float sx = (wp.x - cp.x) * ppu + static_cast<float>(w_) * 0.5f;
        const float sy = static_cast<float>(h_) * 0.5f - (wp.y - cp.y) * ppu;
        const float half = p.size * scale * ppu * 0.5f;
        if (half <= 0.05f || sx + half < 0 || sy + half < 0 || sx - half > static_cast<float>(w_) ||
            sy - half > static_cast<float>(h_))
            continue;
        const SDL_Color c = ToSdl(Mul(p.color, tint));
        if (c.a == 0) continue;
        // Negated because y points down on screen, so a positive rotation turns counterclockwise.
        // The half size is already multiplied into both factors.
        const float a = -p.rotation * kPi / 180.f, cs = std::cos(a) * half, sn = std::sin(a) * half;
        const int base = static_cast<int>(verts_.size());
        const float cx[] = {-1, 1, 1, -1}, cy[] = {-1, -1, 1, 1}, u[] = {0, 1, 1, 0}, v[] = {0, 0, 1, 1};
        for (int k = 0; k < 4; ++k)
            verts_.push_back({{sx + cx[k] * cs - cy[k] * sn, sy + cx[k] * sn + cy[k] * cs}, c, {u[k], v[k]}});
        // Two triangles share the diagonal from corner 0 to 2, and base shifts the indices to this
        // particle's four vertices.
        for (int k : {0, 1, 2, 0, 2, 3}) idx_.push_back(base + k);
    }
    if (!idx_.empty())
        SDL_RenderGeometry(r_, tex, verts_.data(), static_cast<int>(verts_.size()), idx_.data(), static_cast<int>(idx_.size()));
}

void Painter::DrawWorld() {
    if (!cam_) return;
    // Items are painted in list order, so later ones cover earlier ones.
    for (const WorldDrawItem& it : BuildWorldDrawList(w_, h_)) {
        if (it.particles) {
            DrawParticles(*it.particles);
            continue;
        }
        const SDL_FRect dst{it.rect.x, it.rect.y, it.rect.w, it.rect.h};
        DrawSprite(it.sprite, it.color, dst, {it.pivot.x, it.pivot.y}, it.rotation, it.flipX, it.flipY, it.label);
        ++spritesDrawn;
    }
}

void Painter::DrawUiImage(const UiDrawItem& it, bool label) {
    const Rect& rc = it.drawRect;
    // The top edge in y-down pixels: with 720 lines, y 100 and height 50 it is 570.
    const SDL_FRect dst{rc.x, static_cast<float>(h_) - (rc.y + rc.h), rc.w, rc.h};
    if (dst.w <= 0 || dst.h <= 0) return;
    // SDL wants the pivot measured from the rectangle's top left corner.
    const SDL_FPoint center{it.pivot.x - dst.x, (static_cast<float>(h_) - it.pivot.y) - dst.y};
    const double angle = -it.rotation;
    // A full image needs no polygon and takes the ordinary path below.
    if (it.imageType == ImageType::Filled && it.fillAmount < 1) {
        const auto poly = FillPolygon(it.fillMethod, it.fillOrigin, it.fillClockwise, it.fillAmount);
        if (poly.size() < 3) return;
        const Image* img = it.sprite ? ImageFor(it.sprite->path) : nullptr;
        const Rot rot(dst, center, angle);
        std::vector<FanPoint> pts;
        for (Vec2 p : poly) {
            SDL_FPoint s = rot(p.x * dst.w, (1 - p.y) * dst.h);
            // The polygon has y up, so y is flipped both for the position and for the texture
            // coordinate; the picture is uncovered in place, not squeezed.
            pts.push_back({s.x, s.y, p.x, 1 - p.y});
        }
        Color c = it.color;
        if (it.sprite && !img) c = Mul(it.sprite->tint, c);
        Fan(img ? img->tex : nullptr, pts, ToSdl(c));
        return;
    }
    if (!it.sprite) {
        const SDL_Color c = ToSdl(it.color);
        if (angle == 0) {
            SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(r_, &dst);
            return;
        }
        const Rot rot(dst, center, angle);
        std::vector<FanPoint> pts;
        for (auto [lx, ly] : {std::pair{0.f, 0.f}, {dst.w, 0.f}, {dst.w, dst.h}, {0.f, dst.h}}) {
            SDL_FPoint s = rot(lx, ly);
            pts.push_back({s.x, s.y, 0, 0});
        }
        Fan(nullptr, pts, c);
        return;
    }
    DrawSprite(it.sprite, it.color, dst, center, angle, false, false, label);
}

void Painter::DrawUi() {
    const auto items = BuildUiDrawList();
    // Runs parallel to items: entry i says whether item i shows its placeholder label.
    const auto labels = UiPlaceholderLabels(items, w_, h_);
    bool clipping = false;
    for (size_t i = 0; i < items.size(); ++i) {
        const UiDrawItem& it = items[i];
        if (it.clipped) {
            // The clip is rounded outwards so that no partly covered pixel is lost: edges at 569.5
            // and 619.5 become 569 and 620.
            const float x0 = std::floor(it.clip.x), y0 = std::floor(static_cast<float>(h_) - (it.clip.y + it.clip.h));
            const float x1 = std::ceil(it.clip.x + it.clip.w), y1 = std::ceil(static_cast<float>(h_) - it.clip.y);
            const SDL_Rect cr{static_cast<int>(x0), static_cast<int>(y0), std::max(0, static_cast<int>(x1 - x0)),
                              std::max(0, static_cast<int>(y1 - y0))};
            // Nothing of such an item could show, so it is neither drawn nor counted. A clip set
            // earlier stays noted in clipping and is lifted later.
            if (cr.w == 0 || cr.h == 0) continue;
            SDL_RenderSetClipRect(r_, &cr);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(r_, nullptr);
            clipping = false;
        }
        if (it.kind == UiDrawItem::Kind::Image) DrawUiImage(it, labels[i]);
        else text_.Draw(r_, it, h_);
        ++uiItemsDrawn;
    }
    // Otherwise the next frame's world would be drawn through the last item's clip.
    if (clipping) SDL_RenderSetClipRect(r_, nullptr);
}

void Painter::DrawFrame() {
    spritesDrawn = uiItemsDrawn = 0;
    SDL_GetRendererOutputSize(r_, &w_, &h_);
    // At least 1, so that sizes computed from the screen never start from zero.
    w_ = std::max(1, w_);
    h_ = std::max(1, h_);
    cam_ = Camera::main();
    // Without a main camera the background is black and only the UI is drawn.
    const SDL_Color bg = cam_ ? ToSdl(cam_->backgroundColor) : SDL_Color{0, 0, 0, 255};
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(r_);
    // Plain rectangles and untextured triangles use this renderer-wide mode, so without it
    // translucent shapes would overwrite what lies beneath them.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    DrawWorld();
    DrawUi();
}

}  // namespace eng::sdl

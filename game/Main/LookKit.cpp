/*
 * Builds placeholder pictures from emoji glyphs, shapes and colours, and registers them by path
 * with eng::Resources. The small builders return a Look by value, and the row functions pair such
 * looks with paths and hand them to Put or KeepLabel. WokStallRows does the most: from one stall's
 * definition and looks it registers the buttons, vessel, dishes, clock and counter, using
 * MenuRows, PlateRows and StallFurnitureRows for the common parts.
 */
#include "game/Main/LookKit.h"

#include "engine/core/resources.h"
#include "game/Gameplay/StallDef.h"

namespace looks {

// Passes an explicit empty text as the third argument, whereas KeepLabel leaves that argument out,
// so the two are not interchangeable for a named button.
void Put(const std::string& path, Look look) { eng::Resources::SetLook(path, std::move(look), std::string()); }

void KeepLabel(const std::string& path, Look look) { eng::Resources::SetLook(path, std::move(look)); }

// Must be applied after Glyphs or a builder based on it, because Glyphs turns showLabel off. It
// changes a copy, so the look passed in stays nameless.
Look Named(Look l) {
    l.showLabel = true;
    return l;
}

Look Glyphs(std::initializer_list<Glyph> glyphs, Shape shape, Color fill, Color accent) {
    Look l;
    l.shape = shape;
    l.fill = fill;
    l.accent = accent;
    l.glyphs = glyphs;
    l.showLabel = false;
    return l;
}

Look Plain(Shape shape, Color fill, Color accent) { return Glyphs({}, shape, fill, accent); }

Look One(const char* emoji, float size) { return Glyphs({{emoji, 0.5f, 0.5f, size}}); }

Look Locked() { return Glyphs({{kLock, 0.5f, 0.5f, 0.55f}}, Shape::Box, Color{0.45f, 0.45f, 0.48f, 1}); }

// Positions are scaled as offsets from the centre 0.5, so the arrangement grows without drifting.
// With k = 1.5, a glyph at x 0.3 and size 0.3 moves to x 0.2 and size 0.45. Shape and colours are
// left alone.
Look Scaled(Look l, float k) {
    for (Glyph& g : l.glyphs) {
        g.x = 0.5f + (g.x - 0.5f) * k;
        g.y = 0.5f + (g.y - 0.5f) * k;
        g.size *= k;
    }
    return l;
}

Look Sign(const char* emoji) { return One(emoji, 0.6f); }

Look SpringOnion() { return Glyphs({{"\U0001F9C5", 0.3f, 0.48f, 0.3f}, {"\U0001F33F", 0.62f, 0.42f, 0.46f}}); }

Look Mussels() { return Sign("\U0001F41A"); }

Look DriedChilli() { return Glyphs({{kChili, 0.46f, 0.54f, 0.5f}, {"\u2600\uFE0F", 0.78f, 0.26f, 0.3f}}); }

Look CenturyEgg() { return Glyphs({{kEgg, 0.46f, 0.54f, 0.5f}, {"\u26AB", 0.74f, 0.3f, 0.24f}}); }

void MenuRows(const StallDef& def, const std::function<Look(int)>& menuLook) {
    for (size_t m = 0; m < def.menus.size(); ++m) Put(def.OrderPicture(static_cast<int>(m)), menuLook(static_cast<int>(m)));
    const std::vector<const MenuDef*> book = def.Book();
    for (size_t k = 0; k < book.size(); ++k)
        Put(def.BookFoodPicture(static_cast<int>(k)), menuLook(static_cast<int>(book[k] - def.menus.data())));
}

// The folder must already end in a slash, since the names are appended directly.
void StallFurnitureRows(const std::string& folder, Color counter, Color background) {
    Put(folder + "Bin/closed", One(kBin, 0.85f));
    Put(folder + "Bin/open", Glyphs({{kBin, 0.5f, 0.62f, 0.72f}, {kDown, 0.5f, 0.14f, 0.3f}}));
    Put(folder + "Cookie", One(kCookie));
    Put(folder + "Counter", Plain(Shape::Box, counter));
    Put(folder + "Background", Plain(Shape::Box, background));
    Put(folder + "Pointer", Plain(Shape::None, kWhite));
}

void PlateRows(const std::string& folder) {
    Put(folder + "Plate/on", Plain(Shape::Plate, {0.98f, 0.98f, 0.97f, 1}));
    Put(folder + "Plate/off", Plain(Shape::Plate, {0.5f, 0.5f, 0.53f, 1}));
}

void PanRows(const std::string& folder) {
    Put(folder + "Pan", Plain(Shape::Ellipse, Color{0.22f, 0.22f, 0.25f, 1}, Color{0.4f, 0.4f, 0.44f, 1}));
    Put(folder + "Clock/Cook", Plain(Shape::Ellipse, Color{0.2f, 0.6f, 0.25f, 1}));
    Put(folder + "Clock/CookFill", Plain(Shape::Ellipse, Color{0.55f, 0.9f, 0.5f, 1}));
    Put(folder + "Clock/Burn", Plain(Shape::Ellipse, Color{0.7f, 0.15f, 0.12f, 1}));
    Put(folder + "Clock/BurnFill", Plain(Shape::Ellipse, Color{1, 0.5f, 0.4f, 1}));
}

Look WokDishLook(const WokMenuLook& m) {
    Look l = Plain(m.shape, m.fill, m.accent);
    const float step = 0.3f;
    // Centres the row of signs on 0.5: two signs land at 0.35 and 0.65, three at 0.2, 0.5 and 0.8.
    float x = 0.5f - step * 0.5f * static_cast<float>(m.signs.size() - 1);
    for (const char* sign : m.signs) {
        // y grows downward, so 0.3 lifts the signs into the upper part of a bowl. Several signs
        // are drawn smaller than a single one to share the width.
        l.glyphs.push_back({sign, x, m.shape == Shape::Bowl ? 0.3f : 0.5f, m.signs.size() > 1 ? 0.42f : 0.55f});
        x += step;
    }
    return l;
}

void WokStallRows(const StallDef& def, const WokStallLooks& s) {
    const std::string f = def.folder + "/";
    for (size_t i = 0; i < s.ingredients.size(); ++i) {
        const Look item = Named(s.ingredients[i]);
        KeepLabel(f + "Button/" + std::to_string(i), item);
        KeepLabel(def.BookIngredientPicture(static_cast<int>(i)), item);
        // Uses the original look rather than item, so the enlarged picture in the pot or wok
        // carries no name.
        Put(f + "Inside/" + std::to_string(i), Scaled(s.ingredients[i], 1.5f));
    }
    Put(f + "Button/locked", Locked());
    const int menus = static_cast<int>(s.menus.size());
    const Color burnt{0.2f, 0.15f, 0.12f, 1};
    for (int m = 0; m < menus; ++m) {
        const Look dish = WokDishLook(s.menus[static_cast<size_t>(m)]);
        Put(f + "Menu/menu_" + std::to_string(m) + "_0", dish);
        Put(f + "Menu/menu_" + std::to_string(m) + "_1", Glyphs({{kFire, 0.5f, 0.45f, 0.6f}}, s.menus[static_cast<size_t>(m)].shape, burnt));
    }
    // MenuRows asks for a look for each menu in def, so s.menus needs an entry for every one, in
    // the same order. Capturing s by reference is enough because the function is used only during
    // this call.
    MenuRows(def, [&s](int m) { return WokDishLook(s.menus[static_cast<size_t>(m)]); });
    // Needs at least one menu; its shape also serves the extra dishes below, which belong to no
    // single menu.
    const Shape served = s.menus[0].shape;
    // Two extra dishes are numbered straight after the real menus: with five menus, menu_5 is the
    // cross and menu_6 the star. As above, suffix _1 is the burnt version.
    Put(f + "Menu/menu_" + std::to_string(menus) + "_0", Glyphs({{kCross, 0.5f, 0.45f, 0.5f}}, served, {0.6f, 0.55f, 0.45f, 1}));
    Put(f + "Menu/menu_" + std::to_string(menus) + "_1", Glyphs({{kFire, 0.5f, 0.45f, 0.6f}}, served, burnt));
    Put(f + "Menu/menu_" + std::to_string(menus + 1) + "_0", Glyphs({{kStar, 0.5f, 0.45f, 0.6f}}, served, {0.98f, 0.85f, 0.3f, 1}));
    Put(f + "Menu/menu_" + std::to_string(menus + 1) + "_1", Glyphs({{kFire, 0.5f, 0.45f, 0.6f}}, served, burnt));
    const std::string steam = "\u2668\uFE0F";
    const Color soup{0.95f, 0.45f, 0.18f, 1};
    for (const char* family : {"", "sauce", "flour"})
        for (int k = 0; k < 4; ++k) {
            Look raw = Glyphs({}, s.pot ? Shape::Bowl : Shape::Ellipse, s.pot ? kCeramic : Color{0.35f, 0.35f, 0.38f, 1});
            raw.accent = s.pot ? soup : Color::Clear();
            // Picture k shows k + 1 steam signs, so sauce2 has three, at 0.2, 0.4 and 0.6. The
            // three families look alike.
            for (int g = 0; g <= k; ++g) raw.glyphs.push_back({steam, 0.2f + 0.2f * static_cast<float>(g), 0.3f, 0.35f});
            Put(f + "Raw/" + family + std::to_string(k), raw);
        }
    if (s.pot) Put(f + "Vessel", Plain(Shape::Bowl, {0.55f, 0.57f, 0.6f, 1}, {0.8f, 0.82f, 0.85f, 1}));
    // A steel wok, light enough that what lies in it shows.
    else Put(f + "Vessel", Plain(Shape::Plate, {0.5f, 0.52f, 0.56f, 1}, {0.62f, 0.64f, 0.68f, 1}));
    Put(f + "Tool/rest", One(s.pot ? "\U0001F944" : "\U0001F373", 0.8f));
    Put(f + "Tool/stir", Glyphs({{s.pot ? "\U0001F944" : "\U0001F373", 0.5f, 0.5f, 0.8f}, {"\U0001F4AB", 0.5f, 0.15f, 0.3f}}));
    PlateRows(f);
    Put(f + "Clock/cook", One("\u23F2\uFE0F", 0.8f));
    Put(f + "Clock/done", One(kFire, 0.8f));
    Put(f + "Clock/fillCook", Plain(Shape::Ellipse, {0.3f, 0.8f, 0.35f, 0.6f}));
    Put(f + "Clock/fillDone", Plain(Shape::Ellipse, {0.95f, 0.35f, 0.2f, 0.6f}));
    StallFurnitureRows(f, {0.55f, 0.38f, 0.24f, 1}, {0.9f, 0.86f, 0.74f, 1});
}

}  // namespace looks

#pragma once
// Checks of what a person sees, for the scripted players: the screen's layout as drawn now and
// whether the things a step talks about are in sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/draw_list.h"
#include "engine/core/render.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "engine/headless/visibility.h"
#include "game/Gameplay/RequestBoxControl.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PictureLooks.h"
#include "game/Main/PlayerData.h"

namespace player {

// Faults of other work still being put right: each entry is two pieces of the fault's line (an
// object's path and a word) and why it is still there. Remove an entry once it is fixed.
struct KnownFault {
    const char* path;
    const char* word;
    const char* why;
};
inline const std::vector<KnownFault> kKnownOtherLanguageWords = {
};

inline bool KnownOtherWork(const std::string& fault) {
    for (const KnownFault& k : kKnownOtherLanguageWords)
        if (fault.find(k.path) != std::string::npos && fault.find(k.word) != std::string::npos) return true;
    return false;
}

namespace detail {

inline bool Under(const eng::GameObject* go, const eng::GameObject* root) {
    for (const eng::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

inline bool Apart(const eng::Rect& a, const eng::Rect& b, float margin = 0) {
    return a.x + a.w <= b.x + margin || b.x + b.w <= a.x + margin || a.y + a.h <= b.y + margin || b.y + b.h <= a.y + margin;
}

inline float OverlapArea(const eng::Rect& a, const eng::Rect& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

inline bool HasThai(const std::string& s) { return s.find("\xE0\xB8") != std::string::npos || s.find("\xE0\xB9") != std::string::npos; }

// A Latin word of three letters or more, or "".
inline std::string LatinWord(const std::string& s) {
    static const std::regex word("[A-Za-z]{3,}");
    std::smatch m;
    return std::regex_search(s, m, word) ? m.str() : std::string();
}

// What the game gives in one language whatever the player's, and the language choices, which
// name each language in itself.
inline bool OneLanguageByDesign(const std::string& path, const std::string& text) {
    static const std::regex stage("STAGE [0-9]+");
    if (std::regex_match(text, stage) || text == "Mastered!" || text == "FAIL") return true;
    return path.rfind("LanguageCanvas", 0) == 0 || path.find("/LangTH") != std::string::npos ||
           path.find("/LangEN") != std::string::npos;
}

// The words of a text or a drawn placeholder picture in the other language, as a fault, or "".
inline std::string LanguageFault(const std::string& path, std::string text, bool english) {
    if (PlayerData::instance && !PlayerData::instance->playerName.empty())
        for (size_t at; (at = text.find(PlayerData::instance->playerName)) != std::string::npos;)
            text.erase(at, PlayerData::instance->playerName.size());
    if (OneLanguageByDesign(path, text)) return {};
    if (english && HasThai(text)) return "Thai on an English screen: " + path + " \"" + text + "\"";
    const std::string latin = english ? std::string() : LatinWord(text);
    if (!latin.empty()) return "\"" + latin + "\" on a Thai screen: " + path + " \"" + text + "\"";
    return {};
}

inline bool HasWords(const eng::UiDrawItem& t) {
    for (const eng::TextLine& l : t.lines)
        for (const eng::TextRun& r : l.runs)
            if (r.text.find_first_not_of(" \t") != std::string::npos && r.color.a > 0.1f) return true;
    return false;
}

// A picture whose placeholder word the window draws: a labelled picture without a caption of
// its own, no text drawn over it and not a backdrop.
inline bool DrawsItsWord(const std::vector<eng::UiDrawItem>& items, size_t i) {
    const eng::UiDrawItem& img = items[i];
    if (img.kind != eng::UiDrawItem::Kind::Image || !img.sprite || !img.sprite->look.showLabel || img.color.a < 0.1f) return false;
    if (img.sprite->label.find_first_not_of(' ') == std::string::npos) return false;
    const eng::Rect& r = img.drawRect;
    if (r.w < 14 || r.h < 9 || r.w > 0.5f * static_cast<float>(eng::Screen::width()) || r.h > 0.6f * static_cast<float>(eng::Screen::height()))
        return false;
    if (img.object)
        for (auto& ch : img.object->transform().children())
            if (ch->activeSelf() && ch->GetComponent<eng::Text>()) return false;
    for (size_t j = i + 1; j < items.size(); ++j)
        if (items[j].kind == eng::UiDrawItem::Kind::Text && !Apart(items[j].screenRect, r) && HasWords(items[j])) return false;
    return true;
}

// Hidden under an opaque picture drawn after from (and before to), as a person sees it.
inline bool CoveredLater(const std::vector<eng::UiDrawItem>& items, size_t from, const eng::Rect& r, size_t to = SIZE_MAX) {
    for (size_t k = from + 1; k < items.size() && k < to; ++k) {
        const eng::UiDrawItem& c = items[k];
        if (c.kind != eng::UiDrawItem::Kind::Image || c.color.a < 0.5f) continue;
        const eng::Rect& d = c.drawRect;
        if (r.x >= d.x && r.y >= d.y && r.x + r.w <= d.x + d.w && r.y + r.h <= d.y + d.h) return true;
    }
    return false;
}

inline eng::Rect WorldBox(const eng::SpriteRenderer& sr) {
    const eng::Vec2 size = sr.DrawSize();
    const eng::Vec3 s = sr.transform().lossyScale(), p = sr.transform().position();
    const float w = size.x * std::abs(s.x), h = size.y * std::abs(s.y);
    return {p.x - w / 2, p.y - h / 2, w, h};
}

// A shade: a dark plain picture over the whole screen, laid by an open panel over what lies
// beneath it.
inline bool IsShade(const eng::UiDrawItem& it, const eng::Rect& screen) {
    if (it.kind != eng::UiDrawItem::Kind::Image || it.sprite || it.clipped || it.color.a < 0.3f ||
        std::max({it.color.r, it.color.g, it.color.b}) > 0.35f)
        return false;
    const eng::Rect& d = it.drawRect;
    return d.x <= screen.x + 1 && d.y <= screen.y + 1 && d.x + d.w >= screen.x + screen.w - 1 && d.y + d.h >= screen.y + screen.h - 1;
}

// The open panel in front reads as the one thing there: every button drawn bright over its
// shade is the panel's own, and no button the shade dims takes a press. A shade with children
// is the panel itself; one without is the backdrop of its parent's panel.
inline void OpenPanelFaults(const std::vector<eng::UiDrawItem>& items, const eng::Rect& screen, std::vector<std::string>& out) {
    const eng::GameObject* panel = nullptr;
    size_t shade = SIZE_MAX;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].object && IsShade(items[i], screen)) {
            shade = i;
            const eng::Transform& t = items[i].object->transform();
            panel = t.childCount() > 0 || !t.parent() ? items[i].object : t.parent()->gameObject();
        }
    if (!panel) return;
    for (size_t i = 0; i < items.size(); ++i) {
        const eng::UiDrawItem& a = items[i];
        if (a.kind != eng::UiDrawItem::Kind::Image || a.color.a < 0.1f || !a.object || Apart(a.drawRect, screen)) continue;
        const eng::Button* b = a.object->GetComponent<eng::Button>();
        if (!b) continue;
        if (i > shade) {
            if (!Under(a.object, panel) && a.color.a >= 0.5f && !CoveredLater(items, i, a.drawRect))
                out.push_back("button " + eng::PathOf(*a.object) + " stays bright over the open panel " + eng::PathOf(*panel));
            continue;
        }
        const eng::GameObject* hit = eng::EventSystem::RaycastAt(a.drawRect.Center());
        if (b->IsInteractable() && hit && Under(hit, a.object))
            out.push_back("button " + eng::PathOf(*a.object) + " takes a press under the open panel " + eng::PathOf(*panel));
    }
}

}  // namespace detail

// What a person reads that the engine's layout check does not judge: every word in the
// player's language, no placeholder word drawn over a text, no button under another, an open
// panel in front of everything else, and each order bubble holding its dishes apart and inside it.
inline std::vector<std::string> ReadingFaults() {
    using namespace detail;
    // The pictures as the game starts with them, whatever the test registered.
    static const bool looks = (RegisterPictureLooks(), true);
    (void)looks;
    std::vector<std::string> out;
    const bool english = GlobalSettings::lang == "EN";
    const auto items = eng::BuildUiDrawList();
    const eng::Rect screen{0, 0, static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())};
    for (size_t i = 0; i < items.size(); ++i) {
        const eng::UiDrawItem& it = items[i];
        if (!it.object || Apart(it.screenRect, screen)) continue;  // scrolled off the screen
        const std::string path = eng::PathOf(*it.object);
        if (it.kind == eng::UiDrawItem::Kind::Text) {
            eng::Rect e;
            if (!HasWords(it) || !eng::TextExtent(*it.object, e) || CoveredLater(items, i, e)) continue;
            const std::string f = LanguageFault(path, it.graphic->gameObject()->GetComponent<eng::Text>()->VisibleText(), english);
            if (!f.empty()) out.push_back(f);
            continue;
        }
        if (it.clipped || !DrawsItsWord(items, i) || CoveredLater(items, i, it.drawRect)) continue;
        const std::string word = it.sprite->label;
        const std::string f = LanguageFault(path, word, english);
        if (!f.empty()) out.push_back("placeholder word: " + f);
        for (size_t j = 0; j < i; ++j) {
            const eng::UiDrawItem& t = items[j];
            eng::Rect e;
            if (t.kind != eng::UiDrawItem::Kind::Text || !HasWords(t) || !eng::TextExtent(*t.object, e) || CoveredLater(items, j, e, i))
                continue;
            if (!Apart(e, it.drawRect, 3))
                out.push_back("placeholder word \"" + word + "\" of " + path + " over the text " + eng::PathOf(*t.object));
        }
    }
    // A button a person can see, with another button drawn over a good part of it.
    for (size_t i = 0; i < items.size(); ++i) {
        const eng::UiDrawItem& a = items[i];
        if (a.kind != eng::UiDrawItem::Kind::Image || a.clipped || a.color.a < 0.5f || !a.object || !a.object->GetComponent<eng::Button>())
            continue;
        if (CoveredLater(items, i, a.drawRect)) continue;
        for (size_t j = i + 1; j < items.size(); ++j) {
            const eng::UiDrawItem& b = items[j];
            if (b.kind != eng::UiDrawItem::Kind::Image || b.clipped || b.color.a < 0.5f || !b.object ||
                !b.object->GetComponent<eng::Button>() || Under(b.object, a.object) || Under(a.object, b.object))
                continue;
            const float area = OverlapArea(a.drawRect, b.drawRect);
            if (area > 0.1f * std::min(a.drawRect.w * a.drawRect.h, b.drawRect.w * b.drawRect.h))
                out.push_back("button " + eng::PathOf(*a.object) + " under the button " + eng::PathOf(*b.object));
        }
    }
    // A row of a laid-out list reaching out of the panel that holds it; what a scroll view
    // clips away is not drawn.
    for (const eng::UiDrawItem& a : items) {
        if (a.kind != eng::UiDrawItem::Kind::Image || a.color.a < 0.5f || !a.object || !a.object->GetComponent<eng::Button>())
            continue;
        const eng::Transform* list = a.object->transform().parent();
        if (!list || !list->gameObject()->GetComponent<eng::LayoutGroup>()) continue;
        eng::Rect row = a.drawRect;
        if (a.clipped) {
            const float x0 = std::max(row.x, a.clip.x), y0 = std::max(row.y, a.clip.y);
            const float x1 = std::min(row.x + row.w, a.clip.x + a.clip.w), y1 = std::min(row.y + row.h, a.clip.y + a.clip.h);
            if (x1 <= x0 || y1 <= y0) continue;
            row = {x0, y0, x1 - x0, y1 - y0};
        }
        const eng::UiDrawItem* panel = nullptr;
        for (const eng::Transform* t = list; t && !panel; t = t->parent())
            for (const eng::UiDrawItem& p : items)
                if (p.object == t->gameObject() && p.kind == eng::UiDrawItem::Kind::Image && p.color.a >= 0.5f) panel = &p;
        const eng::Rect* in = panel ? &panel->drawRect : nullptr;
        if (in && (row.x < in->x - 1 || row.y < in->y - 1 || row.x + row.w > in->x + in->w + 1 || row.y + row.h > in->y + in->h + 1))
            out.push_back("row " + eng::PathOf(*a.object) + " reaches out of its panel " + eng::PathOf(*panel->object));
    }
    // The world's placeholder pictures that say their word, as the window draws them.
    for (const eng::WorldDrawItem& w : eng::BuildWorldDrawList()) {
        if (!w.label || !w.sprite || !w.object || w.color.a < 0.1f) continue;
        const eng::Rect r = w.ScreenRect(eng::Screen::height());
        if (Apart(r, screen) || CoveredLater(items, SIZE_MAX, r)) continue;
        const std::string f = LanguageFault(eng::PathOf(*w.object), w.sprite->label, english);
        if (!f.empty()) out.push_back("placeholder word: " + f);
    }
    OpenPanelFaults(items, screen, out);
    // Order bubbles: every dish inside its bubble and apart from the others.
    for (const auto& root : eng::World::Get().activeScene() ? eng::World::Get().activeScene()->roots()
                                                              : std::vector<std::shared_ptr<eng::GameObject>>{})
        for (RequestBoxControl* box : root->GetComponentsInChildren<RequestBoxControl>()) {
            if (!box->boxBG || !box->requestGroup || !box->requestGroup->gameObject()->activeInHierarchy()) continue;
            const eng::Rect bubble = WorldBox(*box->boxBG);
            std::vector<eng::Rect> dishes;
            for (eng::SpriteRenderer* dish : box->requestMenu)
                if (dish && dish->gameObject()->activeInHierarchy() && dish->sprite) dishes.push_back(WorldBox(*dish));
            const std::string path = eng::PathOf(*box->gameObject());
            const float e = 0.02f;
            for (size_t i = 0; i < dishes.size(); ++i) {
                const eng::Rect& d = dishes[i];
                if (d.x < bubble.x - e || d.y < bubble.y - e || d.x + d.w > bubble.x + bubble.w + e || d.y + d.h > bubble.y + bubble.h + e)
                    out.push_back("dish " + std::to_string(i) + " of " + std::to_string(dishes.size()) + " spills out of the bubble " + path);
                for (size_t j = i + 1; j < dishes.size(); ++j)
                    if (!Apart(d, dishes[j], e)) out.push_back("dishes " + std::to_string(i) + " and " + std::to_string(j) + " overlap in " + path);
            }
        }
    out.erase(std::remove_if(out.begin(), out.end(), KnownOtherWork), out.end());
    return out;
}

// Every word and button drawn under root (inside what clips it) that something drawn later
// covers, as a fault naming what covers it.
inline std::vector<std::string> CoveredFaults(const eng::GameObject& root) {
    std::vector<std::string> out;
    for (const eng::UiDrawItem& it : eng::BuildUiDrawList()) {
        const bool words = it.kind == eng::UiDrawItem::Kind::Text && detail::HasWords(it);
        const bool button = it.kind == eng::UiDrawItem::Kind::Image && it.object->GetComponent<eng::Button>();
        if (!detail::Under(it.object, &root) || !(words || button)) continue;
        if (it.clipped && !it.clip.Contains(it.screenRect.Center())) continue;  // scrolled away
        std::string why;
        if (!eng::VisibleOnScreen(*it.object, &why)) out.push_back(why);
    }
    return out;
}

// Texts and buttons inside the screen, apart and big enough to read, in the player's language;
// where names the step.
inline bool ExpectReadable(const std::string& where) {
    auto faults = eng::LayoutFaults();
    for (auto& f : ReadingFaults()) faults.push_back(std::move(f));
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << where << ":" << all;
    return faults.empty();
}

// The screen rect of everything drawn under root, or false.
inline bool DrawnBounds(const eng::GameObject& root, eng::Rect& out) {
    bool any = false;
    for (const eng::UiDrawItem& it : eng::BuildUiDrawList()) {
        bool under = false;
        for (const eng::Transform* t = &it.object->transform(); t && !under; t = t->parent()) under = t->gameObject() == &root;
        if (!under) continue;
        const eng::Rect r = it.kind == eng::UiDrawItem::Kind::Image ? it.drawRect : it.screenRect;
        if (!any) out = r;
        const float x0 = std::min(out.x, r.x), y0 = std::min(out.y, r.y);
        const float x1 = std::max(out.x + out.w, r.x + r.w), y1 = std::max(out.y + out.h, r.y + r.h);
        out = {x0, y0, x1 - x0, y1 - y0};
        any = true;
    }
    return any;
}

// A dialogue box drawn whole inside the screen, its speaker card and step mark included.
inline void ExpectBoxOnScreen(const std::string& boxPath, const std::string& where) {
    eng::GameObject* box = eng::World::Get().Find(boxPath);
    eng::Rect r;
    if (!box || !DrawnBounds(*box, r)) return;
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    EXPECT_TRUE(r.x >= -1 && r.y >= -1 && r.x + r.w <= w + 1 && r.y + r.h <= h + 1)
        << where << ": " << boxPath << " reaches off the screen (" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
}

// Every active child of a guide holder is in sight: not under the box nor another panel, and the
// dialogue box at boxPath lies nowhere over it.
inline void ExpectGuidesSeen(const std::string& holderPath, const std::string& where, const std::string& boxPath = {}) {
    eng::GameObject* holder = eng::World::Get().Find(holderPath);
    if (!holder) return;
    eng::GameObject* box = boxPath.empty() ? nullptr : eng::World::Get().Find(boxPath);
    eng::Rect boxRect;
    const bool boxDrawn = box && DrawnBounds(*box, boxRect);
    for (auto& child : holder->transform().children()) {
        if (!child->activeInHierarchy() || child->name.rfind("Guide", 0) != 0) continue;
        std::string why;
        EXPECT_TRUE(eng::VisibleOnScreen(*child, &why)) << where << ": guide " << why;
        eng::Rect g;
        if (!boxDrawn || !DrawnBounds(*child, g)) continue;
        const bool apart = g.x >= boxRect.x + boxRect.w || boxRect.x >= g.x + g.w || g.y >= boxRect.y + boxRect.h ||
                           boxRect.y >= g.y + g.h;
        EXPECT_TRUE(apart) << where << ": " << boxPath << " lies over the guide " << eng::PathOf(*child) << " (box " << boxRect.x << ", "
                           << boxRect.y << ", " << boxRect.w << " x " << boxRect.h << "; guide " << g.x << ", " << g.y << ", "
                           << g.w << " x " << g.h << ")";
    }
}

// Why the object at path is out of sight ("" when a person sees it), for failure messages.
inline std::string Unseen(const std::string& path) {
    eng::GameObject* go = eng::World::Get().Find(path);
    if (!go) return path + ": no such object";
    std::string why;
    return eng::VisibleOnScreen(*go, &why) ? std::string() : why;
}

}  // namespace player

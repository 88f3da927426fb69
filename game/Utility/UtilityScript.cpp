/*
 * Shared helpers that split packed text, place Thai marks, print times, show or hide panels and
 * move objects. SetThai decodes UTF-8 into UTF-16 so that each Thai mark is a single unit, edits
 * neighbouring units, and encodes the result again. The SetCanvasActive overloads all end in the
 * longest one, which either fades through AddFadeInCanvas or sets the alpha at once. MoveTo does
 * its work across frames as a coroutine, while TweenMoveFrom only converts units and leaves the
 * motion to the engine's tween.
 */
#include "game/Utility/UtilityScript.h"

#include <algorithm>
#include <iomanip>
#include <locale>
#include <sstream>

#include "engine/core/object.h"
#include "engine/core/ui_rect.h"
#include "engine/core/world.h"
#include "game/Main/GlobalSettings.h"
#include "game/Utility/FadeEffect.h"

namespace {

// Bytes that do not decode are kept as lone low surrogates U+DC80..U+DCFF and
// written back as the same byte, so a damaged text comes back byte for byte.
constexpr char16_t kEscapeBase = 0xDC00;

// Does not fail on bad input: a byte that starts no valid sequence is kept alone as an escape, and
// decoding resumes at the very next byte.
std::u16string DecodeUtf8(const std::string& in) {
    std::u16string out;
    out.reserve(in.size());
    const std::size_t n = in.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b0 = static_cast<unsigned char>(in[i]);
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        }
        std::size_t len = 0;
        char32_t cp = 0;
        char32_t min = 0;
        // C0 and C1 could only begin overlong forms, and F5 and above would pass U+10FFFF. These
        // and stray continuation bytes match no branch, so len stays 0 and they count as damaged.
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            len = 2;
            cp = b0 & 0x1F;
            min = 0x80;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            len = 3;
            cp = b0 & 0x0F;
            min = 0x800;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            len = 4;
            cp = b0 & 0x07;
            min = 0x10000;
        }
        // Tested before the loop, so a sequence cut off by the end of the text is not read past
        // it.
        bool ok = len != 0 && i + len <= n;
        for (std::size_t k = 1; ok && k < len; ++k) {
            const unsigned char b = static_cast<unsigned char>(in[i + k]);
            if ((b & 0xC0) != 0x80) {
                ok = false;
            } else {
                // Each continuation byte adds six bits: E0 B8 B1 goes from 0 to 0x38 to 0xE31.
                cp = (cp << 6) | (b & 0x3F);
            }
        }
        // Overlong forms, encoded surrogates and values past U+10FFFF are not text.
        if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            // ASCII was handled above, so b0 is at least 0x80 and the escape stays in the range
            // EncodeUtf8 turns back into bytes.
            out.push_back(static_cast<char16_t>(kEscapeBase + b0));
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, which splits into D83D and DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

void PutUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string EncodeUtf8(const std::u16string& in) {
    std::string out;
    // Three bytes a unit is the upper bound, since a surrogate pair needs four bytes for two
    // units.
    out.reserve(in.size() * 3);
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t u = in[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
            const char32_t cp = 0x10000 + ((static_cast<char32_t>(u - 0xD800) << 10) | (in[i + 1] - 0xDC00));
            PutUtf8(out, cp);
            // Skips the low half, which might otherwise be read as an escaped byte: DC80 alone
            // would come out as 80.
            ++i;
        } else if (u >= 0xDC80 && u <= 0xDCFF) {
            out.push_back(static_cast<char>(u - kEscapeBase));
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            // Decoding never yields any other lone surrogate.
            PutUtf8(out, 0xFFFD);
        } else {
            PutUtf8(out, u);
        }
    }
    return out;
}

constexpr char16_t kMaiHanAkat = 0x0E31;
constexpr char16_t kSaraAm = 0x0E33;
constexpr char16_t kMaiEk = 0x0E48;
constexpr char16_t kMaiChattawa = 0x0E4B;
constexpr char16_t kThanthakhat = 0x0E4C;
// Private-use code points, which need a font with glyphs for them. The low tone marks follow the
// order of U+0E48 to U+0E4B, so one offset maps all four.
constexpr char16_t kLowMaiEk = 0xF705;
constexpr char16_t kLowThanthakhat = 0xF709;

// A mark over one of these vowels already stands high enough.
bool IsUpper(char16_t c) {
    // SARA AM is included, and that is how SetThai gets to the branch that swaps it with a tone
    // mark.
    return c == kMaiHanAkat || (c >= kSaraAm && c <= 0x0E37);
}

}  // namespace

// Keeps empty pieces: "a,,b" split at "," gives "a", "" and "b". Text without the separator comes
// back whole and an absent text gives the one piece "null", so the list has at least one entry.
std::vector<std::string> UtilityScript::UnpackString(const std::optional<std::string>& packstring,
                                                     const std::string& separator) {
    if (!packstring) return {"null"};
    const std::string& text = *packstring;
    if (separator.empty()) return {text};
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string::npos) break;
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Walks over neighbouring units and chooses each mark's height from the unit before it. Changes
// are written in place, so the next step sees the changed unit as `prev`.
std::string UtilityScript::SetThai(const std::string& str) {
    std::u16string units = DecodeUtf8(str);
    const std::size_t n = units.size();
    // A mark is judged by the unit before it, so a shorter text has nothing to change.
    if (n < 2) return str;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const char16_t prev = units[i];
        const char16_t cur = units[i + 1];
        if (cur >= kMaiEk && cur <= kMaiChattawa) {
            if (!IsUpper(prev)) {
                // After a plain consonant, U+0E49 becomes F705 + 1 = F706.
                units[i + 1] = static_cast<char16_t>(kLowMaiEk + (cur - kMaiEk));
                // A tone mark before SARA AM stays high.
                if (i + 2 < n && units[i + 2] == kSaraAm) units[i + 1] = cur;
            } else if (prev == kSaraAm) {
                // Typed after its SARA AM: put the mark back in front. The mark now
                // sits at i, so a SARA AM at i + 2 must not pull it forward again.
                units[i] = cur;
                units[i + 1] = kSaraAm;
            }
        } else if (cur == kThanthakhat && !IsUpper(prev)) {
            units[i + 1] = kLowThanthakhat;
        }
    }
    return EncodeUtf8(units);
}

std::string UtilityScript::FormatTime(const std::tm& time) {
    std::ostringstream out;
    // "%c" depends on the locale; the classic one keeps the layout the same whatever global locale
    // the program has set.
    out.imbue(std::locale::classic());
    out << std::put_time(&time, "%c");
    return out.str();
}

std::string UtilityScript::GetNowTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the local struct rather than a shared buffer as localtime does; if the conversion
    // fails, the text is empty.
    if (localtime_r(&now, &local) == nullptr) return {};
    return FormatTime(local);
}

// ---------- engine helpers ----------

void UtilityScript::SetCanvasActive(eng::CanvasGroup* canvas, bool isActive, bool setObject, bool addEffect) {
    if (!canvas) return;
    if (addEffect) AddFadeInCanvas(canvas, isActive);
    else canvas->alpha = isActive ? 1.f : 0.f;
    // Input follows the new state at once and does not wait for a fade.
    canvas->interactable = isActive;
    canvas->blocksRaycasts = isActive;
    if (setObject) canvas->gameObject()->SetActive(isActive);
}

void UtilityScript::SetCanvasActive(eng::CanvasGroup* canvas, bool isActive, bool setObject) {
    SetCanvasActive(canvas, isActive, setObject, true);
}

void UtilityScript::SetCanvasActive(eng::CanvasGroup* canvas, bool isActive) {
    SetCanvasActive(canvas, isActive, true, true);
}

void UtilityScript::AddFadeInCanvas(eng::CanvasGroup* canvas, bool isFadeIn) {
    if (!canvas) return;
    eng::GameObject* go = canvas->gameObject();
    FadeEffect* fade = go->GetComponent<FadeEffect>();
    // Added only when the panel has none, so repeated calls give the same component a new target.
    if (!fade) fade = go->AddComponent<FadeEffect>();
    fade->SetFadeTarget(isFadeIn);
}

// Takes 1 / speed seconds of unpaused time whatever the distance: speed 2 needs half a second, and
// speed 0 does not arrive. The goal's position is read again each frame, so a goal that moves is
// still met.
eng::Routine UtilityScript::MoveTo(eng::GameObject* target, eng::Transform* toTarget, float speed, bool setParent) {
    // Held as references and tested again after each wait, because either object may be gone by
    // the time the coroutine resumes.
    eng::ObjRef self(target);
    eng::ObjRef goal(toTarget ? toTarget->gameObject() : nullptr);
    co_await eng::EndOfFrame();
    if (!self || !goal) co_return;
    const eng::Vec3 start = self->transform().position();
    float progress = 0;
    while (progress < 1) {
        co_await eng::NextFrame();
        if (!self || !goal) co_return;
        if (GlobalSettings::isPause) continue;
        // The last frame may push this past 1, so the value is clamped before it is used to blend.
        progress += eng::Time::deltaTime() * speed;
        const float t = std::clamp(progress, 0.f, 1.f);
        self->transform().SetPosition(eng::Vec3::Lerp(start, goal->transform().position(), t));
    }
    self->transform().SetPosition(goal->transform().position());
    if (setParent) self->transform().SetParent(&goal->transform());
}

eng::TweenHandle UtilityScript::TweenMoveFrom(eng::GameObject* target, eng::Vec3 fromVector, float speed) {
    if (!target) return {};
    // The engine's tween works in the parent's units.
    eng::Vec3 local = fromVector;
    if (eng::Transform* parent = target->transform().parent()) {
        const eng::Vec3 s = parent->lossyScale();
        // 10 units under a parent scaled by 2 become 5. An axis with zero scale gives 0 instead of
        // a division by zero.
        local = {s.x != 0 ? fromVector.x / s.x : 0.f, s.y != 0 ? fromVector.y / s.y : 0.f,
                 s.z != 0 ? fromVector.z / s.z : 0.f};
    }
    return eng::TweenMoveFrom(target, local, speed);
}

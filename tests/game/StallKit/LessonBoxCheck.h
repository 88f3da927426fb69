#pragma once
// The lesson layout check every stall shares: at each guide of a lesson, what the guide marks is
// on screen, and the conversation box and its speaker picture are on screen, off the guide and
// off everything the lessons speak of, and every word in the player's language.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/backend_io.h"
#include "engine/headless/driver.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Tutorial/LessonFramework.h"
#include "game/Tutorial/TutorialRef.h"
#include "tests/game/Player/ScreenCheck.h"
#include "tests/game/StallKit/ScreenBoxes.h"

namespace stallkit {

using NamedBoxes = std::vector<std::pair<std::string, ScreenBox>>;

// The screens a lesson is checked on: three shapes of phone and tablet, each in both languages.
struct LessonScreen {
    int w, h;
    const char* lang;
    // Sets the screen before the lesson's scene opens, so its layout is the one a player gets.
    void Use() const { eng::backend::SetScreenSize(w, h); }
    std::string Name() const { return std::to_string(w) + "x" + std::to_string(h) + " " + lang; }
};
inline void PrintTo(const LessonScreen& s, std::ostream* os) { *os << s.Name(); }
inline const std::vector<LessonScreen>& LessonScreens() {
    static const std::vector<LessonScreen> all = {{1280, 720, "TH"},  {1280, 720, "EN"}, {1920, 1080, "TH"},
                                                  {1920, 1080, "EN"}, {1560, 720, "TH"}, {1560, 720, "EN"}};
    return all;
}
inline std::vector<LessonScreen> LessonScreensIn(const std::string& lang) {
    std::vector<LessonScreen> out;
    for (const LessonScreen& s : LessonScreens())
        if (s.lang == lang) out.push_back(s);
    return out;
}

// Shows every guide of the lesson in turn (and, with opening, checks the box before the first as
// the opening lines leave it). atGuide adds what guide g speaks of (g is -1 before the first).
inline void ExpectBoxClearAtEveryGuide(eng::TestDriver& d, LessonFramework& lesson, const NamedBoxes& keepClear,
                                       bool opening = false,
                                       const std::function<NamedBoxes(int)>& atGuide = nullptr) {
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    ConversationBox* box = lesson.converBox;
    ASSERT_TRUE(box);
    eng::GameObject* speaker = box->transform().Find("Speaker")->gameObject();
    // The heads-up display's score, hearts and coins stay in sight.
    NamedBoxes clear = keepClear;
    if (eng::GameObject* counters = d.Find("StallHud/Display/CounterBack")) clear.emplace_back("HUD counters", OfUi(counters));
    for (int g = opening ? -1 : 0; g < lesson.guideCount; ++g) {
        SCOPED_TRACE("guide " + std::to_string(g));
        if (g >= 0) lesson.SetGuideActive(g);
        d.Frame();
        const bool guided = g >= 0;
        const ScreenBox target = guided ? OfCollider(lesson.Guide(g)) : ScreenBox{};
        if (guided) {
            EXPECT_TRUE(target.Inside(w, h));
            // Its pointers are whole on the screen too.
            for (auto& pointer : lesson.Guide(g)->GetComponent<TutorialRef>()->refObj) {
                auto* sr = pointer ? pointer->GetComponent<eng::SpriteRenderer>() : nullptr;
                if (!sr) continue;
                const eng::Vec3 at = pointer->transform().position();
                const ScreenBox p = OnScreen({at.x, at.y}, sr->DrawSize());
                EXPECT_TRUE(p.Inside(w, h)) << "pointer at " << p.x0 << "," << p.y0 << " " << p.x1 << "," << p.y1;
            }
        }
        for (const ScreenBox& b : {OfUi(box->gameObject()), OfUi(speaker)}) {
            EXPECT_TRUE(b.Inside(w, h)) << b.x0 << "," << b.y0 << " " << b.x1 << "," << b.y1;
            if (guided) {
                EXPECT_FALSE(b.Overlaps(target));
            }
            for (const auto& [name, s] : clear) EXPECT_FALSE(b.Overlaps(s)) << name;
            if (atGuide) {
                for (const auto& [name, s] : atGuide(g)) EXPECT_FALSE(b.Overlaps(s)) << name;
            }
        }
        std::string faults;
        for (const std::string& f : player::ReadingFaults()) faults += "\n  " + f;
        EXPECT_TRUE(faults.empty()) << faults;
    }
}

}  // namespace stallkit

// The noodle lessons' data: every step says the same lines in Thai and English, with the same
// speakers, each Thai line as many lines high as its English one, and no Thai line missing; a step
// that asks for an ingredient calls it by the name written on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "game/Gameplay/StallDef.h"
#include "game/Noodle/Tutorial/NoodleGuides.h"
#include "game/Noodle/Tutorial/NoodleTutorial.h"

namespace {

struct OpenNoodle : NoodleTutorial {
    using NoodleTutorial::Lessons;
};

TEST(NoodleLessonDataTest, ThaiAndEnglishStepsMatchLineForLine) {
    // Per lesson, per step, the speaker of each line.
    const std::vector<std::vector<std::vector<int>>> speakers = {
        {{0, 1, 0, 1, 2, 0}, {1}, {0}, {0}, {1}, {0}, {0, 0}, {1}, {0}, {0}, {1}, {1, 2}, {0}, {1}, {0}, {0}, {1}, {0},
         {1}, {0}, {1}, {0}, {2}},
        {{1, 2}, {1}, {0}, {0}, {1}, {0}, {1}, {0}, {1}, {0}, {1}, {2}},
        {{1, 2}, {1}, {0}, {0}, {1}, {0}, {1}, {0}, {1}, {0}, {1}, {2}},
        {{1, 2}, {1}, {0}, {0}, {1}, {0}, {1}, {0}, {0}, {1}, {1}, {0}, {1}, {2}},
        {{1, 2}, {1}, {0}, {0}, {1}, {0}, {1}, {0}, {1}, {0}, {1}, {0}, {1}, {2}},
        {{1, 2}, {1}, {0}, {1}, {0}, {1}, {0}, {0}, {1}, {0}, {1}, {1}, {0}, {1}, {2}},
    };
    OpenNoodle noodle;
    const LessonBook& book = noodle.Lessons();
    ASSERT_EQ(book.size(), 6u);
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE("lesson " + std::to_string(n));
        const Lesson& lesson = book.at(n);
        ASSERT_EQ(lesson.size(), speakers[static_cast<size_t>(n)].size());
        for (size_t s = 0; s < lesson.size(); ++s) {
            SCOPED_TRACE("step " + std::to_string(s + 1));
            const LessonStep& step = lesson[s];
            EXPECT_EQ(step.only, LessonLang::Both);
            EXPECT_TRUE(step.hold);  // every conversation ends with "[WAIT]"
            std::vector<int> said;
            for (const LessonLine& l : step.lines) {
                EXPECT_TRUE(l.inTH && l.inEN);
                EXPECT_EQ(l.thSpeaker, l.enSpeaker);
                EXPECT_FALSE(l.th.empty());
                EXPECT_EQ(std::count(l.th.begin(), l.th.end(), '\n'), std::count(l.en.begin(), l.en.end(), '\n')) << l.en;
                said.push_back(l.enSpeaker);
            }
            EXPECT_EQ(said, speakers[static_cast<size_t>(n)][s]);
        }
    }
}

// The words of a label, "&" and commas left out.
std::vector<std::string> Words(const std::string& label) {
    std::vector<std::string> out;
    std::string w;
    for (char c : label + " ") {
        if (c == ' ' || c == ',' || c == '&') {
            if (!w.empty()) out.push_back(w);
            w.clear();
        } else {
            w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return out;
}

std::string Lowered(std::string s) {
    for (char& c : s) c = c == '\n' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST(NoodleLessonDataTest, AStepThatAsksForAnIngredientCallsItByItsLabel) {
    // The English lines keep their own spelling of these label words.
    const std::vector<std::pair<std::string, std::string>> spelt = {{"slices", "slides"}, {"rolled", "roll"}};
    OpenNoodle noodle;
    const LessonBook& book = noodle.Lessons();
    for (int n = 0; n < 6; ++n) {
        const std::vector<GuideSpot>& guides = NoodleLessonGuides(n);
        for (const LessonStep& step : book.at(n)) {
            if (step.guide < 0 || static_cast<size_t>(step.guide) >= guides.size()) continue;
            const GuideSpot& spot = guides[static_cast<size_t>(step.guide)];
            if (spot.kind != GuideSpot::Kind::Ingredient) continue;
            const IngredientDef& item = NoodleDef().ingredients[static_cast<size_t>(spot.First())];
            std::string th, en;
            for (const LessonLine& l : step.lines) th += l.th, en += " " + Lowered(l.en);
            th.erase(std::remove(th.begin(), th.end(), '\n'), th.end());
            SCOPED_TRACE("lesson " + std::to_string(n) + ": " + en);
            for (const std::string& w : Words(item.en)) {
                std::string as = w;
                for (const auto& [label, line] : spelt)
                    if (w == label) as = line;
                EXPECT_NE(en.find(as), std::string::npos) << "the label says \"" << item.en << "\"";
            }
            for (const std::string& w : Words(item.th)) EXPECT_NE(th.find(w), std::string::npos) << item.th;
        }
    }
}

}  // namespace

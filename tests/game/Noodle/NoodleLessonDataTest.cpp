// The noodle lessons' data: every step says the same lines in Thai and English, with the same
// speakers, each Thai line as many lines high as its English one, and no Thai line missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

}  // namespace

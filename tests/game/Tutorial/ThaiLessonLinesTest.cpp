// The Thai lines of the lessons and the map tutorial, step by step: how many there are and who
// says them. Rewording a line is fine; losing one or giving it to another speaker is not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Kanomjeen/Tutorial/KanomjeenTutorial.h"
#include "game/Stage/MapTutorial.h"

namespace {

using Speakers = std::vector<std::vector<int>>;  // per step, the speaker of each Thai line

std::vector<int> ThaiSpeakers(const std::vector<LessonLine>& lines) {
    std::vector<int> out;
    for (const LessonLine& l : lines)
        if (l.inTH) {
            EXPECT_FALSE(l.th.empty());
            out.push_back(l.thSpeaker);
        }
    return out;
}

struct OpenKanomjeen : KanomjeenTutorial {
    using KanomjeenTutorial::Lessons;
};

TEST(ThaiLessonLinesTest, KeepTheirCountAndSpeakers) {
    OpenKanomjeen kanomjeen;
    const Lesson& first = kanomjeen.Lessons().at(0);
    Speakers said;
    for (const LessonStep& step : first)
        if (step.only != LessonLang::EN) said.push_back(ThaiSpeakers(step.lines));
    const Speakers kanomjeenWant = {{0, 0, 0, 1, 1, 0, 2}, {1}, {0}, {1}, {0}, {0}, {0}, {1},
                                    {2},                   {0}, {0}, {0}, {1}, {1}, {0, 1, 0}, {2}};
    EXPECT_EQ(said, kanomjeenWant);

    struct Case {
        const char* name;
        const std::vector<LessonLine>& lines;
        std::vector<int> want;
    };
    for (const Case& c : {Case{"map welcome", MapTutorial::WelcomeLines(), {0, 1, 0, 1, 2}},
                          Case{"map select", MapTutorial::SelectLines(), {0}},
                          Case{"map done", MapTutorial::DoneLines(), {0, 0, 1, 0}}})
        EXPECT_EQ(ThaiSpeakers(c.lines), c.want) << c.name;
}

}  // namespace

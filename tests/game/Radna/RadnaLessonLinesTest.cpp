// Who says each line of the rad na lessons, "[WAIT]" included, in each language: the Thai
// lessons 0 to 2 each have one conversation with a line fewer.
#include <gtest/gtest.h>

#include <vector>

#include "game/Radna/Tutorial/RadnaTutorial.h"

namespace {

using Speakers = std::vector<std::vector<int>>;  // per say step: each line's speaker, then "[WAIT]"'s

// The using-declaration makes Lessons public in this struct, so the test can read the lesson
// tables without opening a scene.
struct OpenRadna : RadnaTutorial {
    using RadnaTutorial::Lessons;
};

// Filters the steps by language and then the lines in each step. A step left with no line in that
// language drops out whole, its wait included, so an index into the result counts conversations
// and not the lesson's steps.
Speakers Said(const Lesson& lesson, LessonLang lang) {
    Speakers out;
    for (const LessonStep& step : lesson) {
        if (step.only != LessonLang::Both && step.only != lang) continue;
        std::vector<int> s;
        for (const LessonLine& l : step.lines) {
            if (lang == LessonLang::TH ? !l.inTH : !l.inEN) continue;
            EXPECT_FALSE((lang == LessonLang::TH ? l.th : l.en).empty());
            s.push_back(lang == LessonLang::TH ? l.thSpeaker : l.enSpeaker);
        }
        if (s.empty()) continue;
        if (step.hold) s.push_back(step.waitSpeaker);
        out.push_back(s);
    }
    return out;
}

TEST(RadnaLessonLinesTest, EachLineHasItsSpeakerInEitherLanguage) {
    // Entries less one wait per conversation give the lines said: en0 has 25 entries in 9
    // conversations, so 16 lines, the number RadnaTutorialTest expects for lesson 0 in English.
    const Speakers en0 = {{0, 1, 0, 0, 1, 2, 0}, {2, 2}, {0, 0}, {1, 1}, {0, 0}, {0, 0}, {1, 1}, {0, 0}, {1, 1, 2, 0}};
    Speakers th0 = en0;
    // Only the closing conversation differs: {1, 1, 2, 0} loses one line of speaker 1.
    th0.back() = {1, 2, 0};
    const Speakers en1 = {{0, 1, 0, 1, 0, 1, 2, 2, 2}, {0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {0, 0}, {1, 0},
                          {0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0, 2, 2}};
    Speakers th1 = en1;
    th1.front() = {0, 1, 0, 1, 0, 1, 2, 2};
    const Speakers en2 = {{0, 1, 0, 1, 1}, {0, 0}, {1, 0}, {0, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 0}, {2, 2}, {0, 0}, {0, 0}, {0, 1, 2, 2}};
    Speakers th2 = en2;
    th2.back() = {0, 1, 2};
    const Speakers en3 = {{0, 1, 0, 1, 0}, {2, 2}, {0, 0}, {1, 0}, {0, 0}, {0, 0}, {1, 0}, {0, 0}, {0, 0}, {2, 0}};
    struct Case {
        int stage;
        Speakers th, en;
    };
    OpenRadna radna;
    for (const Case& c : {Case{0, th0, en0}, Case{1, th1, en1}, Case{2, th2, en2}, Case{3, en3, en3}}) {
        SCOPED_TRACE(c.stage);
        const Lesson& lesson = radna.Lessons().at(c.stage);
        EXPECT_EQ(Said(lesson, LessonLang::TH), c.th);
        EXPECT_EQ(Said(lesson, LessonLang::EN), c.en);
    }
}

}  // namespace

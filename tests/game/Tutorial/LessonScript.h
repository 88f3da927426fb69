#pragma once
// Every conversation a lesson says, in one language, checked whole against a table of the lines
// and speaker lists it must hand to the conversation box ("[WAIT]" and extra entries included).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/Tutorial/LessonFramework.h"

namespace lesson_script {

// A line the table leaves to us (a Thai line where only the English is fixed): any non-empty line
// that is no "[WAIT]".
inline const std::string kOurs;

// A speaker entry whose picture is never shown and whose value the table leaves open.
constexpr int kAnySpeaker = -1;

struct Said {
    std::vector<std::string> lines;
    std::vector<int> speakers;
};

struct Script {
    int stage;
    LessonLang lang;
    std::vector<Said> said;
};

inline void PrintTo(const Script& s, std::ostream* os) {
    *os << "lesson " << s.stage << (s.lang == LessonLang::TH ? " TH" : " EN");
}

inline std::string ScriptName(const ::testing::TestParamInfo<Script>& info) {
    return "Lesson" + std::to_string(info.param.stage) + (info.param.lang == LessonLang::TH ? "TH" : "EN");
}

// The conversations a lesson's routine in `lang` says, in order.
inline std::vector<Conversation> ConversationsOf(const Lesson& lesson, LessonLang lang) {
    std::vector<Conversation> out;
    for (const LessonStep& step : lesson) {
        if (step.only != LessonLang::Both && step.only != lang) continue;
        Conversation c = ConversationOf(step, lang);
        if (!c.lines.empty()) out.push_back(std::move(c));
    }
    return out;
}

inline void ExpectSaid(const std::vector<Conversation>& got, const std::vector<Said>& want) {
    for (size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
        SCOPED_TRACE("conversation " + std::to_string(i + 1));
        if (i >= got.size()) {
            ADD_FAILURE() << "missing, starting " << want[i].lines.front();
            continue;
        }
        if (i >= want.size()) {
            ADD_FAILURE() << "one too many, starting " << got[i].lines.front();
            continue;
        }
        ASSERT_EQ(got[i].speakers.size(), want[i].speakers.size()) << want[i].lines.front();
        for (size_t e = 0; e < want[i].speakers.size(); ++e)
            if (want[i].speakers[e] != kAnySpeaker) {
                EXPECT_EQ(got[i].speakers[e], want[i].speakers[e]) << want[i].lines.front() << ", entry " << e + 1;
            }
        ASSERT_EQ(got[i].lines.size(), want[i].lines.size()) << want[i].lines.front();
        for (size_t l = 0; l < want[i].lines.size(); ++l) {
            if (&want[i].lines[l] == &kOurs || want[i].lines[l].empty()) {
                EXPECT_FALSE(got[i].lines[l].empty()) << "line " << l + 1;
                EXPECT_NE(got[i].lines[l], "[WAIT]") << "line " << l + 1;
            } else {
                EXPECT_EQ(got[i].lines[l], want[i].lines[l]) << "line " << l + 1;
            }
        }
    }
}

inline void ExpectScript(const LessonBook& book, const Script& want) {
    auto it = book.find(want.stage);
    ASSERT_NE(it, book.end());
    ExpectSaid(ConversationsOf(it->second, want.lang), want.said);
}

// A stall's lesson book, from a class whose Lessons() is protected.
template <class T>
const LessonBook& BookOf() {
    struct Open : T {
        using T::Lessons;
    };
    static const Open open;
    return open.Lessons();
}

}  // namespace lesson_script

#pragma once
// What a wok lesson said, conversation by conversation, as the scripted player plays it.
#include <string>
#include <vector>

#include "WokLessonPlayer.h"
#include "WokLessonTest.h"

namespace wok {

struct Said {
    std::vector<std::string> lines;  // "[WAIT]" included
    std::vector<int> speakers;
    bool tappedGuide = false;        // the lesson waited for a tap on the guide after it
};

// Call Note once per frame (as a Play stop test that never stops).
struct LessonRecord {
    std::vector<Said> said;

    bool Note() {
        WokTutorial* l = CurrentWokLesson();
        if (!l) return false;
        if (!l->conver.empty() && (said.empty() || said.back().lines != l->conver || said.back().speakers != l->charanum))
            said.push_back({l->conver, l->charanum, false});
        if (l->isWaiting && !said.empty()) said.back().tappedGuide = true;
        return false;
    }
    int Lines() const {
        int n = 0;
        for (const Said& s : said)
            for (const std::string& line : s.lines) n += line == "[WAIT]" ? 0 : 1;
        return n;
    }
    const Said* Starting(const std::string& first) const {
        for (const Said& s : said)
            if (!s.lines.empty() && s.lines.front() == first) return &s;
        return nullptr;
    }
};

}  // namespace wok

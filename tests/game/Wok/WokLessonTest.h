#pragma once
// The wok stalls' lessons played through by the scripted player, one case per stall, stage,
// language and run (first time or replay). Each stall instantiates its own cases:
//
//   INSTANTIATE_TEST_SUITE_P(TomYum, WokLessonTest, ::testing::ValuesIn(wok::LessonCases(TomYumStall())),
//                            wok::LessonCaseName);
#include <ostream>
#include <string>
#include <vector>

#include "WokFixture.h"

namespace wok {

struct LessonCase {
    Stall stall;
    int stage = 0;
    std::string lang = "TH";
    bool replay = false;
    int w = 1280, h = 720;
};

// Every lesson of the stall in Thai and in English, the first time and replayed, and the first
// time on the wide and the large screen too.
inline std::vector<LessonCase> LessonCases(const Stall& s) {
    std::vector<LessonCase> out;
    for (int stage : s.def->lessonStages)
        for (const char* lang : {"TH", "EN"}) {
            for (bool replay : {false, true}) out.push_back({s, stage, lang, replay});
            out.push_back({s, stage, lang, false, 1920, 1080});
            out.push_back({s, stage, lang, false, 1560, 720});
        }
    return out;
}

inline const Stall& StallOf(const StallDef& def) {
    for (const Stall& s : AllStalls())
        if (s.def->index == def.index) return s;
    return AllStalls().front();
}

inline void PrintTo(const LessonCase& c, std::ostream* os) {
    *os << c.stall.def->folder << " lesson " << c.stage << " " << c.lang << (c.replay ? " replayed" : "") << " " << c.w << "x" << c.h;
}

inline std::string LessonCaseName(const ::testing::TestParamInfo<LessonCase>& info) {
    return info.param.stall.def->folder + "Lesson" + std::to_string(info.param.stage) + info.param.lang +
           (info.param.replay ? "Replay" : "") +
           (info.param.w == 1280 ? "" : "_" + std::to_string(info.param.w) + "x" + std::to_string(info.param.h));
}

class WokLessonTest : public stallkit::StallTest, public ::testing::WithParamInterface<LessonCase> {};

}  // namespace wok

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
};

// Every lesson of the stall in Thai and in English, the first time and replayed.
inline std::vector<LessonCase> LessonCases(const Stall& s) {
    std::vector<LessonCase> out;
    for (int stage : s.def->lessonStages)
        for (const char* lang : {"TH", "EN"})
            for (bool replay : {false, true}) out.push_back({s, stage, lang, replay});
    return out;
}

inline const Stall& StallOf(const StallDef& def) {
    for (const Stall& s : AllStalls())
        if (s.def->index == def.index) return s;
    return AllStalls().front();
}

inline void PrintTo(const LessonCase& c, std::ostream* os) {
    *os << c.stall.def->folder << " lesson " << c.stage << " " << c.lang << (c.replay ? " replayed" : "");
}

inline std::string LessonCaseName(const ::testing::TestParamInfo<LessonCase>& info) {
    return info.param.stall.def->folder + "Lesson" + std::to_string(info.param.stage) + info.param.lang +
           (info.param.replay ? "Replay" : "");
}

class WokLessonTest : public stallkit::StallTest, public ::testing::WithParamInterface<LessonCase> {};

}  // namespace wok

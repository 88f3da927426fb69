#include "game/Gameplay/StallDef.h"

#include <algorithm>
#include <array>

namespace {
const std::array<const StallDef* (*)(), 10> kStalls = {
    [] { return &KanomjeenDef(); }, [] { return &PorridgeDef(); }, [] { return &RadnaDef(); },
    [] { return &OmletDef(); },     [] { return &TomYumDef(); },   [] { return &PadThaiDef(); },
    [] { return &FriedRiceDef(); }, [] { return &BasilDef(); },    [] { return &SomtumDef(); },
    [] { return &NoodleDef(); },
};
}  // namespace

const StallDef* StallDef::Get(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    return kStalls[static_cast<size_t>(index)]();
}

int StallDef::Count() { return static_cast<int>(kStalls.size()); }

bool StallDef::HasLesson(int stage) const {
    return std::find(lessonStages.begin(), lessonStages.end(), stage) != lessonStages.end();
}

int StallDef::NextLessonCount(int stage) const {
    int next = stage + 1;
    const int last = lessonStages.empty() ? 0 : *std::max_element(lessonStages.begin(), lessonStages.end());
    while (next < last && !HasLesson(next)) ++next;
    return next;
}

const MenuDef& StallDef::BookEntry(int k) const {
    static const MenuDef kNone;
    const int m = bookOrder.empty() ? k : (k >= 0 && k < BookCount() ? bookOrder[static_cast<size_t>(k)] : -1);
    return m >= 0 && m < static_cast<int>(menus.size()) ? menus[static_cast<size_t>(m)] : kNone;
}

const StallStage& StallDef::StageLine(int stage) const {
    static const StallStage kNone;
    if (stages.empty()) return kNone;
    const int last = static_cast<int>(stages.size()) - 1;
    return stages[static_cast<size_t>(std::clamp(stage, 0, last))];
}

StallDef StallDef::Planned(int index, std::string folder, std::vector<int> lessonStages, std::vector<MenuDef> book) {
    StallDef d;
    d.index = index;
    d.folder = std::move(folder);
    d.lessonStages = std::move(lessonStages);
    d.menus = std::move(book);
    return d;
}

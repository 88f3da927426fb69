/*
 * Answers look-ups on stall definitions: by stall index, by stage, and in the order of the recipe
 * book. Numbers out of range give null, an empty line or the nearest line, so callers can pass a
 * stage or picture number unchecked.
 */
#include "game/Gameplay/StallDef.h"

#include <algorithm>

// The table holds functions, so a definition is fetched by calling its entry.
const StallDef* StallDef::Get(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    return &kStallDefs[static_cast<size_t>(index)]();
}

int StallDef::Count() { return kStallCount; }

const IngredientDef* StallDef::BookIngredient(int n) const {
    const std::vector<IngredientDef>& list = bookIngredients.empty() ? ingredients : bookIngredients;
    if (n < 0 || n >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(n)];
}

// The pointers lead into menus and hold only while that list is unchanged. Entries of bookOrder
// outside it are skipped.
std::vector<const MenuDef*> StallDef::Book() const {
    std::vector<const MenuDef*> out;
    if (bookOrder.empty()) {
        for (const MenuDef& m : menus) out.push_back(&m);
        return out;
    }
    for (int m : bookOrder)
        if (m >= 0 && m < static_cast<int>(menus.size())) out.push_back(&menus[static_cast<size_t>(m)]);
    return out;
}

bool StallDef::HasLesson(int stage) const {
    return std::find(lessonStages.begin(), lessonStages.end(), stage) != lessonStages.end();
}

// With lessons at stages 0, 1 and 4, stage 1 gives 4, passing over 2 and 3. After the last lesson
// the result is simply stage + 1.
int StallDef::NextLessonCount(int stage) const {
    int next = stage + 1;
    const int last = lessonStages.empty() ? 0 : *std::max_element(lessonStages.begin(), lessonStages.end());
    while (next < last && !HasLesson(next)) ++next;
    return next;
}

const StallStage& StallDef::StageLine(int stage) const {
    static const StallStage kNone;
    if (stages.empty()) return kNone;
    const int last = static_cast<int>(stages.size()) - 1;
    return stages[static_cast<size_t>(std::clamp(stage, 0, last))];
}

// With three menus per entry, {0, 2} becomes {0, 1, 2, 6, 7, 8}.
std::vector<int> StallDef::ExpandMenus(const std::vector<int>& listed) const {
    if (menusPerEntry <= 1) return listed;
    std::vector<int> out;
    for (int k : listed)
        for (int p = 0; p < menusPerEntry; ++p) out.push_back(menusPerEntry * k + p);
    return out;
}

std::vector<int> StallDef::StageMenus(int stage) const { return ExpandMenus(StageLine(stage).menuList); }

// comboTime stays 0, so Built() is false for such a stall.
StallDef StallDef::Planned(int index, std::string folder, std::vector<int> lessonStages, std::vector<MenuDef> book) {
    StallDef d;
    d.index = index;
    d.folder = std::move(folder);
    d.lessonStages = std::move(lessonStages);
    d.menus = std::move(book);
    return d;
}

#pragma once
// Process-wide game state that tests put back between cases (CTest runs each case alone, but a
// whole test binary run in one process must not leak one case's scene or stall into the next).
#include <string>

#include "engine/core/world.h"
#include "game/Main/GlobalSettings.h"

namespace testglobals {

inline void ResetGlobals(const char* curStage = "LoginScene") {
    GlobalSettings::SetLang("TH");
    GlobalSettings::curStage = curStage;
    GlobalSettings::stageSel = 0;
    GlobalSettings::stageID = 0;
    GlobalSettings::isPause = false;
    GlobalSettings::isBlock = false;
    GlobalSettings::selPlace = -1;
}

// Puts back, when it goes out of scope, the settings a test changes.
struct SavedSettings {
    std::string curStage = GlobalSettings::curStage, lang = GlobalSettings::lang;
    int stageSel = GlobalSettings::stageSel, stageID = GlobalSettings::stageID, selPlace = GlobalSettings::selPlace;
    bool isPause = GlobalSettings::isPause, isBlock = GlobalSettings::isBlock;
    ~SavedSettings() {
        GlobalSettings::curStage = curStage;
        GlobalSettings::SetLang(lang);
        GlobalSettings::stageSel = stageSel;
        GlobalSettings::stageID = stageID;
        GlobalSettings::selPlace = selPlace;
        GlobalSettings::isPause = isPause;
        GlobalSettings::isBlock = isBlock;
    }
};

inline std::string ActiveScene() {
    eng::Scene* s = eng::World::Get().activeScene();
    return s ? s->name : std::string();
}

}  // namespace testglobals

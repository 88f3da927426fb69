#pragma once

#include <string>

#include "game/Main/GameData.h"

// Process-wide state every scene reads; never reset.
struct GlobalSettings {
    static inline bool isOnline = true;
    static inline bool isConnected = false;
    static inline std::string lang = "TH";
    static inline std::string curStage = "LoginScene";
    static inline int stageSel = 0;
    static inline int stageID = 0;
    static inline bool isPause = false;
    static inline bool isBlock = false;
    static inline int selPlace = -1;
    static inline float mapCameraSize = 5.4f;

    // The tables read their own copy of the language; keep the two equal.
    static void SetLang(const std::string& newLang) {
        lang = newLang;
        GameData::lang = newLang;
    }
};

#pragma once

#include <string>
#include <vector>

#include "game/Main/StageData.h"

// The game's fixed tables. Every call builds a fresh result the caller owns.
// In these names "stage" stands for a stall index unless it is the `id` of a stage.
struct GameData {
    // Places on the city map, each holding at most one stall.
    static constexpr int kPlaceCount = 10;

    static inline std::string lang = "TH";

    static void SetLanguage(const std::string& newLang);

    static StageData GetStageData(int stage, int id);
    static std::vector<UpgradeStageData> GetStageData(int stage);

    // Coin multiplier of a place index; anything but places 1 to 9 gives 1.0.
    static float GetPlaceMoneyMultiply(int placeID);

    static std::vector<std::string> GetGameName();
    static std::vector<std::string> GetPlaceName();
    static std::string GetHint(int stage);

    static int GetMaxTutorialCount(int stageID);
    static std::vector<std::string> GetTutorialName(int stageID);
};

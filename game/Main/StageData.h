#pragma once

#include <string>
#include <vector>

// One stage's settings. A list left empty is one the table does not set.
struct StageData {
    std::string stageName;
    std::vector<std::string> menuID;
    int playTime = 180;
    int modeNum = 0;  // 0 score, 1 hearts, 2 dishes
    std::vector<int> starPoint;
    std::vector<bool> restrict;  // no burnt food, no wrong dish, no customer out of patience
    int maxMenu = 0;
    int customerCap = 0;
    int cooldown = 0;
    float waitRate = 0.0f;
};

// One upgrade slot of a stall, by level 0 to 4.
struct UpgradeStageData {
    std::string topic;
    std::string effectDesc;
    std::vector<std::string> effectText;
    std::vector<std::string> multiplyText;
    std::vector<float> muliplier;
    std::vector<int> cost;
};

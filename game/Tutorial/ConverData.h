#pragma once
#include <string>
#include <vector>

// One conversation ready to play: its lines and the speaker picture of each line.
struct ConverData {
    std::vector<std::string> conver;
    std::vector<int> charalist;

    explicit ConverData(int count)
        : conver(static_cast<size_t>(count > 0 ? count : 0), ""), charalist(static_cast<size_t>(count > 0 ? count : 0), -1) {}
};

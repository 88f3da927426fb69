#pragma once
#include <string>
#include <vector>

// One dish of the in-game recipe book.
struct RecipeEntry {
    std::string thName;
    std::string enName;
    int fromStage = 0;             // first stage index at which the book lists it
    std::vector<int> ingredients;  // ingredient picture numbers, in display order (may repeat)
};

// The recipe book's dishes per stall, in book order.
struct RecipeTable {
    // Empty for a stall index outside 0 to 9.
    static const std::vector<RecipeEntry>& Entries(int stall);
    static int StallCount();
};

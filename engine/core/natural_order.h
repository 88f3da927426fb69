#pragma once
// Name order for people: runs of digits compare by their value ("item9" < "item10").
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A strict total order. Names are compared piece by piece: a digit run against a digit run by
// value (any length, no overflow), anything else bytewise, a digit run standing where a '0' would.
// Names equal that way ("a01" and "a1") are ordered by their first digit run of different
// length, the longer (more leading zeros) first: "a01" < "a1", "00" < "0".
bool NaturalLess(std::string_view a, std::string_view b);

void NaturalSort(std::vector<std::string>& names);

}  // namespace eng

#include "engine/core/natural_order.h"

#include <algorithm>

namespace eng {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// <0, 0, >0 like memcmp; only values count here. `zeros` gets the leading-zero tie break: at the
// first pair of equal-valued runs with different lengths, the longer run (more zeros) goes first.
int CompareNaturally(std::string_view a, std::string_view b, int& zeros) {
    zeros = 0;
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            size_t ie = i, je = j;
            while (ie < a.size() && IsDigit(a[ie])) ++ie;
            while (je < b.size() && IsDigit(b[je])) ++je;
            std::string_view da = a.substr(i, ie - i), db = b.substr(j, je - j);
            if (zeros == 0 && da.size() != db.size()) zeros = da.size() > db.size() ? -1 : 1;
            da.remove_prefix(std::min(da.find_first_not_of('0'), da.size()));
            db.remove_prefix(std::min(db.find_first_not_of('0'), db.size()));
            if (da.size() != db.size()) return da.size() < db.size() ? -1 : 1;
            if (int c = da.compare(db)) return c;
            i = ie;
            j = je;
            continue;
        }
        // Otherwise bytewise, with a digit run standing where a '0' would.
        auto ca = static_cast<unsigned char>(IsDigit(a[i]) ? '0' : a[i]);
        auto cb = static_cast<unsigned char>(IsDigit(b[j]) ? '0' : b[j]);
        if (ca != cb) return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    bool aLeft = i < a.size(), bLeft = j < b.size();
    return aLeft == bLeft ? 0 : (aLeft ? 1 : -1);
}

}  // namespace

bool NaturalLess(std::string_view a, std::string_view b) {
    int zeros = 0;
    if (int c = CompareNaturally(a, b, zeros)) return c < 0;
    // Equal pieces, equal runs of equal length mean equal names.
    return zeros < 0;
}

void NaturalSort(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
}

}  // namespace eng

#include "engine/core/natural_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using eng::NaturalLess;

TEST(NaturalOrder, Table) {
    struct Case {
        std::string a, b;
    };
    // Each pair: a strictly before b.
    const std::vector<Case> cases = {
        {"item9", "item10"},
        {"a2b", "a10b"},
        {"2", "10"},
        {"a", "a1"},
        {"", "a"},
        {"a1b", "a1c"},
        {"x1y2", "x1y10"},
        {"a01", "a1"},    // equal value: more leading zeros first
        {"00", "0"},
        {"a01b2", "a1b02"},  // the first run that differs in length decides
        {"a1", "a001b"},  // values tie, the shorter name still first
        {"a0", "a00x"},
        {"a/", "a1"},     // a digit run sorts where '0' does
        {"a1", "a:"},
        {"a99", "aa"},
        {"B", "a"},       // bytewise, no case folding
        {"99999999999999999999999", "100000000000000000000000"},  // beyond any integer type
        {"v0000000000000000000000001", "v2"},
        {"\xe0\xb8\x81" "2", "\xe0\xb8\x81" "10"},  // UTF-8 Thai with numbers
        {"a\x7f", "a\x80"},
    };
    for (auto& c : cases) {
        EXPECT_TRUE(NaturalLess(c.a, c.b)) << c.a << " < " << c.b;
        EXPECT_FALSE(NaturalLess(c.b, c.a)) << c.b << " !< " << c.a;
    }
}

TEST(NaturalOrder, SortsNames) {
    std::vector<std::string> names = {"stage10", "stage2", "Stage1", "stage1", "stage02", "stage", "stage1a"};
    eng::NaturalSort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Stage1", "stage", "stage1", "stage1a", "stage02", "stage2", "stage10"}));
}

// Every string up to length 3 over an alphabet with digits, zeros and both neighbours of the digit
// range: the order must be irreflexive, total on distinct names, and transitive.
TEST(NaturalOrder, IsStrictTotalOrder) {
    const std::string alphabet = "0019a/:";
    std::vector<std::string> all = {""};
    for (size_t from = 0, len = 0; len < 3; ++len) {
        size_t to = all.size();
        for (size_t k = from; k < to; ++k)
            for (char c : alphabet) all.push_back(all[k] + c);
        from = to;
    }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    const size_t n = all.size();
    std::vector<char> less(n * n);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) less[i * n + j] = NaturalLess(all[i], all[j]);
    for (size_t i = 0; i < n; ++i) {
        ASSERT_FALSE(less[i * n + i]) << all[i];
        for (size_t j = 0; j < n; ++j) {
            if (i == j) continue;
            ASSERT_NE(less[i * n + j], less[j * n + i]) << all[i] << " vs " << all[j];
            if (!less[i * n + j]) continue;
            for (size_t k = 0; k < n; ++k) {
                if (less[j * n + k]) {
                    ASSERT_TRUE(less[i * n + k]) << all[i] << " < " << all[j] << " < " << all[k];
                }
            }
        }
    }
}

}  // namespace

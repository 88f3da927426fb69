/*
 * Checks an ordered list that keeps its record of membership in a slot held by the item, so Add
 * and Remove take the item and its slot together. Names reads the list through All and Walked
 * through Walk; both must show members in joining order, also after members come and go during a
 * walk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/live_list.h"

using namespace eng;

namespace {
struct Item {
    char name;
    ListSlot slot;
};

std::string Names(const std::vector<Item*>& v) {
    std::string s;
    for (Item* i : v) s += i->name;
    return s;
}

std::string Walked(LiveList<Item>& list) {
    std::string s;
    list.Walk([&](Item* i) { s += i->name; });
    return s;
}
}  // namespace

TEST(LiveListTest, KeepsJoiningOrderThroughLeavesAndReturns) {
    LiveList<Item> list;
    Item a{'a', {}}, b{'b', {}}, c{'c', {}}, d{'d', {}};
    for (Item* i : {&a, &b, &c, &d}) list.Add(i, i->slot);
    list.Add(&b, b.slot);  // already in: stays where it is
    EXPECT_EQ(Names(list.All()), "abcd");
    list.Remove(&b, b.slot);
    list.Remove(&b, b.slot);  // twice is harmless
    EXPECT_EQ(Walked(list), "acd");
    // Joining again puts b at the end, not back in its old place.
    list.Add(&b, b.slot);
    list.Remove(&a, a.slot);
    EXPECT_EQ(Names(list.All()), "cdb");
    list.Remove(&d, d.slot);
    EXPECT_EQ(Walked(list), "cb");
    EXPECT_EQ(Names(list.All()), "cb");
}

TEST(LiveListTest, AWalkSkipsWhoLeavesAndLeavesNewcomersForTheNext) {
    LiveList<Item> list;
    Item a{'a', {}}, b{'b', {}}, c{'c', {}}, n{'n', {}};
    for (Item* i : {&a, &b, &c}) list.Add(i, i->slot);
    std::string seen;
    list.Walk([&](Item* i) {
        seen += i->name;
        // b leaves before its turn and n joins at the end, so the walk sees only a and c.
        if (i == &a) {
            list.Remove(&b, b.slot);
            list.Add(&n, n.slot);
            list.Remove(&a, a.slot);  // itself, mid-walk
        }
    });
    EXPECT_EQ(seen, "ac");
    EXPECT_EQ(Names(list.All()), "cn");
}

TEST(LiveListTest, ACopyIsInNoList) {
    LiveList<Item> list;
    Item a{'a', {}};
    list.Add(&a, a.slot);
    // Copied while a is a member, so the source slot is one in use.
    Item copy = a;
    copy.name = 'x';
    list.Add(&copy, copy.slot);  // a copied slot must not pass for being in already
    EXPECT_EQ(Names(list.All()), "ax");
    list.Remove(&copy, copy.slot);
    EXPECT_EQ(Names(list.All()), "a");
}

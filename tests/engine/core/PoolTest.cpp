#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "engine/core/pool.h"

using eng::detail::BlockPool;

// Blocks are distinct, aligned as asked, laid one after another and reused once given back.
TEST(BlockPoolTest, HandsOutAlignedBlocksInOrderAndReusesThoseGivenBack) {
    struct alignas(32) Odd {
        char c[40];
    };
    BlockPool pool(sizeof(Odd), alignof(Odd));
    std::set<void*> seen;
    char* last = nullptr;
    size_t inOrder = 0;
    for (int i = 0; i < 200; ++i) {  // across several slabs
        auto* p = static_cast<char*>(pool.Take());
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(Odd), 0u);
        EXPECT_TRUE(seen.insert(p).second);
        if (last && p == last + sizeof(Odd)) ++inOrder;
        last = p;
    }
    EXPECT_GE(inOrder, 190u);  // only the step to a new slab breaks the run
    void* back = *seen.begin();
    pool.Give(back);
    EXPECT_EQ(pool.Take(), back);
}

// shared_ptr's count and weak handles work as with make_shared; the block goes back only once the
// last weak handle has gone.
TEST(BlockPoolTest, PooledSharedObjectsLiveAsLongAsTheirHandles) {
    struct Item {
        int* alive;
        explicit Item(int* a) : alive(a) { ++*alive; }
        ~Item() { --*alive; }
    };
    int alive = 0;
    std::weak_ptr<Item> weak;
    {
        auto a = eng::detail::MakePooled<Item>(&alive);
        weak = a;
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(weak.expired());
    weak.reset();
    auto b = eng::detail::MakePooled<Item>(&alive);
    EXPECT_EQ(alive, 1);
}

#pragma once
// Components of one class, made one after another, lie side by side in memory: a frame's pass
// over them (every Update, every collider) then reads memory in order instead of hopping about
// the heap. Blocks are handed out from slabs of one size per class and kept for reuse, never
// given back to the system. Only the game's thread makes and frees components.
//
// Under AddressSanitizer the pool stands aside, so that every block is the sanitizer's own and a
// use after free is still caught.
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace eng::detail {

class BlockPool {
public:
    BlockPool(size_t size, size_t align);
    ~BlockPool();  // every block goes with it
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    void* Take();
    void Give(void* p) { free_.push_back(p); }

private:
    size_t size_;
    size_t align_;
    size_t perSlab_ = 16;  // doubles with each slab, up to a bound
    char* next_ = nullptr;
    char* end_ = nullptr;
    std::vector<void*> free_;
    std::vector<char*> slabs_;
};

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPooled = false;
#else
inline constexpr bool kPooled = true;
#endif

// One pool per type: never destroyed, so blocks freed while the program exits stay valid.
template <class T>
BlockPool& PoolOf() {
    static BlockPool* pool = new BlockPool(sizeof(T), alignof(T));
    return *pool;
}

template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}
    T* allocate(size_t n) {
        if (kPooled && n == 1) return static_cast<T*>(PoolOf<T>().Take());
        return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t{alignof(T)}));
    }
    void deallocate(T* p, size_t n) {
        if (kPooled && n == 1) PoolOf<T>().Give(p);
        else ::operator delete(p, std::align_val_t{alignof(T)});
    }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const { return true; }
};

// make_shared, with the object and its counts in T's pool.
template <class T, class... Args>
std::shared_ptr<T> MakePooled(Args&&... args) {
    return std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace eng::detail

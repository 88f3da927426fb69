/*
 * Hands out blocks of one size, reusing the one given back last before carving from the current
 * slab, and allocates a new slab only when both are used up.
 */
#include "engine/core/pool.h"

#include <algorithm>

namespace eng::detail {

// Rounding the size up to a multiple of align keeps neighbouring blocks aligned: 20 bytes at 8
// become 24.
BlockPool::BlockPool(size_t size, size_t align)
    : size_((size + align - 1) / align * align), align_(std::max(align, alignof(std::max_align_t))) {}

BlockPool::~BlockPool() {
    for (char* slab : slabs_) ::operator delete(slab, std::align_val_t{align_});
}

void* BlockPool::Take() {
    if (!free_.empty()) {
        void* p = free_.back();
        free_.pop_back();
        return p;
    }
    if (next_ == end_) {
        next_ = static_cast<char*>(::operator new(perSlab_ * size_, std::align_val_t{align_}));
        slabs_.push_back(next_);
        end_ = next_ + perSlab_ * size_;
        perSlab_ = std::min<size_t>(perSlab_ * 2, 4096);
        // Room for every block the new slab holds, so giving one back never allocates.
        free_.reserve(free_.capacity() + static_cast<size_t>(end_ - next_) / size_);
    }
    void* p = next_;
    next_ += size_;
    return p;
}

}  // namespace eng::detail

#pragma once
// The live components of one kind, in the order they joined. One that leaves leaves a hole, so
// that leaving costs the same however long the list is (a scene of thousands going at once);
// the holes close when the list is next walked or read whole.
#include <cstddef>
#include <vector>

namespace eng {

// A component's place in its kind's list; a copy of the component is in no list yet.
class ListSlot {
public:
    ListSlot() = default;
    ListSlot(const ListSlot&) {}
    ListSlot& operator=(const ListSlot&) { return *this; }

private:
    template <class T>
    friend class LiveList;
    static constexpr size_t kNone = ~size_t{0};
    size_t i_ = kNone;
};

template <class T>
class LiveList {
public:
    void Add(T* t, ListSlot& s) {
        if (s.i_ != ListSlot::kNone) return;
        // Joining and leaving outside a walk must not grow the list without bound.
        if (walking_ == 0 && holes_ > 16 && holes_ * 2 > items_.size()) Compact();
        s.i_ = items_.size();
        items_.push_back(t);
        slots_.push_back(&s);
    }
    void Remove(T* t, ListSlot& s) {
        if (s.i_ < items_.size() && items_[s.i_] == t) {
            items_[s.i_] = nullptr;
            slots_[s.i_] = nullptr;
            ++holes_;
        }
        s.i_ = ListSlot::kNone;
    }
    // fn for each one listed when the walk starts, in order, unless it left meanwhile.
    template <class Fn>
    void Walk(Fn&& fn) {
        ++walking_;
        const size_t n = items_.size();
        for (size_t i = 0; i < n && i < items_.size(); ++i)
            if (T* t = items_[i]) fn(t);
        if (--walking_ == 0) Compact();
    }
    // Without holes; not to be called during a walk.
    const std::vector<T*>& All() {
        Compact();
        return items_;
    }

private:
    void Compact() {
        if (holes_ == 0) return;
        size_t n = 0;
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i]) {
                items_[n] = items_[i];
                slots_[n] = slots_[i];
                slots_[n]->i_ = n;
                ++n;
            }
        items_.resize(n);
        slots_.resize(n);
        holes_ = 0;
    }
    std::vector<T*> items_;
    std::vector<ListSlot*> slots_;
    size_t holes_ = 0;
    int walking_ = 0;
};

}  // namespace eng

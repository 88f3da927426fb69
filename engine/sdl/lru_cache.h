#pragma once
// A small bounded cache: least recently used entries go first once the entry count or the total
// cost passes its limit. The evict callback releases what an entry owns (textures, fonts).
#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace eng::sdl {

template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
public:
    using Evict = std::function<void(Value&)>;
    LruCache(size_t maxEntries, size_t maxCost, Evict evict = {})
        : maxEntries_(maxEntries), maxCost_(maxCost), evict_(std::move(evict)) {}
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;
    ~LruCache() { Clear(); }

    // The entry, now the most recent, or nullptr.
    Value* Find(const Key& k) {
        auto it = index_.find(k);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
    }
    // Adds (or replaces) an entry and trims the cache; the new entry itself is never dropped.
    Value& Put(const Key& k, Value v, size_t cost = 1) {
        if (auto it = index_.find(k); it != index_.end()) Drop(it->second);
        order_.push_front(Node{k, std::move(v), cost});
        index_[k] = order_.begin();
        cost_ += cost;
        while (order_.size() > 1 && (order_.size() > maxEntries_ || cost_ > maxCost_)) Drop(std::prev(order_.end()));
        return order_.front().value;
    }
    void Clear() {
        while (!order_.empty()) Drop(order_.begin());
    }
    size_t size() const { return order_.size(); }
    size_t cost() const { return cost_; }

private:
    struct Node {
        Key key;
        Value value;
        size_t cost;
    };
    using It = typename std::list<Node>::iterator;
    void Drop(It it) {
        if (evict_) evict_(it->value);
        cost_ -= it->cost;
        index_.erase(it->key);
        order_.erase(it);
    }
    size_t maxEntries_, maxCost_;
    Evict evict_;
    size_t cost_ = 0;
    std::list<Node> order_;
    std::unordered_map<Key, It, Hash> index_;
};

}  // namespace eng::sdl

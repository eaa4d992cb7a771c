#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace game::data {

/// A small table that keeps its entries in the order in which they were added, as the save file does.
template <class Key, class T>
class OrderedTable {
public:
    using Entry = std::pair<Key, T>;

    /// Null when there is no such entry.
    const T* Find(const Key& key) const {
        const auto found = std::ranges::find(_entries, key, &Entry::first);
        return found == _entries.end() ? nullptr : &found->second;
    }
    T* Find(const Key& key) { return const_cast<T*>(std::as_const(*this).Find(key)); }

    T ValueOr(const Key& key, T fallback = T()) const {
        const T* found = Find(key);
        return found ? *found : fallback;
    }

    /// Adds the entry when it is missing, which may move the others.
    T& operator[](const Key& key) {
        T* found = Find(key);
        return found ? *found : _entries.emplace_back(key, T()).second;
    }

    void Remove(const Key& key) {
        std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; });
    }

    void Reserve(size_t count) { _entries.reserve(count); }

    size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedTable&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace game::data

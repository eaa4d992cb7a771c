#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/core/random.h"
#include "game/data/ordered_table.h"

namespace game {

/// Draws items, each as often as its weight says.
template <class T>
class WeightedRandom {
public:
    explicit WeightedRandom(int capacity = 0) {
        if (capacity < 0) throw std::out_of_range("capacity is negative");
        _items.Reserve(capacity);
    }

    /// Adds to the item's weight. A weight below 1 is ignored.
    void Add(const T& item, int weight) {
        if (weight < 1) return;
        if (int64_t{_totalWeight} + weight >= INT32_MAX)
            throw std::overflow_error("the weights add up to too much");
        _items[item] += weight;
        _totalWeight += weight;
    }

    void Remove(const T& item) {
        _totalWeight -= _items.ValueOr(item);
        _items.Remove(item);
    }

    void Clear() { *this = WeightedRandom(); }

    /// Raises std::logic_error when there is nothing to draw.
    const T& Next() const {
        int left = _totalWeight > 0 ? engine::Random::Shared().Range(1, _totalWeight + 1) : 0;
        for (const auto& [item, weight] : _items) {
            if ((left -= weight) <= 0) return item;
        }
        throw std::logic_error("Item is empty");
    }

private:
    data::OrderedTable<T, int> _items;
    int _totalWeight = 0;
};

}  // namespace game

#pragma once

#include <algorithm>
#include <numeric>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace zelkan::util {

/// Random choices from a list, by the shared generator. To choose from an empty list is an
/// `invalid_argument`.
class RandomUtil {
public:
    /// One element.
    template <std::ranges::random_access_range List>
    static std::ranges::range_value_t<List> Select(const List& array) {
        return array[engine::Random::Shared().Range(0, CountOf(array, "array"))];
    }

    /// So many different elements, in the list's order. Raises `out_of_range` when it has not that many.
    template <std::ranges::random_access_range List>
    static auto Select(const List& array, int numRequired) {
        int left = CountOf(array, "array");
        if (numRequired < 0 || numRequired > left) throw std::out_of_range("numRequired is out of range");

        std::vector<std::ranges::range_value_t<List>> chosen;
        for (int wanted = numRequired; wanted > 0; --left) {
            if (engine::Random::Shared().Value() > static_cast<float>(wanted) / left) continue;
            chosen.push_back(array[left - 1]);
            --wanted;
        }
        std::ranges::reverse(chosen);
        return chosen;
    }

    /// An index, each as likely as its weight is large.
    template <std::ranges::random_access_range List>
    static int SelectWeighted(const List& weights) {
        const int last = CountOf(weights, "weights") - 1;
        const float sum = std::accumulate(std::begin(weights), std::end(weights), 0.0f);
        float rest = engine::Random::Shared().Range(0.0f, sum);
        for (int i = 0; i < last; ++i) {
            if (rest < weights[i]) return i;
            rest -= weights[i];
        }
        return last;
    }

    /// Swaps each element with any other. Not every order is quite as likely as the next.
    template <std::ranges::random_access_range List>
    static void Shuffle(List& array) {
        const int count = static_cast<int>(std::size(array));
        for (int i = 0; i < count; ++i)
            std::ranges::swap(array[i], array[engine::Random::Shared().Range(0, count)]);
    }

private:
    template <class List>
    static int CountOf(const List& list, const char* name) {
        if (std::empty(list)) throw std::invalid_argument(std::string(name) + " is null or empty");
        return static_cast<int>(std::size(list));
    }
};

}  // namespace zelkan::util

#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;

/// Colliders sorted into slices of the world along z, so that a query costs the same on a track of any
/// length.
class TrackIndex {
public:
    /// The slices that a volume reaches into.
    struct Span {
        explicit Span(const Bounds& bounds);

        bool IsHuge() const;
        bool operator==(const Span&) const = default;

        int first, last;
    };

    void Add(Collider& collider, Span span);
    /// `span` is the one that it was added with.
    void Remove(Collider& collider, Span span);
    /// Makes the slices in and around `span`, so that a collider that later moves or grows from there
    /// allocates nothing.
    void MakeRoom(Span span);

    /// Visits each collider that may reach into `span`, once.
    template <class Visit>
    void ForEachNear(Span span, Visit visit) const {
        for (const Entry& entry : _huge) visit(*entry.collider);
        const auto visitSlice = [&](int index, const std::vector<Entry>& slice) {
            // One that lies in several slices counts in the first of them that the query shares.
            for (const Entry& entry : slice) {
                if (index == std::max(entry.first, span.first)) visit(*entry.collider);
            }
        };
        if (span.IsHuge()) {
            for (const auto& [index, slice] : _slices) visitSlice(index, slice);
            return;
        }
        for (int index = span.first; index <= span.last; ++index) {
            if (const auto slice = _slices.find(index); slice != _slices.end())
                visitSlice(index, slice->second);
        }
    }

private:
    struct Entry {
        Collider* collider;
        int first;
    };

    using Slices = std::unordered_map<int, std::vector<Entry>>;

    std::vector<Entry>& Slice(int index);

    Slices _slices;
    /// Emptied slices, so that moving along allocates nothing; it has room for every slice.
    std::vector<Slices::node_type> _spares;
    std::vector<Entry> _huge;  ///< Too long to be worth slicing.
};

}  // namespace engine

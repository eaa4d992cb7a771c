#pragma once

#include <algorithm>
#include <vector>

namespace game::gameplay {

/// Visits the few things near a point that travels along the track, at a cost that does not depend on the
/// track's length. Its owner keeps the items alive.
template <class Item>
class TrackCursor {
public:
    /// Starts again from the beginning with `items`, which stand where `zOf` says.
    template <class Items, class ZOf>
    void Reset(const Items& items, ZOf zOf) {
        _ahead.clear();
        _near.clear();
        for (Item* item : items) _ahead.push_back({zOf(*item), item});
        std::ranges::stable_sort(_ahead, {}, &Entry::z);
        _near.reserve(_ahead.size());
        _next = 0;
    }

    /// Calls `visit` for every item up to `horizon`, and forgets those for which it answers false.
    template <class Visit>
    void Advance(float horizon, Visit visit) {
        for (; _next < _ahead.size() && _ahead[_next].z <= horizon; ++_next)
            _near.push_back(_ahead[_next].item);
        std::erase_if(_near, [&](Item* item) { return !visit(*item); });
    }

private:
    struct Entry {
        float z;
        Item* item;
    };

    std::vector<Entry> _ahead;
    std::vector<Item*> _near;
    size_t _next = 0;
};

}  // namespace game::gameplay

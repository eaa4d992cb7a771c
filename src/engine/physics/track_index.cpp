/*
 * Files colliders by the 4-unit slices of z they cross, so that an ordinary query looks only at
 * the slices of its own span. Bounds become a range of slice numbers, which adding and removing
 * walk alike, while a very long span goes to one separate list. Nodes of emptied slices are kept
 * and reused.
 */
#include "engine/physics/track_index.h"

#include <cmath>

namespace engine {

namespace {

constexpr float SLICE_DEPTH = 4;
constexpr int MOST_SLICES = 256;
constexpr size_t USUAL_MOST_IN_SLICE = 16;
/// How far around a collider that comes in its room is made: 64 units each way.
constexpr int SLICES_AROUND = 16;

// Floors before the cast, which alone would put -0.5 in slice 0 along with 0.5 instead of in slice
// -1.
int SliceAt(float z) {
    constexpr float LIMIT = 1e8f;  // Keeps a wild position, or one that is no number, within an int.
    return static_cast<int>(std::fmax(-LIMIT, std::fmin(std::floor(z / SLICE_DEPTH), LIMIT)));
}

}  // namespace

TrackIndex::Span::Span(const Bounds& bounds)
    : first(SliceAt(bounds.Min().z)), last(SliceAt(bounds.Max().z)) {}

bool TrackIndex::Span::IsHuge() const {
    return last - first >= MOST_SLICES;
}

void TrackIndex::Add(Collider& collider, Span span) {
    if (span.IsHuge()) return _huge.push_back({&collider, span.first});
    for (int index = span.first; index <= span.last; ++index) Slice(index).push_back({&collider, span.first});
}

void TrackIndex::Remove(Collider& collider, Span span) {
    const auto isIt = [&](const Entry& entry) { return entry.collider == &collider; };
    if (span.IsHuge()) {
        std::erase_if(_huge, isIt);
        return;
    }
    for (int index = span.first; index <= span.last; ++index) {
        // The collider's own entry has kept this slice from being emptied since `Add`, so with the
        // same span the lookup finds it.
        const auto slice = _slices.find(index);
        std::erase_if(slice->second, isIt);
        if (slice->second.empty()) _spares.push_back(_slices.extract(slice));
    }
}

void TrackIndex::MakeRoom(Span span) {
    if (span.IsHuge()) return;
    for (int index = span.first - SLICES_AROUND; index <= span.last + SLICES_AROUND; ++index) Slice(index);
}

std::vector<TrackIndex::Entry>& TrackIndex::Slice(int index) {
    if (const auto slice = _slices.find(index); slice != _slices.end()) return slice->second;
    if (_spares.empty()) {
        std::vector<Entry>& slice = _slices[index];
        slice.reserve(USUAL_MOST_IN_SLICE);
        // Nodes are created only here, when no spare is left, so the map now holds them all and
        // `Remove` can push each one without growing this vector.
        _spares.reserve(_slices.size());
        return slice;
    }
    _spares.back().key() = index;
    std::vector<Entry>& slice = _slices.insert(std::move(_spares.back())).position->second;
    _spares.pop_back();
    return slice;
}

}  // namespace engine

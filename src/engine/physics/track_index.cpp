#include "engine/physics/track_index.h"

#include <cmath>

namespace engine {

namespace {

constexpr float SLICE_DEPTH = 4;
constexpr int MOST_SLICES = 256;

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
    for (int index = span.first; index <= span.last; ++index)
        _slices[index].push_back({&collider, span.first});
}

void TrackIndex::Remove(Collider& collider, Span span) {
    const auto isIt = [&](const Entry& entry) { return entry.collider == &collider; };
    if (span.IsHuge()) {
        std::erase_if(_huge, isIt);
        return;
    }
    for (int index = span.first; index <= span.last; ++index) {
        const auto slice = _slices.find(index);
        std::erase_if(slice->second, isIt);
        if (slice->second.empty()) _slices.erase(slice);
    }
}

}  // namespace engine

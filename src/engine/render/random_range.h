#pragma once

#include "engine/core/fields.h"
#include "engine/core/random.h"

namespace engine {

/// A number that each user draws for itself. In content: `[min, max]`, or one number.
struct RandomRange {
    RandomRange(float value = 0) : min(value), max(value) {}
    RandomRange(float min, float max) : min(min), max(max) {}

    float Pick(Random& random) const { return random.Range(min, max); }

    float min, max;
};

template <>
struct Codec<RandomRange> {
    static void Load(RandomRange& field, const Value& value, LoadContext& context) {
        const Vec2 ends = LoadField<Vec2>(value, context);
        field = {ends.x, ends.y};
    }
};

}  // namespace engine

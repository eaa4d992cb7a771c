#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The opacity of each pixel of one glyph.
struct GlyphBitmap {
    Vec2Int size;
    Vec2Int topLeft;                ///< From the pen's place on the baseline, with y up.
    std::vector<uint8_t> coverage;  ///< Row by row from the top.

    /// The glyph grown by `radius` pixels in every direction, with round corners.
    GlyphBitmap Dilated(float radius) const;
};

}  // namespace engine

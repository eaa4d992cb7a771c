#pragma once

#include "engine/ui/vertex_helper.h"

namespace engine {

/// A rectangle with round corners whose edge fades out, which is what anti-aliases it.
struct RoundedRect {
    Rect rect;
    float radius = 0;    ///< Half the shorter side or more makes a pill or a circle.
    float stroke = 0;    ///< Above 0, only a line of this width inside the edge.
    float softness = 0;  ///< The width of the fade; it is never less than a pixel.

    /// The texture is stretched over the whole rectangle.
    void AddTo(VertexHelper& mesh, Color color, float pixelsPerUnit) const;
};

}  // namespace engine

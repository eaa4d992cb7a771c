#pragma once

#include <memory>

#include "engine/ui/vertex_helper.h"

namespace engine {

class Texture;

/// A rectangle with round corners whose edge fades out, which is what anti-aliases it.
struct RoundedRect {
    Rect rect;
    float radius = 0;    ///< Half the shorter side or more makes a pill or a circle.
    float stroke = 0;    ///< Above 0, only a line of this width inside the edge.
    float softness = 0;  ///< The width of the fade; it is never less than a pixel.

    /// The texture is stretched over the whole rectangle.
    void AddTo(VertexHelper& mesh, Color color, float pixelsPerUnit) const;
    /// Adds a soft edge as nine slices of a picture of it at this scale, and gives the picture to draw
    /// them with: so a fade of many rings takes a few large triangles. Adds nothing and gives null for an
    /// edge that is not soft, or a rectangle too small to cut, which `AddTo` draws. A picture is shared
    /// by all the rectangles whose edges match at their scale.
    std::shared_ptr<Texture> AddSlicesTo(VertexHelper& mesh, Color color, float pixelsPerUnit) const;
};

}  // namespace engine

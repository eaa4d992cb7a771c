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
    /// The same as nine slices of a picture of the edge at this scale, and gives the texture to draw them
    /// with: so the many triangles of the rings become a few large ones. The picture is on a page of the
    /// glyph atlas, which the edges that match at their scale share, and text too. Adds nothing and gives
    /// null for a rectangle too small to cut, which `AddTo` draws.
    std::shared_ptr<const Texture> AddSlicesTo(VertexHelper& mesh, Color color, float pixelsPerUnit) const;
};

}  // namespace engine

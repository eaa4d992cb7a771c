#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class DrawList;

/// Lines in the world for a developer to look at. They show for `seconds`, or with 0 until the next step.
class DebugDraw {
public:
    static void Line(Vec3 from, Vec3 to, Color color = WHITE, float seconds = 0);
    static void Ray(Vec3 from, Vec3 direction, Color color = WHITE, float seconds = 0) {
        Line(from, from + direction, color, seconds);
    }
    static void WireBox(const Bounds& box, Color color = WHITE, float seconds = 0);

    /// Adds the lines that still show to a camera's list.
    static void Submit(DrawList& list);
};

}  // namespace engine

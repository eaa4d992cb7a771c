/*
 * Stacks level quads from y 0 up to the view's height, each starting at the height and colour
 * where the last one ended, which needs keys that rise in degrees.
 */
#include "engine/render/sky.h"

namespace engine {

void PaintSky(OverlayList& list, const Gradient& sky, const View& view) {
    const float pitch = glm::degrees(std::asin(glm::clamp(view.forward.y, -1.0f, 1.0f)));
    const float zoom = view.projection[1][1];
    // Half the vertical field of view, in degrees: 45 for a zoom of 1.
    const float reach = glm::degrees(std::atan(1 / zoom));

    float lastY = 0;
    Color lastColor = sky.Evaluate(pitch - reach).WithAlpha(1);
    const auto bandUpTo = [&](float y, Color color) {
        color.a = 1;
        const OverlayVertex corners[] = {{{0, lastY}, {}, lastColor},
                                         {{0, y}, {}, color},
                                         {{view.size.x, y}, {}, color},
                                         {{view.size.x, lastY}, {}, lastColor}};
        list.AddQuads({}, corners);
        lastY = y;
        lastColor = color;
    };
    for (const auto& [degrees, color] : sky.Keys()) {
        // A key at the view's own pitch lands at half its height.
        if (std::abs(degrees - pitch) < reach)
            bandUpTo((std::tan(glm::radians(degrees - pitch)) * zoom + 1) * view.size.y / 2, color);
    }
    bandUpTo(view.size.y, sky.Evaluate(pitch + reach));
}

}  // namespace engine

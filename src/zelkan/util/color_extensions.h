#pragma once

#include "engine/core/color.h"

namespace zelkan::util {

/// Copies of a colour with one channel replaced.
struct ColorExtensions {
    static constexpr engine::Color NewR(engine::Color color, float r) {
        return {r, color.g, color.b, color.a};
    }
    static constexpr engine::Color NewG(engine::Color color, float g) {
        return {color.r, g, color.b, color.a};
    }
    static constexpr engine::Color NewB(engine::Color color, float b) {
        return {color.r, color.g, b, color.a};
    }
    static constexpr engine::Color NewA(engine::Color color, float a) { return color.WithAlpha(a); }
};

using ColorExtension = ColorExtensions;

}  // namespace zelkan::util

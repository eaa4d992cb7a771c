#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// Four bytes of colour. Whether its alpha is straight or premultiplied is up to whoever holds it.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Channels outside 0 to 1 are clamped.
    static Pixel From(Color color);

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, with straight alpha.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(Vec2Int size, Pixel fill = {}) : size(size), pixels(size_t(size.x) * size.y, fill) {}

    /// Raises DataError for bytes that are no whole PNG picture, or an absurdly large one.
    static Bitmap FromPng(std::string_view bytes);
    /// The same into a picture of the PNG's size, made beforehand, maybe on another thread.
    static void FromPng(std::string_view bytes, Bitmap& picture);
    /// The same into pixels of the PNG's size, `size.x` to a row.
    static void FromPng(std::string_view bytes, Vec2Int size, std::span<Pixel> pixels);
    /// The size of a PNG picture, found without decoding it. Raises DataError for bytes that are no whole PNG
    /// file, or an absurdly large one.
    static Vec2Int PngSize(std::string_view bytes);
    std::string ToPng() const;

    /// Counted from the top left.
    Pixel& At(int x, int y) { return pixels[size_t(y) * size.x + x]; }
    Pixel At(int x, int y) const { return pixels[size_t(y) * size.x + x]; }

    Vec2Int size;
    std::vector<Pixel> pixels;  ///< Row by row from the top.
};

}  // namespace engine

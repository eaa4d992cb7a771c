#include "engine/ui/glyph_bitmap.h"

namespace engine {

namespace {

constexpr int SOLID = 255;

/// A pixel of a disc, and by how much it lies inside the rim, with SOLID to a pixel.
struct DiscPixel {
    int offset;
    int depth;
};

std::vector<DiscPixel> Disc(float radius, int reach, int rowLength) {
    std::vector<DiscPixel> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const int depth = static_cast<int>((radius - std::hypot(x, y)) * SOLID);
            if (depth > -SOLID) disc.push_back({y * rowLength + x, depth});
        }
    }
    return disc;
}

bool IsSolid(const GlyphBitmap& glyph, int x, int y) {
    return x >= 0 && y >= 0 && x < glyph.size.x && y < glyph.size.y &&
           glyph.coverage[y * glyph.size.x + x] == SOLID;
}

}  // namespace

GlyphBitmap GlyphBitmap::Dilated(float radius) const {
    if (coverage.empty()) return {};
    const int reach = static_cast<int>(std::ceil(radius));
    GlyphBitmap grown{size + 2 * reach, topLeft + Vec2Int(-reach, reach)};
    grown.coverage.resize(grown.size.x * grown.size.y);
    const auto disc = Disc(radius, reach, grown.size.x);

    // A disc is stamped on each pixel of the edge. That pixel's coverage says how far the true edge reaches
    // into it, and widens the disc by as much, which keeps the result anti-aliased.
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const int own = coverage[y * size.x + x];
            if (own == 0) continue;
            uint8_t* center = &grown.coverage[(y + reach) * grown.size.x + x + reach];
            if (IsSolid(*this, x - 1, y) && IsSolid(*this, x + 1, y) && IsSolid(*this, x, y - 1) &&
                IsSolid(*this, x, y + 1)) {
                *center = SOLID;
                continue;
            }
            for (const DiscPixel& pixel : disc) {
                const int value = std::min(pixel.depth + own, SOLID);
                if (value > center[pixel.offset]) center[pixel.offset] = static_cast<uint8_t>(value);
            }
        }
    }
    return grown;
}

}  // namespace engine

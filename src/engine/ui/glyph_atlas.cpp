#include "engine/ui/glyph_atlas.h"

#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr int PAGE_SIZE = 1024;
constexpr int SHELF_STEP = 8;
/// Clear pixels round each glyph, which belong to its quad so that its edge is smooth when it is scaled.
constexpr int MARGIN = 1;
/// Sizes and places are told apart to a quarter of a pixel.
constexpr float STEPS_PER_PIXEL = 4;

int ToSteps(float pixels) {
    return static_cast<int>(std::lround(pixels * STEPS_PER_PIXEL));
}

}  // namespace

GlyphAtlas& GlyphAtlas::Get() {
    return World::Get<GlyphAtlas>();
}

GlyphAtlas::Entry GlyphAtlas::Find(const Request& request) {
    const int size = ToSteps(request.size), outline = ToSteps(request.outline),
              shift = ToSteps(request.shift);
    const std::tuple key{request.font.Id(), request.character, size, outline, shift};
    if (const auto found = _entries.find(key); found != _entries.end()) return found->second;

    GlyphBitmap glyph =
        request.font.Rasterize(request.character, size / STEPS_PER_PIXEL, shift / STEPS_PER_PIXEL);
    if (outline > 0) glyph = glyph.Dilated(outline / STEPS_PER_PIXEL);
    const Entry entry = Add(glyph);
    return _entries[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& glyph) {
    const Vec2Int size = glyph.size + 2 * MARGIN;
    if (glyph.coverage.empty() || std::max(size.x, size.y) > PAGE_SIZE) return {};
    auto place = _page ? Allocate(size) : std::nullopt;
    if (!place) {
        _entries.clear();
        _shelves.clear();
        _page = Texture::Coverage(Vec2Int(PAGE_SIZE));
        place = Allocate(size);
    }
    _page->WriteCoverage(*place + MARGIN, glyph.size, glyph.coverage);
    const Vec2Int bottomLeft = glyph.topLeft + Vec2Int(-MARGIN, MARGIN - size.y);
    return {_page, Rect::FromCorners(bottomLeft, bottomLeft + size),
            Rect::FromCorners(Vec2(*place) / Vec2(PAGE_SIZE), Vec2(*place + size) / Vec2(PAGE_SIZE))};
}

std::optional<Vec2Int> GlyphAtlas::Allocate(Vec2Int size) {
    const int height = (size.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : _shelves) {
        if (shelf.height == height && shelf.used + size.x <= PAGE_SIZE)
            return Vec2Int(std::exchange(shelf.used, shelf.used + size.x), shelf.top);
    }
    const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    if (top + height > PAGE_SIZE) return std::nullopt;
    _shelves.push_back({top, height, size.x});
    return Vec2Int(0, top);
}

}  // namespace engine

#include "engine/ui/glyph_atlas.h"

#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr int PAGE_SIZE = 1024;
constexpr int SHELF_STEP = 8;
/// Clear pixels round each picture, so that sampling its edge takes nothing of its neighbours.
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

GlyphAtlas::Entry GlyphAtlas::FindPicture(const std::string& name, Vec2Int size,
                                          const std::function<std::vector<uint8_t>()>& draw) {
    if (const auto found = _pictures.find(name); found != _pictures.end()) return found->second;
    const auto place = Allocate(size, MARGIN);
    if (!place) return {};
    _page->WriteCoverage(*place, size, draw());
    const Entry entry{
        _page, Rect::FromCorners(Vec2(), Vec2(size)),
        Rect::FromCorners(Vec2(*place) / Vec2(PAGE_SIZE), Vec2(*place + size) / Vec2(PAGE_SIZE))};
    return _pictures[name] = entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& glyph) {
    if (glyph.coverage.empty()) return {};
    const auto place = Allocate(glyph.size, MARGIN);
    if (!place) return {};
    _page->WriteCoverage(*place, glyph.size, glyph.coverage);
    // The quad takes in the clear margin, so that the glyph's edge is smooth when it is scaled.
    const Vec2Int size = glyph.size + 2 * MARGIN;
    const Vec2Int bottomLeft = glyph.topLeft + Vec2Int(-MARGIN, MARGIN - size.y);
    return {_page, Rect::FromCorners(bottomLeft, bottomLeft + size),
            Rect::FromCorners(Vec2(*place - MARGIN) / Vec2(PAGE_SIZE),
                              Vec2(*place - MARGIN + size) / Vec2(PAGE_SIZE))};
}

std::optional<Vec2Int> GlyphAtlas::Allocate(Vec2Int size, int margin) {
    const Vec2Int withMargin = size + 2 * margin;
    if (std::max(withMargin.x, withMargin.y) > PAGE_SIZE) return std::nullopt;
    auto place = _page ? AllocateOnPage(withMargin) : std::nullopt;
    if (!place) {
        _entries.clear();
        _pictures.clear();
        _shelves.clear();
        _page = Texture::Coverage(Vec2Int(PAGE_SIZE));
        place = AllocateOnPage(withMargin);
    }
    return *place + margin;
}

std::optional<Vec2Int> GlyphAtlas::AllocateOnPage(Vec2Int size) {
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

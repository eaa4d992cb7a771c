/*
 * Caches glyphs and named pictures in one current page, which is filled from the top down under a
 * skyline. Find and FindPicture look in their maps first; on a miss they get room from Allocate,
 * write the coverage and store the entry. When a page has no room, both maps, the skyline and the
 * page are replaced together, since the entries describe places on the old one. Entries given out
 * earlier keep that page alive through their shared pointer.
 */
#include "engine/ui/glyph_atlas.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr int PAGE_SIZE = 1024;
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

    // Drawn from the rounded values rather than the requested ones, so the picture depends on its
    // key alone and not on which request came first.
    GlyphBitmap glyph =
        request.font.Rasterize(request.character, size / STEPS_PER_PIXEL, shift / STEPS_PER_PIXEL);
    if (outline > 0) glyph = glyph.Dilated(outline / STEPS_PER_PIXEL);
    // Add may empty `_entries` when it starts a new page, so the entry is stored only afterwards.
    // Glyphs without a picture are stored too, with a null page, and are not rasterized again.
    const Entry entry = Add(glyph);
    return _entries[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::FindPicture(const std::string& name, Vec2Int size,
                                          const std::function<std::vector<uint8_t>()>& draw) {
    if (const auto found = _pictures.find(name); found != _pictures.end()) return found->second;
    const auto place = Allocate(size, MARGIN);
    if (!place) return {};
    // `draw` is called only once there is room, so a picture that is too large never runs it. It
    // must return size.x * size.y values.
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
    // A 10 by 12 glyph with its top left at (1, 11) becomes a quad of 12 by 14 from (0, -2) to
    // (12, 12), one pixel more on each side.
    const Vec2Int bottomLeft = glyph.topLeft + Vec2Int(-MARGIN, MARGIN - size.y);
    return {_page, Rect::FromCorners(bottomLeft, bottomLeft + size),
            Rect::FromCorners(Vec2(*place - MARGIN) / Vec2(PAGE_SIZE),
                              Vec2(*place - MARGIN + size) / Vec2(PAGE_SIZE))};
}

std::optional<Vec2Int> GlyphAtlas::Allocate(Vec2Int size, int margin) {
    const Vec2Int withMargin = size + 2 * margin;
    // Checked before anything is cleared, so an oversized picture does not cost the page its
    // contents. It also ensures that the second try, on an empty page, finds room, which the
    // dereference at the end relies on.
    if (std::max(withMargin.x, withMargin.y) > PAGE_SIZE) return std::nullopt;
    auto place = _page ? AllocateOnPage(withMargin) : std::nullopt;
    if (!place) {
        _entries.clear();
        _pictures.clear();
        _skyline = {{.x = 0, .width = PAGE_SIZE, .bottom = 0}};
        _page = Texture::Coverage(Vec2Int(PAGE_SIZE));
        place = AllocateOnPage(withMargin);
    }
    return *place + margin;
}

std::optional<Vec2Int> GlyphAtlas::AllocateOnPage(Vec2Int size) {
    // The highest place, and of those the leftmost, that starts where a stretch of the skyline does.
    std::optional<Vec2Int> best;
    // A picture hangs below the lowest bottom of the stretches it spans. With columns 0 to 99
    // taken down to 20 and the rest free, one of 50 by 10 would start at 20 on the left but at 0
    // from column 100, so it goes there. The strict comparison leaves ties to the leftmost.
    for (auto first = _skyline.begin(); first != _skyline.end() && first->x + size.x <= PAGE_SIZE; ++first) {
        int top = 0;
        for (auto under = first; under != _skyline.end() && under->x < first->x + size.x; ++under)
            top = std::max(top, under->bottom);
        if (top + size.y <= PAGE_SIZE && (!best || top < best->y)) best = Vec2Int(first->x, top);
    }
    if (best) Occupy(*best, size);
    return best;
}

void GlyphAtlas::Occupy(Vec2Int place, Vec2Int size) {
    const int end = place.x + size.x;
    const auto first = std::ranges::find(_skyline, place.x, &Stretch::x);
    auto last = first;
    while (last != _skyline.end() && last->x + last->width <= end) ++last;
    if (last != _skyline.end() && last->x < end) {  // It keeps what sticks out on the right.
        // The width is cut first, because it needs the old x. In the example above, the free
        // stretch goes from x 100 and width 924 to x 150 and width 874.
        last->width -= end - last->x;
        last->x = end;
    }
    auto placed = _skyline.insert(_skyline.erase(first, last), Stretch{place.x, size.x, place.y + size.y});
    const auto joins = [](const Stretch& left, const Stretch& right) { return left.bottom == right.bottom; };
    // The right neighbour is joined first: erasing it leaves `placed` valid, while joining to the
    // left erases `placed` itself.
    if (const auto next = placed + 1; next != _skyline.end() && joins(*placed, *next)) {
        placed->width += next->width;
        _skyline.erase(next);
    }
    if (placed != _skyline.begin() && joins(*(placed - 1), *placed)) {
        (placed - 1)->width += placed->width;
        _skyline.erase(placed);
    }
}

}  // namespace engine

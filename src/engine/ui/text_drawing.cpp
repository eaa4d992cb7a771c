#include "engine/ui/glyph_atlas.h"
#include "engine/ui/painter.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

/// Larger letters are magnified from glyphs of this many pixels.
constexpr float MAX_GLYPH_SIZE = 320;
/// Above this many pixels, nobody sees a letter that is half a pixel out of place.
constexpr float MAX_SUBPIXEL_SIZE = 36;
/// An object may grow by this much, as in a bounce, before its text gets larger glyphs.
constexpr float ZOOM_TOLERANCE = 0.3f;
constexpr float MAX_ZOOM = 4;

}  // namespace

void Text::Draw(Painter& painter) {
    if (_text.empty() || GetColor().a <= 0) return;
    const TextLayout& layout = Layout();
    const Rect rect = GetRectTransform().GetRect();
    const Vec2 overhang = glm::max(layout.Size() - rect.Size(), 0.0f) + glm::abs(_shadow) + _outline;
    if (!(layout.FontSize() > 0) || !painter.Shows(Grown(rect, overhang))) return;

    const Vec2 xAxis(Owner().LocalToWorld()[0]);
    // While it grows or shrinks, as in a bounce, a text keeps the zoom of its glyphs, and takes glyphs of its
    // new size once it holds still: each size on the way would take glyphs of its own. A text that is first
    // drawn magnified may be popping back to its size, so it starts with glyphs of that size, and takes
    // larger ones in the next frame if it holds still.
    const float magnification = glm::length(xAxis) / painter.PixelsPerUnit();
    const bool holdsStill = Approximately(std::exchange(_drawnMagnification, magnification), magnification);
    if (holdsStill)
        _zoom = std::clamp(std::ceil(magnification - ZOOM_TOLERANCE), 1.0f, MAX_ZOOM);
    else if (_zoom == 0)
        _zoom = 1;
    const float scale = std::min(painter.PixelsPerUnit() * _zoom, MAX_GLYPH_SIZE / layout.FontSize());
    if (std::exchange(_rasterScale, scale) != scale || !_batches) BuildBatches();

    // Glyphs are sharpest when their pixels are the screen's. While it is scaled or turned, smooth motion
    // wins.
    const bool isPixelForPixel = Approximately(xAxis.x, scale);
    for (const Batch& batch : *_batches)
        painter.DrawMesh(batch.mesh, {.texture = batch.texture.get(), .snapsToPixels = isPixelForPixel});
}

void Text::BuildBatches() {
    _batches.emplace();
    if (_shadow != Vec2()) AddGlyphs({_outline, _shadow, _shadowColor});
    if (_outline > 0) AddGlyphs({_outline, {}, _outlineColor});
    const size_t firstOfLetters = _batches->size();
    AddGlyphs({});
    for (Batch& batch : std::span(*_batches).subspan(firstOfLetters)) ApplyEffects(batch.mesh);
    AddSprites();
}

void Text::AddGlyphs(const Layer& layer) {
    const float size = _layout->FontSize() * _rasterScale;
    const Vec2 offset = glm::round(layer.offset * _rasterScale);
    Batch* batch = nullptr;
    for (const TextLayout::Line& line : _layout->Lines()) {
        for (const TextLayout::Glyph& glyph : line) {
            if (glyph.piece.sprite) continue;
            const Vec2 exact = glyph.origin * _rasterScale + offset;
            const bool isSubpixel = size <= MAX_SUBPIXEL_SIZE;
            const Vec2 pen(isSubpixel ? std::floor(exact.x) : std::round(exact.x), std::round(exact.y));
            const auto entry =
                GlyphAtlas::Get().Find({GetFont(), glyph.piece.character, size, layer.outline * _rasterScale,
                                        isSubpixel ? exact.x - pen.x : 0});
            if (!entry.page) continue;
            if (!batch || batch->texture != entry.page) batch = &_batches->emplace_back(Batch{entry.page});

            Color color = layer.color.value_or(glyph.piece.color.value_or(GetColor().WithAlpha(1)));
            color.a *= GetColor().a;
            const Rect box = Rect::FromCorners((pen + entry.box.Min()) / _rasterScale,
                                               (pen + entry.box.Max()) / _rasterScale);
            batch->mesh.AddQuad(box, entry.uv, color);
        }
    }
}

void Text::AddSprites() {
    for (const TextLayout::Line& line : _layout->Lines()) {
        for (const TextLayout::Glyph& glyph : line) {
            if (!glyph.piece.sprite) continue;
            _batches->emplace_back(Batch{glyph.piece.sprite})
                .mesh.AddQuad(_layout->SpriteRect(glyph), {0, 0, 1, 1}, WHITE.WithAlpha(GetColor().a));
        }
    }
}

}  // namespace engine

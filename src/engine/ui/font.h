#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/ui/glyph_bitmap.h"

namespace engine {

/// A typeface from a ".ttf" file. Its measures are in font sizes. A character that it lacks is shown as the
/// face's own mark for that.
class Font : public Asset {
public:
    /// A face without glyphs, which takes up room and draws nothing.
    Font();
    ~Font() override;

    /// Raises DataError.
    static std::shared_ptr<Font> Decode(std::string bytes);
    /// "Font/Bold"; without that asset, a warning and a face without glyphs.
    static const std::shared_ptr<Font>& Default();

    /// Never the same for two fonts.
    uint64_t Id() const { return _id; }

    /// From the top of a line to its baseline.
    float Ascent() const { return _ascent; }
    float LineHeight() const { return _lineHeight; }
    float Advance(char32_t character) const;

    /// At `size` pixels, moved right by a fraction of a pixel.
    GlyphBitmap Rasterize(char32_t character, float size, float shift) const;

private:
    struct Face;

    uint64_t _id;
    std::unique_ptr<Face> _face;
    float _ascent = 1;
    float _lineHeight = 1.25f;
};

}  // namespace engine

/*
 * Decodes scalable typefaces with FreeType and gives out their measures and glyph pictures. Decode
 * fills a Face, which owns the file's bytes and the FreeType objects that read them; Advance and
 * Rasterize then load single characters through it. A font without a Face is a valid blank one: it
 * has advances but no pictures.
 */
#include "engine/ui/font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <atomic>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

REGISTER_ASSET_FORMAT(Font, ".ttf");

namespace {

constexpr float FIXED_ONE = 64;  // FreeType counts pixels in sixty-fourths.
constexpr float MAX_HINTED_SIZE = 24;
constexpr float BLANK_ADVANCE = 0.5f;

struct DefaultFont {
    std::shared_ptr<Font> font;
};

// Atomic because fonts may be made on several threads at once. The first id is 1.
uint64_t NewId() {
    static std::atomic<uint64_t> made;
    return ++made;
}

}  // namespace

/// Each face has a library of its own, so that fonts can be decoded on any thread.
struct Font::Face {
    // Closing the library also frees the face made from it. The body runs before the members are
    // destroyed, so the bytes that the face reads are still there.
    ~Face() { FT_Done_FreeType(library); }

    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::unordered_map<char32_t, float> advances;
};

Font::Font() : _id(NewId()) {}
// Defined here because Face must be a complete type where the unique_ptr deletes it.
Font::~Font() = default;

std::shared_ptr<Font> Font::Decode(std::string bytes) {
    auto font = std::make_shared<Font>();
    Face& held = *(font->_face = std::make_unique<Face>());
    // The bytes move to their final home before their address is taken: FreeType does not copy
    // them, and they must stay put for as long as the face is in use.
    held.bytes = std::move(bytes);
    const auto* data = reinterpret_cast<const FT_Byte*>(held.bytes.data());
    // FreeType returns zero for success, so the chain stops at the first step that fails. What was
    // opened by then is released with `font` when the exception leaves.
    if (FT_Init_FreeType(&held.library) ||
        FT_New_Memory_Face(held.library, data, static_cast<FT_Long>(held.bytes.size()), 0, &held.face) ||
        !FT_IS_SCALABLE(held.face)) {
        throw DataError("not a scalable font");
    }
    const float em = held.face->units_per_EM;
    font->_ascent = held.face->ascender / em;
    // The descender is normally negative, so subtracting it adds the part below the baseline: 800
    // and -200 in an em of 1000 give a line height of 1.
    font->_lineHeight = (held.face->ascender - held.face->descender) / em;
    return font;
}

const std::shared_ptr<Font>& Font::Default() {
    auto& font = World::Get<DefaultFont>().font;
    // The result is kept either way, so a missing asset is looked for and warned about once, not
    // for every text.
    if (!font) font = World::Assets().Load<Font>("Font/Bold");
    if (!font) {
        Log::Warning("there is no asset Font/Bold, so texts are blank");
        font = std::make_shared<Font>();
    }
    return font;
}

float Font::Advance(char32_t character) const {
    if (!_face) return BLANK_ADVANCE;
    const auto [entry, isNew] = _face->advances.try_emplace(character, 0);
    const FT_Face face = _face->face;
    // Unscaled metrics are in font units, so one cached value serves all sizes. A character that
    // fails to load keeps the advance 0 and is not tried again.
    if (isNew && !FT_Load_Char(face, character, FT_LOAD_NO_SCALE))
        entry->second = static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
    return entry->second;
}

GlyphBitmap Font::Rasterize(char32_t character, float size, float shift) const {
    if (!_face) return {};
    const FT_Face face = _face->face;
    // Light hinting sharpens small text from top to bottom and leaves its widths alone.
    const FT_Int32 hinting = size <= MAX_HINTED_SIZE ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    // A width of 0 means the same as the height, and resolutions of 0 mean 72 dpi, where a point
    // is a pixel. A size of 12.25 is passed as 784.
    if (FT_Set_Char_Size(face, 0, std::lround(size * FIXED_ONE), 0, 0) ||
        FT_Load_Char(face, character, FT_LOAD_NO_BITMAP | hinting)) {
        return {};
    }
    // The outline is moved before it is rendered, so the fraction of a pixel shows in the coverage
    // of the edges.
    FT_Outline_Translate(&face->glyph->outline, std::lround(shift * FIXED_ONE), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap glyph{{source.width, source.rows}, {face->glyph->bitmap_left, face->glyph->bitmap_top}};
    for (int y = 0; y < glyph.size.y; ++y) {
        // Rows are copied one by one because the pitch, the distance between their starts, may
        // differ from the width.
        const uint8_t* row = source.buffer + y * source.pitch;
        glyph.coverage.insert(glyph.coverage.end(), row, row + glyph.size.x);
    }
    return glyph;
}

}  // namespace engine

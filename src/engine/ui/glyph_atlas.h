#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace engine {

/// The glyphs that have been drawn so far, packed into shared textures. When a page is full the atlas starts
/// afresh on a new one; an old page lives on for as long as a text still shows glyphs from it.
class GlyphAtlas {
public:
    struct Request {
        const Font& font;
        char32_t character;
        float size;     ///< In pixels, like the rest.
        float outline;  ///< How much it is grown on every side.
        float shift;    ///< To the right, from 0 to 1.
    };

    struct Entry {
        std::shared_ptr<const Texture> page;  ///< Null for a glyph that shows nothing.
        Rect box;                             ///< In pixels from the pen's place, with y up.
        Rect uv;
    };

    static GlyphAtlas& Get();

    Entry Find(const Request& request);

private:
    /// A row of glyphs of about one height.
    struct Shelf {
        int top, height, used;
    };

    Entry Add(const GlyphBitmap& glyph);
    std::optional<Vec2Int> Allocate(Vec2Int size);

    std::map<std::tuple<uint64_t, char32_t, int, int, int>, Entry> _entries;
    std::shared_ptr<Texture> _page;
    std::vector<Shelf> _shelves;
};

}  // namespace engine

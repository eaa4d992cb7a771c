#pragma once

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace engine {

/// The glyphs that have been drawn so far, and other small white pictures, packed into shared textures, so
/// that what shows them can share draw calls. When a page is full the atlas starts afresh on a new one; an
/// old page lives on for as long as something still shows pictures from it.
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
    /// The picture that `name` stands for: white of the opacities that `draw` gives, `size.x` to a row, the
    /// first time that it is asked for on a page. Its box is the picture's, from the origin; null for a
    /// picture larger than a page.
    Entry FindPicture(const std::string& name, Vec2Int size,
                      const std::function<std::vector<uint8_t>()>& draw);

private:
    /// A stretch of the page's columns, which are taken from the top down to `bottom`.
    struct Stretch {
        int x, width, bottom;
    };

    Entry Add(const GlyphBitmap& glyph);
    /// Room on the page, on a new one when it is full; with `margin` clear pixels all round.
    std::optional<Vec2Int> Allocate(Vec2Int size, int margin);
    std::optional<Vec2Int> AllocateOnPage(Vec2Int size);
    /// Lowers the skyline under a picture of `size` at `place`, which starts a stretch.
    void Occupy(Vec2Int place, Vec2Int size);

    std::map<std::tuple<uint64_t, char32_t, int, int, int>, Entry> _entries;
    std::map<std::string, Entry, std::less<>> _pictures;
    std::shared_ptr<Texture> _page;
    std::vector<Stretch> _skyline;  ///< From left to right, with no gaps; joined where they are level.
};

}  // namespace engine

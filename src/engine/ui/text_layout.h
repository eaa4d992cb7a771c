#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/text_markup.h"

namespace engine {

class Font;

/// Pieces set in lines. Its measures do not depend on the screen, so lines break alike at any window size.
class TextLayout {
public:
    struct Style {
        const Font* font;
        float size;
        float lineSpacing = 1;
        float letterSpacing = 0;  ///< In font sizes.
        std::optional<float> wrapWidth;
    };

    struct Glyph {
        TextPiece piece;
        Vec2 origin;  ///< On the baseline.
        float advance;
    };
    using Line = std::vector<Glyph>;

    TextLayout(std::span<const TextPiece> pieces, const Style& style);

    std::span<const Line> Lines() const { return _lines; }
    float FontSize() const { return _style.size; }
    Vec2 Size() const;
    bool FitsIn(Vec2 room) const;
    /// Whether a word was too long for a line of its own.
    bool HasBrokenWord() const { return _hasBrokenWord; }

    /// Drops what does not fit and marks the place with an ellipsis.
    void Truncate(Vec2 room);
    /// Moves the glyphs to their places in `rect`.
    void AlignIn(const Rect& rect, Alignment alignment);

    /// Where an inline picture is drawn.
    Rect SpriteRect(const Glyph& glyph) const;

private:
    float Advance(const TextPiece& piece) const;
    float LineHeight() const;
    void Append(Line& line, const TextPiece& piece) const;
    void WrapLastLine();
    void EndWithEllipsis(Line& line, float width) const;

    Style _style;
    std::vector<Line> _lines;
    bool _hasBrokenWord = false;
};

}  // namespace engine

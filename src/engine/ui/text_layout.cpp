#include "engine/ui/text_layout.h"

#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace engine {

namespace {

constexpr char32_t ELLIPSIS = U'…';
/// So that a text fits a rectangle that was sized for it, whatever the rounding.
constexpr float SLACK = 0.05f;
// An inline picture, in font sizes. It is centred on the capital letters.
constexpr float SPRITE_HEIGHT = 1.05f, SPRITE_CENTER = 0.35f, SPRITE_GAP = 0.06f;

bool IsBlank(const TextLayout::Glyph& glyph) {
    return glyph.piece.character == ' ';
}

float End(const TextLayout::Line& line) {
    return line.empty() ? 0 : line.back().origin.x + line.back().advance;
}

float Width(const TextLayout::Line& line) {
    return line.empty() ? 0 : End(line) - line.front().origin.x;
}

void TrimEnd(TextLayout::Line& line) {
    while (!line.empty() && IsBlank(line.back())) line.pop_back();
}

}  // namespace

TextLayout::TextLayout(std::span<const TextPiece> pieces, const Style& style) : _style(style), _lines(1) {
    for (TextPiece piece : pieces) {
        if (piece.character == '\t') piece.character = ' ';
        if (piece.character == '\n') _lines.emplace_back();
        if (piece.character < ' ' && !piece.sprite) continue;
        Append(_lines.back(), piece);
        // A word that moved to a line of its own may still be too long for it.
        while (style.wrapWidth && End(_lines.back()) > *style.wrapWidth + SLACK &&
               !IsBlank(_lines.back().back()) && _lines.back().size() > 1)
            WrapLastLine();
    }
}

float TextLayout::Advance(const TextPiece& piece) const {
    const float width = piece.sprite
                            ? SPRITE_HEIGHT * piece.sprite->Width() / piece.sprite->Height() + 2 * SPRITE_GAP
                            : _style.font->Advance(piece.character);
    return width * _style.size;
}

float TextLayout::LineHeight() const {
    return _style.font->LineHeight() * _style.size;
}

void TextLayout::Append(Line& line, const TextPiece& piece) const {
    const float x = line.empty() ? 0 : End(line) + _style.letterSpacing * _style.size;
    line.push_back({piece, {x, 0}, Advance(piece)});
}

/// Moves the last word, or failing that the last glyph, to a new line. Blanks that open the line do not make
/// the word after them one of its own: moving it would leave them behind as an empty line.
void TextLayout::WrapLastLine() {
    Line& line = _lines.back();
    auto cut = std::find_if(line.rbegin(), line.rend(), IsBlank).base();
    if (cut != line.end() - 1 && std::all_of(line.begin(), cut, IsBlank)) {
        cut = line.end() - 1;
        _hasBrokenWord = true;
    }
    Line next;
    for (auto glyph = cut; glyph != line.end(); ++glyph) Append(next, glyph->piece);
    line.erase(cut, line.end());
    TrimEnd(line);
    _lines.push_back(std::move(next));
}

Vec2 TextLayout::Size() const {
    float width = 0;
    for (const Line& line : _lines) width = std::max(width, Width(line));
    return {width, LineHeight() * (1 + (_lines.size() - 1) * _style.lineSpacing)};
}

bool TextLayout::FitsIn(Vec2 room) const {
    // A single line may lose the empty space above and below its letters.
    const Vec2 size = Size();
    return size.x <= room.x + SLACK && (_lines.size() == 1 ? _style.size : size.y) <= room.y + SLACK;
}

void TextLayout::Truncate(Vec2 room) {
    const size_t lineCount = _lines.size();
    while (_lines.size() > 1 && Size().y > room.y + SLACK) _lines.pop_back();
    for (Line& line : _lines) {
        const bool isCutBelow = &line == &_lines.back() && _lines.size() < lineCount;
        if (isCutBelow || Width(line) > room.x + SLACK) EndWithEllipsis(line, room.x);
    }
}

void TextLayout::EndWithEllipsis(Line& line, float width) const {
    TextPiece ellipsis{.character = ELLIPSIS};
    const float needed = Advance(ellipsis) + _style.letterSpacing * _style.size;
    while (!line.empty() && End(line) + needed > width) line.pop_back();
    TrimEnd(line);
    if (!line.empty()) ellipsis.color = line.back().piece.color;
    Append(line, ellipsis);
}

void TextLayout::AlignIn(const Rect& rect, Alignment alignment) {
    const Vec2 fractions = ToFractions(alignment);
    const float height = Size().y;
    float baseline =
        rect.y + (rect.height - height) * fractions.y + height - _style.font->Ascent() * _style.size;
    for (Line& line : _lines) {
        const float left = rect.x + (rect.width - Width(line)) * fractions.x;
        for (Glyph& glyph : line) glyph.origin += Vec2(left, baseline);
        baseline -= LineHeight() * _style.lineSpacing;
    }
}

Rect TextLayout::SpriteRect(const Glyph& glyph) const {
    const float gap = SPRITE_GAP * _style.size;
    return {glyph.origin.x + gap, glyph.origin.y + (SPRITE_CENTER - SPRITE_HEIGHT / 2) * _style.size,
            glyph.advance - 2 * gap, SPRITE_HEIGHT * _style.size};
}

}  // namespace engine

/*
 * Holds a label's content and settings and turns them into a layout on demand. Setters that change
 * the measure go through SetLayoutDirty, which drops the cached sizes, layout and batches and asks
 * for a rebuild; PreferredSize and Layout fill their caches when next asked. Both get pieces from
 * Pieces and set them with SetAt, Layout by way of Fit, which may also shrink and truncate.
 */
#include "engine/ui/text.h"

#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace engine {

REGISTER_COMPONENT(Text);

namespace {

/// Texts shrink in steps, so that they share their glyphs.
constexpr float SHRINK_STEP = 0.94f;

}  // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text);
    fields("font", _font);
    fields("size", _size);
    fields("minSize", _minSize);
    fields("align", _alignment);
    fields("wrap", _wraps);
    fields("overflow", _overflow);
    fields("lineSpacing", _lineSpacing);
    fields("letterSpacing", _letterSpacing);
    fields("richText", _isRichText);
    fields("outline", _outline);
    fields("outlineColor", _outlineColor);
    fields("shadow", _shadow);
    fields("shadowColor", _shadowColor);
    fields("sprites", _sprites);
}

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    SetLayoutDirty();
}

void Text::SetFontSize(float size) {
    if (std::exchange(_size, size) != size) SetLayoutDirty();
}

void Text::SetRichText(bool rich) {
    if (std::exchange(_isRichText, rich) != rich) SetLayoutDirty();
}

void Text::SetWraps(bool wraps) {
    if (std::exchange(_wraps, wraps) != wraps) SetLayoutDirty();
}

void Text::SetLayoutDirty() {
    _preferredSize = {};
    OnRectChanged();
    LayoutRebuilder::MarkLayoutForRebuild(Owner());
}

void Text::OnRectChanged() {
    // Only the height of wrapped text depends on the rectangle, through its width. The preferred
    // width is measured without a limit and stays valid.
    if (_wraps) _preferredSize[AxisIndex(Axis::Vertical)].reset();
    _layout.reset();
    _batches.reset();
}

float Text::PreferredSize(Axis axis) const {
    const int i = AxisIndex(axis);
    if (!_preferredSize[i]) {
        const auto width = axis == Axis::Vertical ? std::optional(GetRectTransform().Size().x) : std::nullopt;
        _preferredSize[i] = SetAt(Pieces(), _size, width).Size()[i];
    }
    return *_preferredSize[i];
}

const TextLayout& Text::Layout() {
    if (!_layout) {
        const Rect rect = GetRectTransform().GetRect();
        _layout = Fit(Pieces(), rect.Size());
        // Alignment comes after fitting, because truncation measures line ends from zero and
        // AlignIn shifts the glyphs away from there.
        _layout->AlignIn(rect, _alignment);
    }
    return *_layout;
}

Font& Text::GetFont() const {
    return _font ? *_font : *Font::Default();
}

std::vector<TextPiece> Text::Pieces() const {
    return _isRichText ? ParseRichText(_text, _sprites) : ParsePlainText(_text);
}

TextLayout Text::SetAt(const std::vector<TextPiece>& pieces, float size, std::optional<float> width) const {
    return {pieces, {&GetFont(), size, _lineSpacing, _letterSpacing, _wraps ? width : std::nullopt}};
}

TextLayout Text::Fit(const std::vector<TextPiece>& pieces, Vec2 room) const {
    TextLayout layout = SetAt(pieces, _size, room.x);
    // Each step takes 6 percent off and rounds down, so 40 becomes 37, then 34, then 31, until the
    // text fits with no word broken or _minSize is reached. A _minSize of 0 turns shrinking off.
    while (_minSize > 0 && layout.FontSize() > _minSize && (!layout.FitsIn(room) || layout.HasBrokenWord()))
        layout = SetAt(pieces, std::max(std::floor(layout.FontSize() * SHRINK_STEP), _minSize), room.x);
    if (_overflow == TextOverflow::Ellipsis) layout.Truncate(room);
    return layout;
}

}  // namespace engine

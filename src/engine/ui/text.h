#pragma once

#include <memory>
#include <string>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_layout.h"

namespace engine {

/// What becomes of a text that is too large for its rectangle, even at its least size.
enum class TextOverflow { Overflow, Ellipsis };

/// A UTF-8 label, drawn from glyphs made for the screen's own pixels. It understands
/// `<color=#rrggbb>...</color>` and `<sprite name="coin">`; anything else in angle brackets is plain text.
class Text : public Graphic, public ILayoutSource {
public:
    Text() { SetRaycastTarget(false); }

    const std::string& GetText() const { return _text; }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view text);

    float FontSize() const { return _size; }
    void SetFontSize(float size);

    /// Off, tags are shown as they stand: for text that the player typed.
    bool IsRichText() const { return _isRichText; }
    void SetRichText(bool rich);
    bool Wraps() const { return _wraps; }
    void SetWraps(bool wraps);

    /// On one line at the full size.
    float PreferredWidth() const { return PreferredSize(Axis::Horizontal); }
    /// At the present width.
    float PreferredHeight() const { return PreferredSize(Axis::Vertical); }
    float PreferredSize(Axis axis) const override;

    /// As it is shown: wrapped, shrunk, cut short and aligned in the object's own space.
    const TextLayout& Layout();

    void Draw(Painter& painter) override;
    void SetVerticesDirty() override { _batches.reset(); }
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { SetLayoutDirty(); }
    void OnRectChanged() override;

private:
    struct Batch {
        std::shared_ptr<const Texture> texture;
        VertexHelper mesh;
    };

    Font& GetFont() const;
    std::vector<TextPiece> Pieces() const;
    TextLayout SetAt(const std::vector<TextPiece>& pieces, float size, std::optional<float> width) const;
    TextLayout Fit(const std::vector<TextPiece>& pieces, Vec2 room) const;
    void SetLayoutDirty();

    /// One layer of the look: the shadow, the outline or the letters themselves.
    struct Layer {
        float outline = 0;
        Vec2 offset;
        std::optional<Color> color;  ///< In place of the letters' own.
    };

    void BuildBatches();
    void AddGlyphs(const Layer& layer);
    void AddSprites();

    std::string _text;
    std::shared_ptr<Font> _font;
    float _size = 40;
    float _minSize = 0;  ///< Above 0, the text shrinks as far as this to fit.
    float _lineSpacing = 1, _letterSpacing = 0;
    Alignment _alignment = Alignment::Center;
    TextOverflow _overflow = TextOverflow::Overflow;
    bool _wraps = false;
    bool _isRichText = true;
    float _outline = 0;
    Color _outlineColor = BLACK;
    Vec2 _shadow;
    Color _shadowColor{0, 0, 0, 0.35f};
    SpriteTable _sprites;

    std::optional<TextLayout> _layout;
    mutable std::array<std::optional<float>, 2> _preferredSize;
    std::optional<std::vector<Batch>> _batches;
    float _rasterScale = 0;
    float _zoom = 0;  ///< How many times larger than on the screen its glyphs are, when it is magnified.
    float _drawnMagnification = 0;
};

}  // namespace engine

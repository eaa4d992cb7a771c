/*
 * Splits UTF-8 text into pieces, one for each character or inline picture, with the byte offset
 * where it began. The plain parser only decodes; the rich one first tries an opening angle bracket
 * as the start of a tag and otherwise reads it as a character. Open colours form a stack, and its
 * top colours the characters that follow.
 */
#include "engine/ui/text_markup.h"

#include <utf8.h>

#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr std::string_view SPRITE_FOLDER = "UI/Icon/Common/";

/// Reads one character at `offset` and moves past it.
TextPiece ReadCharacter(std::string_view text, size_t& offset) {
    TextPiece piece{.character = REPLACEMENT_CHARACTER, .offset = offset};
    auto next = text.begin() + offset;
    try {
        piece.character = utf8::next(next, text.end());
        offset = next - text.begin();
    } catch (const utf8::exception&) {
        // Skips one byte only, as the next may begin a valid character: the bytes FF 41 give
        // U+FFFD and then A. Without this step the callers' loops would never end.
        ++offset;
    }
    return piece;
}

/// What follows `prefix` in the tag, without quotes.
std::optional<std::string_view> ValueAfter(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    tag.remove_prefix(prefix.size());
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (tag.size() >= 2 && tag.starts_with('"') && tag.ends_with('"')) return tag.substr(1, tag.size() - 2);
    return tag;
}

class RichTextReader {
public:
    explicit RichTextReader(const SpriteTable& sprites) : _sprites(sprites) {}

    std::vector<TextPiece> Read(std::string_view text) {
        for (size_t offset = 0; offset < text.size();) {
            const size_t end = text[offset] == '<' ? text.find('>', offset) : std::string_view::npos;
            if (end != std::string_view::npos && Follow(text.substr(offset + 1, end - offset - 1), offset)) {
                offset = end + 1;
            } else {
                // After a refused tag only its first bracket becomes text, so a valid tag that
                // starts further inside the refused span is still followed.
                _pieces.push_back(ReadCharacter(text, offset));
                if (!_colors.empty()) _pieces.back().color = _colors.back();
            }
        }
        // Gives the pieces away, so a reader serves for one text.
        return std::move(_pieces);
    }

private:
    // Returns whether the tag was used up. On false nothing has been added, and Read shows the tag
    // as text.
    bool Follow(std::string_view tag, size_t offset) {
        if (tag == "/color") {
            // A closing tag with no open colour is swallowed, not shown.
            if (!_colors.empty()) _colors.pop_back();
            return true;
        }
        if (const auto value = ValueAfter(tag, "color=")) {
            const auto color = Color::Parse(*value);
            if (color) _colors.push_back(*color);
            return color.has_value();
        }
        const auto name = ValueAfter(tag, "sprite name=");
        const auto sprite = name ? FindSprite(*name) : nullptr;
        if (sprite) _pieces.push_back({.sprite = sprite, .offset = offset});
        return sprite != nullptr;
    }

    std::shared_ptr<Texture> FindSprite(std::string_view name) const {
        const auto found = _sprites.find(name);
        // A name listed in the table with a null picture also ends the search here, so its tag
        // stays as text and the folder is not tried.
        if (found != _sprites.end()) return found->second;
        return World::Assets().Load<Texture>(std::string(SPRITE_FOLDER).append(name));
    }

    const SpriteTable& _sprites;
    std::vector<TextPiece> _pieces;
    std::vector<Color> _colors;
};

}  // namespace

std::vector<TextPiece> ParsePlainText(std::string_view text) {
    std::vector<TextPiece> pieces;
    for (size_t offset = 0; offset < text.size();) pieces.push_back(ReadCharacter(text, offset));
    return pieces;
}

std::vector<TextPiece> ParseRichText(std::string_view text, const SpriteTable& sprites) {
    return RichTextReader(sprites).Read(text);
}

}  // namespace engine

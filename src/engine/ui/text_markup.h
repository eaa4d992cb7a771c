#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class Texture;

/// The pictures that a text can show inline, by name.
using SpriteTable = std::map<std::string, std::shared_ptr<Texture>, std::less<>>;

/// One character or inline picture.
struct TextPiece {
    char32_t character = 0;
    std::shared_ptr<Texture> sprite;
    std::optional<Color> color;  ///< Set inside a colour tag.
    size_t offset = 0;           ///< Of its first byte in the source text.
};

/// Bytes that are not UTF-8 become U+FFFD.
std::vector<TextPiece> ParsePlainText(std::string_view text);

/// The same, following tags. A sprite that `sprites` lacks is looked for in "UI/Icon/Common"; a tag that
/// cannot be followed stays as plain text.
std::vector<TextPiece> ParseRichText(std::string_view text, const SpriteTable& sprites);

}  // namespace engine

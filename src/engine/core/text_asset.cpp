/*
 * Turns the bytes of a text file into a TextAsset, and refuses bytes that are not valid UTF-8.
 */
#include "engine/core/text_asset.h"

#include <utf8cpp/utf8.h>

namespace engine {

REGISTER_ASSET_FORMAT(TextAsset, ".txt");

std::shared_ptr<TextAsset> TextAsset::Decode(std::string bytes) {
    if (!utf8::is_valid(bytes.begin(), bytes.end())) throw DataError("the text is not UTF-8");
    return std::make_shared<TextAsset>(std::move(bytes));
}

}  // namespace engine

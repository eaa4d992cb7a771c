#pragma once

#include "engine/core/asset.h"

namespace engine {

/// The UTF-8 text of a ".txt" file.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : _text(std::move(text)) {}

    static std::shared_ptr<TextAsset> Decode(std::string bytes);

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

}  // namespace engine

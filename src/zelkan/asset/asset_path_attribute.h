#pragma once

#include <optional>

#include "zelkan/asset/asset_type.h"

namespace zelkan::asset {

/// Tells an editor that a text field holds an asset path. It has no effect in the game.
struct AssetPathAttribute {
    std::optional<AssetType> assetType;
    bool displayPreview = false;
};

}  // namespace zelkan::asset

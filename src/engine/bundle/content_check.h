#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ContentReport {
    int assetCount = 0;
    /// One for each asset that does not load, naming its source file and the field.
    std::vector<std::string> faults;
    /// "audio/sfx.ab/Coin" for each asset of the bundles that ship.
    std::set<std::string> shippedAssets;
    /// The bundles that the manifest names and that do not ship, since they are downloaded.
    std::set<std::string> downloadedBundles;

    /// Whether a path such as "Audio/SFX/Coin" leads to an asset that ships, or into a bundle that is
    /// downloaded.
    bool HasAsset(std::string_view path) const;
    /// Whether it leads to an asset that ships, which can be loaded to look inside.
    bool Ships(std::string_view path) const;
};

/// Makes a folder of packed content the world's, and loads every asset of every bundle that it ships.
ContentReport CheckContent(const std::filesystem::path& folder);

}  // namespace engine

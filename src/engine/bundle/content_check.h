#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Asset;

struct ContentReport {
    int assetCount = 0;
    /// One for each asset that does not load, naming its source file and the field.
    std::vector<std::string> faults;
    /// What each asset of the bundles that ship, by a key such as "audio/sfx.ab/Coin", loaded as; null for
    /// one that is faulty. Held, so that a later look at an asset finds it built.
    std::map<std::string, std::shared_ptr<const Asset>> shippedAssets;
    /// The bundles that the manifest names and that do not ship, since they are downloaded.
    std::set<std::string> downloadedBundles;

    /// Whether a path such as "Audio/SFX/Coin" leads to an asset that ships, or into a bundle that is
    /// downloaded.
    bool HasAsset(std::string_view path) const;
    /// Whether it leads to an asset that ships.
    bool Ships(std::string_view path) const;
    /// The asset that ships at such a path, as it loaded; null when none ships there or it is faulty.
    std::shared_ptr<const Asset> Shipped(std::string_view path) const;
};

/// Makes a folder of packed content the world's, and loads every asset of every bundle that it ships.
ContentReport CheckContent(const std::filesystem::path& folder);

}  // namespace engine

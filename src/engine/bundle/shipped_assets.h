#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"

namespace engine {

class AssetBundle;

/// The content that ships with the program, for `World::SetAssets`. It looks in the bundles that are open,
/// whoever opened them and wherever they came from, and opens shipped ones as they are needed.
class ShippedAssets : public AssetSource {
public:
    /// `folder` is one that the packer wrote: the "assets" beside the program.
    explicit ShippedAssets(const std::filesystem::path& folder);

    /// Whether the folder holds packed content at all.
    static bool IsContentFolder(const std::filesystem::path& folder);
    /// Every file that the packer wrote there, relative to it. Raises std::system_error when there is no
    /// list.
    static std::vector<std::string> ListFiles(const std::filesystem::path& folder);

    std::shared_ptr<Asset> Find(std::string_view path) override;

private:
    std::filesystem::path _bundleFolder;
    std::map<std::string, std::shared_ptr<AssetBundle>> _opened;
};

}  // namespace engine

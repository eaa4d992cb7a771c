/*
 * Finds an asset by working out from its path which bundle holds it, then asking that bundle for
 * it by name. Bundles that are already open come first; one opened here is kept in `_opened`, so
 * it stays loaded as long as this object does.
 */
#include "engine/bundle/shipped_assets.h"

#include <sstream>

#include "engine/bundle/asset_bundle.h"
#include "engine/bundle/bundle_layout.h"
#include "engine/bundle/bundle_registry.h"
#include "engine/core/file.h"

namespace engine {

ShippedAssets::ShippedAssets(const std::filesystem::path& folder) : _bundleFolder(folder / BUNDLE_FOLDER) {}

bool ShippedAssets::IsContentFolder(const std::filesystem::path& folder) {
    // With an error code to fill, a missing folder gives false rather than an exception.
    std::error_code ignored;
    return std::filesystem::is_regular_file(folder / BUNDLE_FOLDER / MANIFEST_BUNDLE, ignored);
}

std::vector<std::string> ShippedAssets::ListFiles(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    std::istringstream lines(ReadFile(folder / SHIPPED_FILE_LIST));
    for (std::string line; std::getline(lines, line);) files.push_back(line);
    return files;
}

std::shared_ptr<Asset> ShippedAssets::Find(std::string_view path) {
    const std::string bundleName = BundleOfFolder(FolderOfAsset(path));
    auto bundle = BundleRegistry::Get().FindBundle(bundleName);
    // The name comes from the asset path, so it is checked before it becomes part of a file path.
    if (!bundle && IsSafeBundleName(bundleName))
        bundle = _opened[bundleName] = AssetBundle::LoadFromFile(_bundleFolder / bundleName);
    return bundle ? bundle->LoadAssetOrRaise(NameOfAsset(path)) : nullptr;
}

}  // namespace engine

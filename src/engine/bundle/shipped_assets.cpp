#include "engine/bundle/shipped_assets.h"

#include "engine/bundle/asset_bundle.h"
#include "engine/bundle/bundle_layout.h"
#include "engine/bundle/bundle_registry.h"

namespace engine {

ShippedAssets::ShippedAssets(const std::filesystem::path& folder) : _bundleFolder(folder / BUNDLE_FOLDER) {}

bool ShippedAssets::IsContentFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(folder / BUNDLE_FOLDER / MANIFEST_BUNDLE, ignored);
}

std::shared_ptr<Asset> ShippedAssets::Find(std::string_view path) {
    const std::string bundleName = BundleOfFolder(FolderOfAsset(path));
    auto bundle = BundleRegistry::Get().FindBundle(bundleName);
    if (!bundle && IsSafeBundleName(bundleName))
        bundle = _opened[bundleName] = AssetBundle::LoadFromFile(_bundleFolder / bundleName);
    return bundle ? bundle->LoadAssetOrRaise(NameOfAsset(path)) : nullptr;
}

}  // namespace engine

/*
 * Loads every asset of every listed bundle and gathers what fails, so that one fault does not hide
 * the next. The report then answers whether a path is shipped, or belongs to a bundle that a
 * manifest names but the folder lacks. Both answers rest on keys made of bundle name and asset
 * name.
 */
#include "engine/bundle/content_check.h"

#include "engine/bundle/asset_bundle.h"
#include "engine/bundle/asset_bundle_manifest.h"
#include "engine/bundle/bundle_layout.h"
#include "engine/bundle/shipped_assets.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

bool ContentReport::HasAsset(std::string_view path) const {
    return Ships(path) || downloadedBundles.contains(BundleOfFolder(FolderOfAsset(path)));
}

namespace {

// Only the folder is put in lower case: "Audio/SFX/Step" gives "audio/sfx.ab/Step".
std::string KeyOf(std::string_view path) {
    return BundleOfFolder(FolderOfAsset(path)) + '/' + std::string(NameOfAsset(path));
}

}  // namespace

bool ContentReport::Ships(std::string_view path) const {
    return shippedAssets.contains(KeyOf(path));
}

std::shared_ptr<const Asset> ContentReport::Shipped(std::string_view path) const {
    const auto found = shippedAssets.find(KeyOf(path));
    return found != shippedAssets.end() ? found->second : nullptr;
}

ContentReport CheckContent(const std::filesystem::path& folder) {
    // Set before any loading, because references that lead to no open bundle are looked up in the
    // world's content.
    World::SetAssets(std::make_shared<ShippedAssets>(folder));
    ContentReport report;
    std::set<std::string> shippedBundles;

    for (const std::string& file : ShippedAssets::ListFiles(folder)) {
        if (!file.starts_with(BUNDLE_FOLDER)) continue;
        const auto bundle = AssetBundle::LoadFromFile(folder / file);
        if (!bundle) {
            report.faults.push_back(file + ": the bundle cannot be opened");
            continue;
        }
        // Cuts off the folder and its slash: "Bundles/audio/sfx.ab" becomes "audio/sfx.ab".
        const std::string bundleName = file.substr(BUNDLE_FOLDER.size() + 1);
        shippedBundles.insert(bundleName);
        for (const std::string& name : bundle->AssetNames()) {
            ++report.assetCount;
            // The entry is made before the load, so a faulty asset still counts as shipped, with
            // null for its object.
            std::shared_ptr<const Asset>& loaded = report.shippedAssets[bundleName + '/' + name];
            try {
                const int errorCount = Log::ErrorCount();
                const std::shared_ptr<Asset> asset = bundle->LoadAssetOrRaise(name);
                // Some faults are only logged and leave a usable object; comparing the counts
                // turns these into faults of the report too.
                if (Log::ErrorCount() != errorCount) throw DataError("loading it logs an error");
                loaded = asset;
                if (const auto manifest = std::dynamic_pointer_cast<const AssetBundleManifest>(asset)) {
                    for (const std::string& listed : manifest->GetAllAssetBundles())
                        report.downloadedBundles.insert(listed);
                }
            } catch (const std::exception& error) {
                report.faults.push_back(bundle->SourceFileOf(name) + ": " + error.what());
            }
        }
    }
    // Done after the loop, since a manifest may be read before or after the bundles it names.
    for (const std::string& bundle : shippedBundles) report.downloadedBundles.erase(bundle);
    return report;
}

}  // namespace engine

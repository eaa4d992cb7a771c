#include "engine/bundle/content_check.h"

#include "engine/bundle/asset_bundle.h"
#include "engine/bundle/bundle_layout.h"
#include "engine/bundle/shipped_assets.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

ContentReport CheckContent(const std::filesystem::path& folder) {
    World::SetAssets(std::make_shared<ShippedAssets>(folder));
    ContentReport report;
    std::vector<std::shared_ptr<Asset>> loaded;  // Kept, so that what many refer to is built once.

    for (const std::string& file : ShippedAssets::ListFiles(folder)) {
        if (!file.starts_with(BUNDLE_FOLDER)) continue;
        const auto bundle = AssetBundle::LoadFromFile(folder / file);
        if (!bundle) {
            report.faults.push_back(file + ": the bundle cannot be opened");
            continue;
        }
        for (const std::string& name : bundle->AssetNames()) {
            ++report.assetCount;
            try {
                const int errorCount = Log::ErrorCount();
                loaded.push_back(bundle->LoadAssetOrRaise(name));
                if (Log::ErrorCount() != errorCount) throw DataError("loading it logs an error");
            } catch (const std::exception& error) {
                report.faults.push_back(bundle->SourceFileOf(name) + ": " + error.what());
            }
        }
    }
    return report;
}

}  // namespace engine

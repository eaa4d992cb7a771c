/*
 * Keeps a map from each bundle to its direct dependencies, filled through Describe, and answers
 * queries by walking it. The sorted map and set are what put the results in alphabetical order.
 */
#include "engine/bundle/asset_bundle_manifest.h"

#include <set>

#include "engine/core/fields.h"

namespace engine {

REGISTER_ASSET(AssetBundleManifest);

void AssetBundleManifest::Describe(Fields& fields) {
    fields("bundles", _directDependencies);
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& [name, dependencies] : _directDependencies) names.push_back(name);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundleName) const {
    std::set<std::string> reached{bundleName};
    for (std::vector<std::string> unvisited{bundleName}; !unvisited.empty();) {
        const auto bundle = _directDependencies.find(unvisited.back());
        unvisited.pop_back();
        if (bundle == _directDependencies.end()) continue;
        for (const std::string& dependency : bundle->second) {
            // Only a bundle met for the first time is queued, so circular references come to an
            // end.
            if (reached.insert(dependency).second) unvisited.push_back(dependency);
        }
    }
    // It was put in at the start to stop the walk from returning to it.
    reached.erase(bundleName);
    return {reached.begin(), reached.end()};
}

}  // namespace engine

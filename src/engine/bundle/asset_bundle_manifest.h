#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/asset.h"

namespace engine {

/// Names every bundle of a build, shipped or not, and the bundles that its assets refer to.
class AssetBundleManifest : public Asset {
public:
    void Describe(Fields& fields) override;

    /// In alphabetical order.
    std::vector<std::string> GetAllAssetBundles() const;
    /// Direct and indirect ones, in alphabetical order; never the bundle itself.
    std::vector<std::string> GetAllDependencies(const std::string& bundleName) const;

private:
    std::map<std::string, std::vector<std::string>> _directDependencies;
};

}  // namespace engine

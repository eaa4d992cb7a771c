#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"

namespace engine {

class AssetBundle;

/// Knows, without owning them, the bundles that are open and the assets that are alive, so that an asset
/// exists once however it is reached. References between assets are followed through it.
class BundleRegistry : public AssetSource {
public:
    static BundleRegistry& Get();

    void Add(const std::shared_ptr<AssetBundle>& bundle);
    /// Null when no bundle of that name is open.
    std::shared_ptr<AssetBundle> FindBundle(const std::string& name) const;

    /// The asset if it is alive, or else what `build` makes. Raises DataError for an asset that needs itself.
    std::shared_ptr<Asset> Share(const std::string& bundleName, std::string_view assetName,
                                 const std::function<std::shared_ptr<Asset>()>& build);

    /// Looks in the open bundles, and then in the world's content.
    std::shared_ptr<Asset> Find(std::string_view path) override;

private:
    std::multimap<std::string, std::weak_ptr<AssetBundle>> _bundles;
    std::map<std::string, std::weak_ptr<Asset>> _assets;
    /// The assets being built, each for a reference from the one before.
    std::vector<std::string> _building;
};

}  // namespace engine

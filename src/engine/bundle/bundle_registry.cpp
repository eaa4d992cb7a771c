/*
 * Keeps weak pointers to bundles and assets, and builds an asset only when no living one is found.
 * Building may ask for further assets through Find, which leads back into Share; `_building` is
 * the stack of these nested calls and has to be popped on success and failure alike.
 */
#include "engine/bundle/bundle_registry.h"

#include <algorithm>

#include "engine/bundle/asset_bundle.h"
#include "engine/bundle/bundle_layout.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

/// Each link of a chain of references takes room on the stack.
constexpr size_t MAX_REFERENCE_DEPTH = 32;

}  // namespace

BundleRegistry& BundleRegistry::Get() {
    return World::Get<BundleRegistry>();
}

void BundleRegistry::Add(const std::shared_ptr<AssetBundle>& bundle) {
    std::erase_if(_bundles, [](const auto& entry) { return entry.second.expired(); });
    _bundles.emplace(bundle->Name(), bundle);
}

std::shared_ptr<AssetBundle> BundleRegistry::FindBundle(const std::string& name) const {
    for (auto [entry, end] = _bundles.equal_range(name); entry != end; ++entry) {
        // Several bundles may have the same name, and an unloaded one stays listed while someone
        // holds it, so the search goes on to the first that is open.
        if (auto bundle = entry->second.lock(); bundle && bundle->IsLoaded()) return bundle;
    }
    return nullptr;
}

std::shared_ptr<Asset> BundleRegistry::Share(const std::string& bundleName, std::string_view assetName,
                                             const std::function<std::shared_ptr<Asset>()>& build) {
    const std::string key = bundleName + '/' + std::string(assetName);
    if (auto alive = _assets[key].lock()) return alive;
    // If A needs B and B needs A, the stack holds both when A is asked for again. Without this the
    // calls would recurse until the depth limit.
    if (std::ranges::count(_building, key)) throw DataError("the references run in a circle");
    if (_building.size() == MAX_REFERENCE_DEPTH) throw DataError("the references run too deep");

    _building.push_back(key);
    try {
        auto asset = build();
        _building.pop_back();
        _assets[key] = asset;
        return asset;
    } catch (...) {
        _building.pop_back();
        throw;
    }
}

std::shared_ptr<Asset> BundleRegistry::Find(std::string_view path) {
    const auto bundle = FindBundle(BundleOfFolder(FolderOfAsset(path)));
    // An open bundle has the last word: if it lacks the asset, the result is null and the world's
    // content is not tried.
    return bundle ? bundle->LoadAssetOrRaise(NameOfAsset(path)) : World::Assets().Find(path);
}

}  // namespace engine

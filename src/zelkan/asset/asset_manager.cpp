/*
 * Hands out loaders and passes reference counting on to one shared counter, which exists from
 * construction on. Loading itself is left to derived classes.
 */
#include "zelkan/asset/asset_manager.h"

#include <fmt/format.h>

#include <map>

#include "zelkan/asset/asset_loader.h"
#include "zelkan/asset/reference_counter.h"

namespace zelkan::asset {

namespace {

constexpr size_t EXPECTED_PATHS = 50;

}  // namespace

AssetManager::AssetManager() : _assetReferenceCounter(std::make_shared<ReferenceCounter>(EXPECTED_PATHS)) {}

AssetLoader AssetManager::CreateAssetLoader() {
    return AssetLoader(*this);
}

void AssetManager::IncreaseAssetReferenceCount(const NormalizedPath& path) {
    _assetReferenceCounter->Increase(path);
}

void AssetManager::DecreaseAssetReferenceCount(const NormalizedPath& path) {
    _assetReferenceCounter->Decrease(path);
}

void AssetManager::ForeachAssetReferences(
    const std::function<void(const NormalizedPath&, int)>& action) const {
    if (action) _assetReferenceCounter->ForEach(action);
}

std::string AssetManager::DumpAssetReferences() const {
    std::map<std::string, int> sorted;
    // The walk just copies into the map, so the counter's lock is not held while the text is
    // built. The map also puts the paths in alphabetical order.
    ForeachAssetReferences([&](const NormalizedPath& path, int count) { sorted[path.ToString()] = count; });
    std::string dump = "Referenced assets:\n";
    for (const auto& [path, count] : sorted) dump += fmt::format("{} {}\n", path, count);
    return dump;
}

}  // namespace zelkan::asset

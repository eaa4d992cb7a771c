/*
 * Loads assets, scenes and copies of prefabs for one owner and holds the references for them.
 * Loads pass through Reference, which refuses a disposed loader, counts a path the first time and
 * hands over the manager that does the work. ReleaseAsset and Dispose give the counts back. An
 * empty counter pointer is what marks a loader as disposed.
 */
#include "zelkan/asset/asset_loader.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "zelkan/asset/reference_counter.h"

namespace zelkan::asset {

using namespace engine;

AssetLoader::AssetLoader(AssetManager& assetManager)
    : _assetManager(assetManager), _counter(assetManager._assetReferenceCounter) {}

// The move empties the source's counter pointer, so the source counts as disposed and its
// destructor gives nothing back.
AssetLoader::AssetLoader(AssetLoader&& other) noexcept = default;

// After the swaps the by-value parameter holds the old state, and its destructor gives the old
// references back.
AssetLoader& AssetLoader::operator=(AssetLoader other) noexcept {
    std::swap(_assetManager, other._assetManager);
    std::swap(_counter, other._counter);
    std::swap(_refAssetPaths, other._refAssetPaths);
    return *this;
}

void AssetLoader::LoadScene(std::string_view path, LoadSceneMode mode) {
    Reference(path).LoadScene(path, mode);
}

std::shared_ptr<SceneRequest> AssetLoader::LoadSceneAsync(std::string_view path, LoadSceneMode mode) {
    return Reference(path).LoadSceneAsync(path, mode);
}

GameObject* AssetLoader::Instantiate(std::string_view path, const InstantiationParameters& parameters) {
    const auto prefab = LoadAsset<Prefab>(path);
    // The reference belongs to the loader and not to the copy: it stays when the copy is
    // destroyed, and also when the load fails.
    return prefab ? parameters.Instantiate(*prefab) : nullptr;
}

GameObject* AssetLoader::Instantiate(std::string_view path, GameObject* parent, bool worldPositionStays) {
    return Instantiate(path, {parent, worldPositionStays});
}

GameObject* AssetLoader::Instantiate(std::string_view path, Vec3 position, Quat rotation,
                                     GameObject* parent) {
    return Instantiate(path, {position, rotation, parent});
}

std::shared_ptr<InstantiateRequest> AssetLoader::InstantiateAsync(std::string_view path,
                                                                  const InstantiationParameters& parameters) {
    return InstantiateRequest::Create(*LoadAssetAsync<Prefab>(path), parameters);
}

std::shared_ptr<InstantiateRequest> AssetLoader::InstantiateAsync(std::string_view path, GameObject* parent,
                                                                  bool worldPositionStays) {
    return InstantiateAsync(path, {parent, worldPositionStays});
}

std::shared_ptr<InstantiateRequest> AssetLoader::InstantiateAsync(std::string_view path, Vec3 position,
                                                                  Quat rotation, GameObject* parent) {
    return InstantiateAsync(path, {position, rotation, parent});
}

void AssetLoader::ReleaseAsset(std::string_view path) {
    CheckNotDisposed();
    // A path that this loader does not hold is ignored, so a stray release cannot take down a
    // count that belongs to another loader.
    if (_refAssetPaths.erase(path)) _counter->Decrease(path);
}

void AssetLoader::Dispose() {
    const auto counter = std::exchange(_counter, nullptr);
    if (!counter) return;
    // The destructor comes here too, and must not raise over a count that someone else has taken down.
    for (const NormalizedPath& path : _refAssetPaths) LogExceptions([&] { counter->Decrease(path); });
}

AssetManager& AssetLoader::Reference(std::string_view path) {
    CheckNotDisposed();
    // Asking twice for "UI/Icon/Music/song01" inserts it once, so the count rises by 1 and a
    // single ReleaseAsset takes it back.
    if (_refAssetPaths.insert(path).second) _counter->Increase(path);
    return *_assetManager;
}

void AssetLoader::CheckNotDisposed() const {
    if (IsDisposed()) throw std::logic_error("AssetLoader already disposed");
}

}  // namespace zelkan::asset

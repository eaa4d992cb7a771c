#pragma once

#include <memory>
#include <string_view>
#include <unordered_set>

#include "zelkan/asset/asset_manager.h"
#include "zelkan/asset/instantiate_request.h"

namespace zelkan::asset {

/// One owner's way to load content by asset path, such as "Config/GameConfig". It holds one reference for
/// each path it was asked for, and gives them back when it is disposed or destroyed; that may happen on any
/// thread, and after the manager has gone.
///
///     _loader = assetManager.CreateAssetLoader();
///     const auto icon = _loader.LoadAsset<Texture>("UI/Icon/Music/song01");
///
/// A load that fails gives null. A path without a folder or a name raises std::invalid_argument, and any use
/// after Dispose std::logic_error.
class AssetLoader {
public:
    /// One that is disposed from the start, for a member that gets its loader later.
    AssetLoader() = default;
    explicit AssetLoader(AssetManager& assetManager);
    AssetLoader(AssetLoader&& other) noexcept;
    /// Disposes the loader that this one was.
    AssetLoader& operator=(AssetLoader other) noexcept;
    ~AssetLoader() { Dispose(); }

    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view path) {
        return Reference(path).LoadAsset<T>(path);
    }
    template <class T>
    std::shared_ptr<AssetRequest> LoadAssetAsync(std::string_view path) {
        return Reference(path).LoadAssetAsync<T>(path);
    }

    void LoadScene(std::string_view path, engine::LoadSceneMode mode);
    std::shared_ptr<SceneRequest> LoadSceneAsync(std::string_view path, engine::LoadSceneMode mode);

    /// Loads a template and copies it.
    engine::GameObject* Instantiate(std::string_view path, const InstantiationParameters& parameters = {});
    engine::GameObject* Instantiate(std::string_view path, engine::GameObject* parent,
                                    bool worldPositionStays);
    engine::GameObject* Instantiate(std::string_view path, engine::Vec3 position, engine::Quat rotation,
                                    engine::GameObject* parent);

    std::shared_ptr<InstantiateRequest> InstantiateAsync(std::string_view path,
                                                         const InstantiationParameters& parameters = {});
    std::shared_ptr<InstantiateRequest> InstantiateAsync(std::string_view path, engine::GameObject* parent,
                                                         bool worldPositionStays);
    std::shared_ptr<InstantiateRequest> InstantiateAsync(std::string_view path, engine::Vec3 position,
                                                         engine::Quat rotation, engine::GameObject* parent);

    /// Gives back the reference for one path.
    void ReleaseAsset(std::string_view path);

    void Dispose();
    bool IsDisposed() const { return !_counter; }

private:
    /// Takes the reference for `path`, unless it has it already, and gives the manager to load it with.
    AssetManager& Reference(std::string_view path);
    void CheckNotDisposed() const;

    engine::Ref<AssetManager> _assetManager;
    std::shared_ptr<ReferenceCounter> _counter;
    std::unordered_set<NormalizedPath> _refAssetPaths;
};

}  // namespace zelkan::asset

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "zelkan/asset/asset_request.h"
#include "zelkan/asset/asset_type.h"
#include "zelkan/asset/normalized_path.h"
#include "zelkan/asset/scene_request.h"

namespace zelkan::asset {

class AssetLoader;
class ReferenceCounter;

/// Loads assets and scenes by path, and counts who still needs them. Owners do not load through it but
/// through an AssetLoader of their own. Only the reference counts may be used from another thread.
class AssetManager : public engine::Object {
public:
    AssetManager();
    AssetManager(const AssetManager&) = delete;

    AssetLoader CreateAssetLoader();

    /// Lets go of whatever no loader holds a reference for.
    virtual void UnloadUnusedAssets() = 0;

    virtual std::shared_ptr<engine::Asset> LoadAssetOfType(std::string_view path, AssetType type) = 0;
    virtual std::shared_ptr<AssetRequest> LoadAssetOfTypeAsync(std::string_view path, AssetType type) = 0;
    virtual void LoadScene(std::string_view path, engine::LoadSceneMode mode) = 0;
    virtual std::shared_ptr<SceneRequest> LoadSceneAsync(std::string_view path,
                                                         engine::LoadSceneMode mode) = 0;

    /// Once a frame: moves the asynchronous requests on.
    virtual void Update(float dt) = 0;

    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadAssetOfType(path, AssetType::Of<T>()));
    }
    template <class T>
    std::shared_ptr<AssetRequest> LoadAssetAsync(std::string_view path) {
        return LoadAssetOfTypeAsync(path, AssetType::Of<T>());
    }

    void IncreaseAssetReferenceCount(const NormalizedPath& path);
    /// Raises std::logic_error for a path that holds no reference.
    void DecreaseAssetReferenceCount(const NormalizedPath& path);
    /// Calls `action` with each referenced path and its count, under the counter's lock.
    void ForeachAssetReferences(const std::function<void(const NormalizedPath&, int)>& action) const;
    std::string DumpAssetReferences() const;

private:
    friend class AssetLoader;

    /// Shared with the loaders, which may outlive the manager.
    std::shared_ptr<ReferenceCounter> _assetReferenceCounter;
};

}  // namespace zelkan::asset

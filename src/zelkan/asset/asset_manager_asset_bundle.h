#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/bundle/bundle_layout.h"
#include "zelkan/asset/asset_manager.h"

namespace engine {
class AssetBundle;
class Prefab;
template <class T>
class LoadOperation;
}  // namespace engine

namespace zelkan::asset {

class AssetBundleLoadRequest;
class IAssetBundleLoader;

/// The asset manager over bundles: the folder of an asset path names the bundle. Bundles and assets stay
/// cached until UnloadUnusedAssets; a failure is remembered only until the next load call.
class AssetManagerAssetBundle : public AssetManager {
public:
    static constexpr std::string_view ASSET_BUNDLE_MANIFEST_NAME = engine::MANIFEST_ASSET;

    /// Where an asset path leads. For "Audio/Mixer/MasterMixer":
    struct AssetAddress {
        std::string formattedPath;  ///< "audio/mixer.ab/MasterMixer", the cache key
        std::string bundleName;     ///< "audio/mixer.ab"
        std::string assetName;      ///< "MasterMixer"
    };

    using BundleNames = std::unordered_set<std::string>;

    /// Raises std::invalid_argument for a missing argument and std::runtime_error for an unreadable manifest.
    AssetManagerAssetBundle(std::shared_ptr<IAssetBundleLoader> assetBundleLoader,
                            const std::filesystem::path& manifestBundlePath, std::string assetBundleSuffix);
    ~AssetManagerAssetBundle() override;

    void UnloadUnusedAssets() override;
    std::shared_ptr<engine::Asset> LoadAssetOfType(std::string_view path, AssetType type) override;
    std::shared_ptr<AssetRequest> LoadAssetOfTypeAsync(std::string_view path, AssetType type) override;
    void LoadScene(std::string_view path, engine::LoadSceneMode mode) override;
    std::shared_ptr<SceneRequest> LoadSceneAsync(std::string_view path, engine::LoadSceneMode mode) override;
    void Update(float dt) override;

    /// Raises std::invalid_argument for a path without a folder or without a name.
    AssetAddress FormatBundleAndAssetName(std::string_view path) const;

    /// Adds to `direct` the bundles that a loader holds a reference in or a request waits for, to `indirect`
    /// every other cached bundle, and to `unused` the indirect ones that no direct or loading bundle depends
    /// on.
    void GetBundleUsages(BundleNames& direct, BundleNames& indirect, BundleNames& unused) const;
    std::string DumpBundleDependents() const;
    std::string DumpBundleUsages() const;

    /// What LoadAssetOfTypeAsync hands out.
    class AssetRequestAssetBundle : public AssetRequest {
    public:
        AssetRequestAssetBundle(AssetAddress address, asset::AssetType type)
            : _address(std::move(address)), _assetType(type) {}

        /// The cache key.
        const std::string& Path() const { return _address.formattedPath; }
        const std::string& BundleName() const { return _address.bundleName; }
        const std::string& AssetName() const { return _address.assetName; }
        asset::AssetType AssetType() const { return _assetType; }
        const AssetAddress& Address() const { return _address; }

    private:
        AssetAddress _address;
        asset::AssetType _assetType;
    };

    /// What LoadSceneAsync hands out.
    class SceneRequestAssetBundle : public SceneRequest {
    public:
        SceneRequestAssetBundle(AssetAddress address, engine::LoadSceneMode mode)
            : _address(std::move(address)), _loadSceneMode(mode) {}

        const std::string& BundleName() const { return _address.bundleName; }
        const std::string& SceneName() const { return _address.assetName; }
        engine::LoadSceneMode LoadSceneMode() const { return _loadSceneMode; }
        const AssetAddress& Address() const { return _address; }

    private:
        AssetAddress _address;
        engine::LoadSceneMode _loadSceneMode;
    };

private:
    struct AssetLoad {
        std::shared_ptr<engine::LoadOperation<engine::Asset>> operation;
        AssetType type;
    };

    template <class T>
    using Table = std::unordered_map<NormalizedPath, T>;

    void ReadManifest(const std::filesystem::path& manifestBundlePath);
    const std::vector<std::string>& DependenciesOf(const std::string& bundleName) const;
    const std::vector<std::string>& DependentsOf(const std::string& bundleName) const;

    void CacheBundle(const NormalizedPath& bundleName, std::shared_ptr<engine::AssetBundle> bundle);
    std::shared_ptr<engine::Asset> CacheAsset(const NormalizedPath& key, std::shared_ptr<engine::Asset> asset,
                                              AssetType type);
    void CleanNullReferencedCaches();

    void LoadAssetBundle(const std::string& bundleName, bool loadDependencies);
    void LoadAssetBundleAsync(const std::string& bundleName, bool loadDependencies);
    bool IsAssetBundleAndDependenciesReady(const std::string& bundleName) const;
    /// Whether a dependency of the bundle failed to load; those still to come do not count.
    bool HasNullReferencedDependencies(const std::string& bundleName) const;
    /// Null when the bundle or one of its dependencies is not there to load from.
    engine::AssetBundle* UsableBundle(const std::string& bundleName) const;
    std::shared_ptr<engine::Prefab> LoadSceneAsset(const AssetAddress& address) const;

    void CollectBundleLoads();
    void CollectAssetLoads();
    void UpdateAssetRequest(size_t index);
    /// Whether the request has come to its end.
    bool AdvanceSceneRequest(SceneRequestAssetBundle& request);

    std::shared_ptr<IAssetBundleLoader> _assetBundleLoader;
    std::string _assetBundleSuffix;
    Table<std::vector<std::string>> _assetBundleDependencies;
    Table<std::vector<std::string>> _assetBundleDependents;

    std::vector<std::shared_ptr<AssetRequestAssetBundle>> _assetRequests;
    std::vector<std::shared_ptr<SceneRequestAssetBundle>> _sceneRequests;
    Table<std::shared_ptr<AssetBundleLoadRequest>> _assetBundleLoadRequests;
    Table<AssetLoad> _assetBundleRequests;

    /// In both caches null stands for a load that failed.
    Table<std::shared_ptr<engine::AssetBundle>> _assetBundleCache;
    Table<std::shared_ptr<engine::Asset>> _assetCache;
    /// Spares every load call a walk over the caches.
    bool _hasCachedFailures = false;
};

}  // namespace zelkan::asset

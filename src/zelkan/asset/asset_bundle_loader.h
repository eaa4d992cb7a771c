#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/bundle/asset_bundle.h"
#include "zelkan/asset/asset_bundle_downloader.h"
#include "zelkan/asset/completion_event.h"

namespace zelkan::asset {

/// A bundle on its way: first, perhaps, its file, and then the opening of that. Keep it until it is done.
class AssetBundleLoadRequest : public engine::Awaitable,
                               public std::enable_shared_from_this<AssetBundleLoadRequest> {
public:
    CompletionEvent<AssetBundleLoadRequest> onCompleted;
    /// Null while the request still waits for the file.
    std::shared_ptr<engine::AssetBundleCreateRequest> assetBundleCreateRequest;

    bool IsDone() const override { return _isDone; }

    /// Finishes an opening that has begun on the spot. Null when it failed or has not begun.
    std::shared_ptr<engine::AssetBundle> GetAssetBundle();

    /// Begins to open the file; the request is done when that is.
    void Open(const std::filesystem::path& path);
    /// Only the first call counts.
    void Done(std::shared_ptr<engine::AssetBundle> assetBundle);

private:
    std::shared_ptr<engine::AssetBundle> _assetBundle;
    bool _isDone = false;
};

/// Opens bundles by name, such as "audio/mixer.ab". A name that would lead out of the bundle folders fails.
class IAssetBundleLoader {
public:
    virtual ~IAssetBundleLoader() = default;

    /// Null when the bundle cannot be opened.
    virtual std::shared_ptr<engine::AssetBundle> Load(const std::string& bundleName) = 0;
    virtual std::shared_ptr<AssetBundleLoadRequest> LoadAsync(const std::string& bundleName) = 0;
};

/// Opens the bundles of one folder.
class AssetBundleLoaderDefault : public IAssetBundleLoader {
public:
    explicit AssetBundleLoaderDefault(std::filesystem::path directory) : _directory(std::move(directory)) {}

    std::shared_ptr<engine::AssetBundle> Load(const std::string& bundleName) override;
    std::shared_ptr<AssetBundleLoadRequest> LoadAsync(const std::string& bundleName) override;

private:
    std::filesystem::path _directory;
};

/// Opens the files that a downloader finds or fetches. Only LoadAsync ever uses the network.
class AssetBundleLoaderWithDownloader : public IAssetBundleLoader, public engine::Object {
public:
    explicit AssetBundleLoaderWithDownloader(std::shared_ptr<IAssetBundleDownloader> downloader)
        : _downloader(std::move(downloader)) {}

    std::shared_ptr<engine::AssetBundle> Load(const std::string& bundleName) override;
    std::shared_ptr<AssetBundleLoadRequest> LoadAsync(const std::string& bundleName) override;

private:
    std::shared_ptr<IAssetBundleDownloader> _downloader;
    std::unordered_map<std::string, std::shared_ptr<AssetBundleLoadRequest>> _assetBundleLoadRequests;
};

}  // namespace zelkan::asset

#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/bundle/asset_bundle.h"
#include "zelkan/asset/completion_event.h"

namespace zelkan::asset {

/// The wait for a current copy of a bundle on this device.
class AssetBundleDownloadRequest : public engine::Awaitable {
public:
    explicit AssetBundleDownloadRequest(std::string bundleName) : _bundleName(std::move(bundleName)) {}

    CompletionEvent<AssetBundleDownloadRequest> onComplete;

    bool IsDone() const override { return _isDone; }
    bool IsSuccess() const { return _isSuccess; }
    const std::string& BundleName() const { return _bundleName; }
    /// Where the file is, or after a failure where it would have been.
    const std::filesystem::path& BundlePath() const { return _bundlePath; }

    /// Only the first call counts.
    void Done(bool isSuccess, std::filesystem::path bundlePath) {
        if (std::exchange(_isDone, true)) return;
        _isSuccess = isSuccess;
        _bundlePath = std::move(bundlePath);
        onComplete.Raise(*this);
    }

private:
    std::string _bundleName;
    std::filesystem::path _bundlePath;
    bool _isDone = false;
    bool _isSuccess = false;
};

/// Finds the files of bundles, and fetches those that are missing or stale.
class IAssetBundleDownloader {
public:
    virtual ~IAssetBundleDownloader() = default;

    /// Whether the bundle is shipped, or downloaded and known to be current.
    virtual bool IsBundleReady(const std::string& bundleName) = 0;
    /// Opens whatever copy is on the device, without the network; null when there is none.
    virtual std::shared_ptr<engine::AssetBundle> Load(const std::string& bundleName) = 0;
    /// Done on return for a bundle that is ready.
    virtual std::shared_ptr<AssetBundleDownloadRequest> RequestBundle(const std::string& bundleName) = 0;
};

}  // namespace zelkan::asset

#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/routine.h"

namespace zelkan::asset {
class AssetBundleDownloadRequest;
class IAssetBundleDownloader;
}  // namespace zelkan::asset

namespace zelkan::routine {
class CoroutineUpdater;
}

namespace game {

/// Fetches in the background every level bundle that is missing or stale, so that a level is usually on the
/// device before the player opens it. What fails is tried again for as long as the game runs.
class BackendAssetBundleDownloader {
public:
    /// Few enough to leave bandwidth for a level that the player opens.
    static constexpr size_t MAX_DOWNLOAD_COUNT = 3;
    /// In seconds of game time.
    static constexpr float RETRY_DELAY = 5;

    BackendAssetBundleDownloader(std::shared_ptr<zelkan::asset::IAssetBundleDownloader> assetBundleDownloader,
                                 std::string assetBundleSuffix);
    BackendAssetBundleDownloader(const BackendAssetBundleDownloader&) = delete;
    ~BackendAssetBundleDownloader();

    /// Queues the bundles of the level table. Only the first call counts.
    void Start();
    /// The same for the bundles of these assets.
    void Start(const std::vector<std::string>& assetPaths);

    /// Once a frame.
    void Update();

    /// Raises std::invalid_argument for a path without a folder.
    std::string GetBundleNameOfAssetPath(std::string_view assetPath) const;

private:
    engine::Routine RetryFailedBundles();

    std::shared_ptr<zelkan::asset::IAssetBundleDownloader> _assetBundleDownloader;
    std::string _assetBundleSuffix;
    engine::Ref<zelkan::routine::CoroutineUpdater> _coroutineUpdater;
    engine::RoutineHandle _retryLoop;

    std::deque<std::string> _requireDownloadBundles;
    std::vector<std::shared_ptr<zelkan::asset::AssetBundleDownloadRequest>> _requestingBundles;
    std::vector<std::string> _failedBundles;
    bool _isStarted = false;
};

}  // namespace game

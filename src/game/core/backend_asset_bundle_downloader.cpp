/*
 * Moves bundle names through three lists: waiting, being requested, and failed. Start fills the
 * first, Update turns waiting names into requests and clears out the finished ones, and a routine
 * puts failed names back among the waiting. Nothing is requested unless Update keeps being called.
 */
#include "game/core/backend_asset_bundle_downloader.h"

#include <fmt/format.h>

#include "engine/bundle/bundle_layout.h"
#include "game/config/config_simple_accessor.h"
#include "zelkan/asset/asset_bundle_downloader.h"
#include "zelkan/pool/collection_pool.h"
#include "zelkan/routine/coroutine_updater.h"

namespace game {

using namespace engine;

BackendAssetBundleDownloader::BackendAssetBundleDownloader(
    std::shared_ptr<zelkan::asset::IAssetBundleDownloader> assetBundleDownloader,
    std::string assetBundleSuffix)
    : _assetBundleDownloader(std::move(assetBundleDownloader)),
      _assetBundleSuffix(std::move(assetBundleSuffix)),
      _coroutineUpdater(zelkan::routine::CoroutineUpdater::Get("BackendAssetBundleDownloader")) {}

BackendAssetBundleDownloader::~BackendAssetBundleDownloader() {
    // The routine works on this object's members, so it must not outlive them.
    _retryLoop.Stop();
}

void BackendAssetBundleDownloader::Start() {
    std::vector<std::string> assetPaths;
    for (const auto& level : config::ConfigSimpleAccessor::GetLevelConfig().LevelList())
        assetPaths.push_back(level.MapDataPath());
    Start(assetPaths);
}

void BackendAssetBundleDownloader::Start(const std::vector<std::string>& assetPaths) {
    // Both overloads share this flag, so whichever gets here first decides the list.
    if (std::exchange(_isStarted, true)) return;
    const auto seen = zelkan::pool::HashSetPool<std::string>::GetScoped();
    for (const std::string& path : assetPaths) {
        const std::string name = GetBundleNameOfAssetPath(path);
        // The set is asked first, so two assets in one folder queue their bundle once and its
        // readiness is checked once.
        if (seen->insert(name).second && !_assetBundleDownloader->IsBundleReady(name))
            _requireDownloadBundles.push_back(name);
    }
    _retryLoop = _coroutineUpdater->StartRoutine(RetryFailedBundles());
}

void BackendAssetBundleDownloader::Update() {
    // With five names waiting and one request running, two more are started and three names stay.
    // A slot freed by the loop below is filled on the next call.
    while (!_requireDownloadBundles.empty() && _requestingBundles.size() < MAX_DOWNLOAD_COUNT) {
        _requestingBundles.push_back(_assetBundleDownloader->RequestBundle(_requireDownloadBundles.front()));
        _requireDownloadBundles.pop_front();
    }
    // Goes backwards so that an erase shifts only entries already visited. The test comes before
    // the decrement: three requests give 2, 1, 0, and an empty list ends at once.
    for (size_t i = _requestingBundles.size(); i-- > 0;) {
        const auto& request = *_requestingBundles[i];
        if (!request.IsDone()) continue;
        // The name is copied before the erase, which may destroy the request that `request` refers
        // to.
        if (!request.IsSuccess()) _failedBundles.push_back(request.BundleName());
        _requestingBundles.erase(_requestingBundles.begin() + i);
    }
}

std::string BackendAssetBundleDownloader::GetBundleNameOfAssetPath(std::string_view assetPath) const {
    const std::string_view folder = FolderOfAsset(assetPath);
    if (folder.empty())
        throw std::invalid_argument(
            fmt::format("assetPath error \"{}\" do not contain bundle name", assetPath));
    return BundleOfFolder(folder, _assetBundleSuffix);
}

// Passes come at a fixed interval, not a fixed time after each failure: a bundle that fails one
// second after a pass is queued again about four seconds later.
Routine BackendAssetBundleDownloader::RetryFailedBundles() {
    while (true) {
        // The exchange empties the failed list as it hands it over, so each failure is queued
        // once, behind the names already waiting.
        for (std::string& name : std::exchange(_failedBundles, {}))
            _requireDownloadBundles.push_back(std::move(name));
        co_await WaitForSeconds(RETRY_DELAY);
    }
}

}  // namespace game

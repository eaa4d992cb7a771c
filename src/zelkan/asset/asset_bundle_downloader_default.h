#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/component.h"
#include "zelkan/asset/asset_bundle_downloader.h"
#include "zelkan/asset/bundle_request.h"

namespace zelkan::asset {

/// Finds a bundle among the shipped files or the earlier downloads, or fetches it from the content server.
/// The server's ETag is a bundle's MD5. A downloaded file is trusted while it matches the hash that the
/// server last gave under this app version, which the preferences keep; a shipped one is never checked or
/// replaced.
class AssetBundleDownloaderDefault : public IAssetBundleDownloader {
public:
    static constexpr std::string_view HEADER_KEY_HASH = "ETag";
    static constexpr std::string_view LOG_TAG = "[BundleDownloader]";
    static constexpr int BUNDLE_HEAD_REQUEST_TIMEOUT = 10;
    static constexpr int BUNDLE_DOWNLOAD_TIMEOUT = 40;

    enum class BundleStatus {
        Local,
        NotExist,
        DownloadedHashMissing,
        DownloadedHashNotMatch,
        DownloadedHashMatch
    };

    /// `streamingAssetsFilePaths` are the shipped files, relative to the application's assets folder. With an
    /// empty `downloadUrl` there is no server, and whatever needs one fails at once. The work runs in
    /// routines on `runner`.
    AssetBundleDownloaderDefault(std::filesystem::path localDirectory,
                                 std::filesystem::path downloadDirectory,
                                 const std::vector<std::string>& streamingAssetsFilePaths,
                                 std::string downloadUrl, engine::Component& runner);
    AssetBundleDownloaderDefault(const AssetBundleDownloaderDefault&) = delete;
    /// Requests that are under way never complete.
    ~AssetBundleDownloaderDefault() override;

    bool IsBundleReady(const std::string& bundleName) override;
    std::shared_ptr<engine::AssetBundle> Load(const std::string& bundleName) override;
    std::shared_ptr<AssetBundleDownloadRequest> RequestBundle(const std::string& bundleName) override;

    /// The request behind RequestBundle, which also tells the progress and the kind of a failure.
    std::shared_ptr<BundleRequest> RequestBundle_Internal(const std::string& bundleName);

    /// Hashes a downloaded file anew each time. One that cannot be read does not match.
    BundleStatus GetBundleStatus(const std::string& bundleName) const;

    // An empty argument raises std::invalid_argument.

    static std::optional<std::string> TryGetBundleCachedHash(const std::string& bundleName);
    static void SetBundleCachedHash(const std::string& bundleName, const std::string& hash);

    /// In seconds, in place of the two constants.
    void SetTimeouts(double hashRequest, double download);

    /// With every backslash turned into "/".
    static std::string FormatPath(std::string path);

private:
    using RequestResult = BundleRequest::RequestResult;

    bool IsFileExist(const std::filesystem::path& path) const;
    bool IsInStreamingAssets(const std::filesystem::path& path) const;
    bool IsInLocalDirectory(const std::string& bundleName) const;
    bool IsInDownloadDirectory(const std::string& bundleName) const;

    engine::Routine Track(std::shared_ptr<BundleRequest> request);
    engine::Routine Provide(BundleRequest& request);
    engine::Routine RequestBundleHash(BundleRequest& request);
    engine::Routine RequestBundleDownload(BundleRequest& request);

    void Succeed(BundleRequest& request, const std::filesystem::path& path, std::string_view how);
    void Fail(BundleRequest& request, RequestResult result, std::string_view error);

    std::filesystem::path _localDirectory;
    std::filesystem::path _downloadDirectory;
    std::unordered_set<std::string> _streamingAssetsFilePaths;
    std::string _downloadUrl;
    double _hashRequestTimeout = BUNDLE_HEAD_REQUEST_TIMEOUT;
    double _downloadTimeout = BUNDLE_DOWNLOAD_TIMEOUT;

    engine::Ref<engine::Component> _runner;
    std::vector<engine::RoutineHandle> _routines;
    std::unordered_map<std::string, std::shared_ptr<BundleRequest>> _bundleRequests;
};

}  // namespace zelkan::asset

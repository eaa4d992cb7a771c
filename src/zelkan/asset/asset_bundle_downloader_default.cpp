/*
 * Answers requests for bundles from the local folder, from the download folder, or from a content
 * server. RequestBundle gives each caller its own request, tied to one shared BundleRequest per
 * name, which a routine carries through Track and Provide. Provide settles it at once if a usable
 * copy is there, asks the server for a hash if none is stored, and downloads if the copy is
 * missing or stale. Hashes are kept in the preferences between runs. Each outcome passes through
 * Succeed or Fail, which log it and complete the request.
 */
#include "zelkan/asset/asset_bundle_downloader_default.h"

#include <algorithm>
#include <future>

#include "engine/bundle/bundle_layout.h"
#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/core/md5.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "engine/net/web_request.h"
#include "zelkan/asset/md5_util.h"
#include "zelkan/util/parse.h"

namespace zelkan::asset {

using namespace engine;
using Downloader = AssetBundleDownloaderDefault;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view NO_SERVER = "no content server is set (contentHost)";

void LogStep(const BundleRequest& request, std::string_view step) {
    Log::Info("{} {} bundle request {}", Downloader::LOG_TAG, request.BundleName(), step);
}

// The application version is part of the key, so a hash stored under one version is not found by
// another, and the server is asked again. Backslashes are turned so that both spellings of a name
// share one key.
std::string HashKey(const std::string& bundleName) {
    if (bundleName.empty()) throw std::invalid_argument("bundleName");
    return Downloader::FormatPath(fmt::format("{}_{}", bundleName, Application::Version()));
}

// Quotes around the header's value are taken off, since the hash is compared with bare MD5 text.
std::string ReportedHash(const WebRequest& answer) {
    std::string_view hash = answer.ResponseHeader(Downloader::HEADER_KEY_HASH);
    while (hash.starts_with('"')) hash.remove_prefix(1);
    while (hash.ends_with('"')) hash.remove_suffix(1);
    return std::string(hash);
}

/// Empty for an answer that is of use.
std::string_view FaultOf(const WebRequest& answer) {
    // A failed exchange reports its own error before the header is looked at. The view may point
    // into the answer, so it should be used while the answer is held.
    if (!answer.IsSuccess()) return answer.Error();
    return ReportedHash(answer).empty() ? "no hash header available" : "";
}

/// Whether the body was what its hash promised, and so replaced the file.
bool StoreIfGenuine(const std::shared_ptr<const WebRequest>& answer, const fs::path& path) {
    // Checked before the write, so that a damaged body leaves the existing file as it was. Case is
    // ignored because hex digits may come in either.
    if (!util::EqualsIgnoreCase(Md5(answer->Body()), ReportedHash(*answer))) return false;
    WriteFileAtomically(path, answer->Body());
    return true;
}

/// Lists a bundle's exchange for as long as its routine runs, however that ends. One that a completion
/// handler's exception ended would else stay listed, and its failure would answer every later request.
class Listing {
public:
    using Table = std::unordered_map<std::string, std::shared_ptr<BundleRequest>>;

    Listing(Table& table, const std::shared_ptr<BundleRequest>& request)
        : _table(table), _name(request->BundleName()) {
        _table[_name] = request;
    }
    // A copy would erase the entry in its own destructor, while the routine was still running.
    Listing(const Listing&) = delete;
    ~Listing() { _table.erase(_name); }

private:
    // The table is only referred to, and must outlive the listing.
    Table& _table;
    std::string _name;
};

}  // namespace

Downloader::AssetBundleDownloaderDefault(fs::path localDirectory, fs::path downloadDirectory,
                                         const std::vector<std::string>& streamingAssetsFilePaths,
                                         std::string downloadUrl, Component& runner)
    : _localDirectory(std::move(localDirectory)),
      _downloadDirectory(std::move(downloadDirectory)),
      _downloadUrl(std::move(downloadUrl)),
      _runner(runner) {
    // Stored as full paths with forward slashes, the form in which IsInStreamingAssets looks them
    // up. The match is by text, so another spelling of the same path is not found.
    for (const std::string& path : streamingAssetsFilePaths)
        _streamingAssetsFilePaths.insert(FormatPath(Application::AssetsFolder() / path));
}

Downloader::~AssetBundleDownloaderDefault() {
    // The routines work on this object, so they are stopped while its members still exist.
    for (const RoutineHandle& routine : _routines) routine.Stop();
}

void Downloader::SetTimeouts(double hashRequest, double download) {
    // Read when a web request is created, so a new value counts from the next one.
    _hashRequestTimeout = hashRequest;
    _downloadTimeout = download;
}

// What is on the device

std::string Downloader::FormatPath(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

bool Downloader::IsInStreamingAssets(const fs::path& path) const {
    return _streamingAssetsFilePaths.contains(FormatPath(path));
}

bool Downloader::IsFileExist(const fs::path& path) const {
    std::error_code ignored;
    // Shipped files are answered from the list, without asking the disk. With the error code, a
    // path that cannot be examined counts as absent instead of throwing.
    return IsInStreamingAssets(path) || fs::exists(path, ignored);
}

bool Downloader::IsInLocalDirectory(const std::string& bundleName) const {
    // The name is tested before it is joined, because joining an absolute path would replace the
    // folder altogether.
    return IsSafeBundleName(bundleName) && IsFileExist(_localDirectory / bundleName);
}

bool Downloader::IsInDownloadDirectory(const std::string& bundleName) const {
    return IsSafeBundleName(bundleName) && IsFileExist(_downloadDirectory / bundleName);
}

std::optional<std::string> Downloader::TryGetBundleCachedHash(const std::string& bundleName) {
    std::string hash = Preferences::GetString(HashKey(bundleName));
    // An empty string stands for no stored hash, which is why SetBundleCachedHash refuses to store
    // one.
    return hash.empty() ? std::nullopt : std::optional(std::move(hash));
}

void Downloader::SetBundleCachedHash(const std::string& bundleName, const std::string& hash) {
    const std::string key = HashKey(bundleName);
    if (hash.empty()) throw std::invalid_argument("hash");
    Preferences::SetString(key, hash);
    Preferences::Save();  // Without its hash a download is of no use offline.
}

Downloader::BundleStatus Downloader::GetBundleStatus(const std::string& bundleName) const {
    // A local copy wins over a downloaded one and is not compared with any hash.
    if (IsInLocalDirectory(bundleName)) return BundleStatus::Local;
    if (!IsInDownloadDirectory(bundleName)) return BundleStatus::NotExist;
    const auto hash = TryGetBundleCachedHash(bundleName);
    if (!hash) return BundleStatus::DownloadedHashMissing;
    try {
        return MD5Util::IsFileHash(_downloadDirectory / bundleName, *hash)
                   ? BundleStatus::DownloadedHashMatch
                   : BundleStatus::DownloadedHashNotMatch;
    } catch (const std::system_error&) {
        // A file that cannot be read counts as not matching, so asking for the status does not
        // fail.
        return BundleStatus::DownloadedHashNotMatch;
    }
}

bool Downloader::IsBundleReady(const std::string& bundleName) {
    const BundleStatus status = GetBundleStatus(bundleName);
    return status == BundleStatus::Local || status == BundleStatus::DownloadedHashMatch;
}

std::shared_ptr<AssetBundle> Downloader::Load(const std::string& bundleName) {
    if (!IsSafeBundleName(bundleName)) return nullptr;
    // The stored hash is not consulted here, so a stale download can still be opened when there is
    // no network.
    return AssetBundle::LoadFromFile((IsInLocalDirectory(bundleName) ? _localDirectory : _downloadDirectory) /
                                     bundleName);
}

// Requests

std::shared_ptr<AssetBundleDownloadRequest> Downloader::RequestBundle(const std::string& bundleName) {
    auto request = std::make_shared<AssetBundleDownloadRequest>(bundleName);
    // The handler holds the caller's request by shared pointer, which keeps it alive until the
    // answer arrives. The detailed result is reduced to success or failure.
    RequestBundle_Internal(bundleName)->onComplete.Add([request](BundleRequest& done) {
        request->Done(done.Result() == RequestResult::Success, done.BundlePath());
    });
    return request;
}

std::shared_ptr<BundleRequest> Downloader::RequestBundle_Internal(const std::string& bundleName) {
    // Callers that ask while an exchange is running share it, so one bundle is not downloaded
    // twice at the same time.
    if (const auto found = _bundleRequests.find(bundleName); found != _bundleRequests.end())
        return found->second;
    auto request = std::make_shared<BundleRequest>(bundleName);
    // Handles of finished routines are dropped here, or the list would grow with every request.
    std::erase_if(_routines, [](const RoutineHandle& routine) { return routine.IsDone(); });
    _routines.push_back(_runner->StartRoutine(Track(request)));
    // The routine may already have ended and left the table, so the pointer in hand is returned
    // rather than looked up.
    return request;
}

// The request stays in the table until its routine ends, so that its completion handlers, asking for the
// same bundle again, are answered by it at once.
Routine Downloader::Track(std::shared_ptr<BundleRequest> request) {
    // Declared before anything can throw or wait, so the entry goes away on each path out of the
    // routine. The `request` parameter keeps alive what Provide only refers to.
    const Listing listing(_bundleRequests, request);
    try {
        co_await Provide(*request);
    } catch (const std::system_error& error) {
        if (request->IsDone()) throw;  // Not ours: a completion handler raised it.
        // File errors from any step below arrive here, including those from the thread that writes
        // the download. Other exceptions pass on.
        Fail(*request, RequestResult::FileIOError, error.what());
    }
}

Routine Downloader::Provide(BundleRequest& request) {
    const std::string& name = request.BundleName();
    const fs::path path = _downloadDirectory / name;
    LogStep(request, "start");
    if (!IsSafeBundleName(name))
        co_return Fail(request, RequestResult::FileIOError, "the name leads out of the bundle folders");
    if (IsInLocalDirectory(name))
        co_return Succeed(request, _localDirectory / name, "bundle in local storage");

    // Three cases: no file means a download, a file with a stored hash is compared on the spot,
    // and a file without one needs the server's hash first.
    if (!IsInDownloadDirectory(name)) {
        LogStep(request, "progress: bundle not exist start download");
    } else if (const auto hash = TryGetBundleCachedHash(name)) {
        if (MD5Util::IsFileHash(path, *hash))
            co_return Succeed(request, path, "bundle in extra storage hash matched");
        LogStep(request, "progress: cached hash not match start download");
    } else {
        co_await RequestBundleHash(request);
        // The hash request ends the request both on a match and on a failure. Still open means
        // stale, and only then does the download follow.
        if (request.IsDone()) co_return;
        LogStep(request, "progress: request hash not match start download");
    }
    co_await RequestBundleDownload(request);
}

/// Ends the request unless the file turns out to be stale.
Routine Downloader::RequestBundleHash(BundleRequest& request) {
    constexpr RequestResult FAILURE = RequestResult::NetworkErrorHashRequest;
    if (_downloadUrl.empty()) co_return Fail(request, FAILURE, NO_SERVER);
    // Only the headers are fetched, which is enough to learn the hash without the body.
    const auto answer = WebRequest::Head(_downloadUrl + '/' + request.BundleName(), _hashRequestTimeout);
    co_await answer;
    if (const std::string_view fault = FaultOf(*answer); !fault.empty())
        co_return Fail(request, FAILURE, fault);

    const fs::path path = _downloadDirectory / request.BundleName();
    const std::string hash = ReportedHash(*answer);
    // Stored before the comparison. If the file is stale and the download then fails, the next
    // request sees the mismatch from the stored hash and goes straight to the download.
    SetBundleCachedHash(request.BundleName(), hash);
    if (MD5Util::IsFileHash(path, hash))
        Succeed(request, path, "hash request success: bundle in extra storage hash matched");
}

Routine Downloader::RequestBundleDownload(BundleRequest& request) {
    constexpr RequestResult FAILURE = RequestResult::NetworkErrorBundleDownload;
    if (_downloadUrl.empty()) co_return Fail(request, FAILURE, NO_SERVER);
    const std::string url = _downloadUrl + '/' + request.BundleName();
    LogStep(request, "progress: start download url:" + url);
    const auto answer = WebRequest::Get(url, _downloadTimeout);
    // Polled once a frame instead of awaited, so that the progress can be passed on.
    while (!answer->IsDone()) {
        request.SetProgress(answer->Progress());
        co_await NextFrame();
    }
    // The exchange can finish between two polls, leaving the last reported progress below 1.
    request.SetProgress(1);
    if (const std::string_view fault = FaultOf(*answer); !fault.empty())
        co_return Fail(request, FAILURE, fault);

    // On another thread: the write waits for the disk, and a level may be playing.
    const fs::path path = _downloadDirectory / request.BundleName();
    // The thread gets its own copies of the shared pointer and the path, so the body stays alive
    // while it is written. Destroying this future waits for the thread to finish.
    auto isStored = std::async(std::launch::async, StoreIfGenuine, answer, path);
    while (isStored.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame();
    // get() also rethrows an exception from the write, which Track turns into a FileIOError.
    if (!isStored.get()) co_return Fail(request, FAILURE, "the body does not match its hash header");

    // Recorded after the file is in place, so that the next request finds a match and needs no
    // network.
    SetBundleCachedHash(request.BundleName(), ReportedHash(*answer));
    Succeed(request, path, "file download success");
}

void Downloader::Succeed(BundleRequest& request, const fs::path& path, std::string_view how) {
    LogStep(request, fmt::format("success: {}", how));
    // Done comes last because it runs the completion handlers, which may ask for bundles
    // themselves or throw.
    request.Done(RequestResult::Success, path);
}

void Downloader::Fail(BundleRequest& request, RequestResult result, std::string_view error) {
    // Any result other than the two network errors is logged as a file operation, including a
    // refused name.
    const char* stage = result == RequestResult::NetworkErrorHashRequest      ? "hash request"
                        : result == RequestResult::NetworkErrorBundleDownload ? "bundle download"
                                                                              : "file operation";
    LogStep(request, fmt::format("error: {} error: {}", stage, error));
    // The path is where the download would have gone. The error is copied, since the view may
    // point into an answer or an exception that is about to go away.
    request.Done(result, _downloadDirectory / request.BundleName(), std::string(error));
}

}  // namespace zelkan::asset

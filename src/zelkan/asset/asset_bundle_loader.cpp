/*
 * Turns bundle names into opened bundles, either straight from one folder or through a downloader
 * that first finds or fetches the file. An asynchronous load runs from Open to the engine's
 * completion callback and on to Done, which stores the result and tells the listeners; a failure
 * to get a file skips Open and calls Done with null. With a downloader, calls for one name share a
 * request while its file is awaited.
 */
#include "zelkan/asset/asset_bundle_loader.h"

#include "engine/bundle/bundle_layout.h"

namespace zelkan::asset {

using namespace engine;

std::shared_ptr<AssetBundle> AssetBundleLoadRequest::GetAssetBundle() {
    if (!_assetBundle && assetBundleCreateRequest) _assetBundle = assetBundleCreateRequest->Result();
    return _assetBundle;
}

void AssetBundleLoadRequest::Open(const std::filesystem::path& path) {
    assetBundleCreateRequest = AssetBundle::LoadFromFileAsync(path);
    // The callback holds a weak pointer: the request owns the operation, and a strong one could
    // keep the two alive in a circle.
    assetBundleCreateRequest->OnCompleted([weak = weak_from_this()] {
        if (const auto request = weak.lock()) request->Done(request->GetAssetBundle());
    });
}

void AssetBundleLoadRequest::Done(std::shared_ptr<AssetBundle> assetBundle) {
    if (std::exchange(_isDone, true)) return;
    _assetBundle = std::move(assetBundle);
    onCompleted.Raise(*this);
}

std::shared_ptr<AssetBundle> AssetBundleLoaderDefault::Load(const std::string& bundleName) {
    return IsSafeBundleName(bundleName) ? AssetBundle::LoadFromFile(_directory / bundleName) : nullptr;
}

std::shared_ptr<AssetBundleLoadRequest> AssetBundleLoaderDefault::LoadAsync(const std::string& bundleName) {
    auto request = std::make_shared<AssetBundleLoadRequest>();
    IsSafeBundleName(bundleName) ? request->Open(_directory / bundleName) : request->Done(nullptr);
    return request;
}

std::shared_ptr<AssetBundle> AssetBundleLoaderWithDownloader::Load(const std::string& bundleName) {
    return _downloader->Load(bundleName);
}

std::shared_ptr<AssetBundleLoadRequest> AssetBundleLoaderWithDownloader::LoadAsync(
    const std::string& bundleName) {
    if (const auto found = _assetBundleLoadRequests.find(bundleName); found != _assetBundleLoadRequests.end())
        return found->second;

    const auto request = _assetBundleLoadRequests[bundleName] = std::make_shared<AssetBundleLoadRequest>();
    _downloader->RequestBundle(bundleName)
        ->onComplete.Add(this, [this, request](AssetBundleDownloadRequest& download) {
            // The entry goes before the opening starts, so it covers the wait for the file and not
            // the opening itself.
            _assetBundleLoadRequests.erase(download.BundleName());
            download.IsSuccess() ? request->Open(download.BundlePath()) : request->Done(nullptr);
        });
    return request;
}

}  // namespace zelkan::asset

/*
 * Ties the making of an object to the end of an asset load.
 */
#include "zelkan/asset/instantiate_request.h"

namespace zelkan::asset {

std::shared_ptr<InstantiateRequest> InstantiateRequest::Create(AssetRequest& assetRequest,
                                                               InstantiationParameters parameters) {
    auto request = std::make_shared<InstantiateRequest>();
    request->_instantiationParameters = std::move(parameters);
    // The handler's shared_ptr keeps the request alive until the load ends. If the load has
    // already ended, the handler runs inside Add and the request is returned done.
    assetRequest.onCompleted.Add([request](AssetRequest& loaded) { request->OnAssetLoaded(loaded); });
    return request;
}

void InstantiateRequest::OnAssetLoaded(const AssetRequest& assetRequest) {
    _isDone = true;
    if (const auto prefab = assetRequest.GetAsset<engine::Prefab>())
        _result = _instantiationParameters.Instantiate(*prefab);
    onCompleted.Raise(*this);
}

}  // namespace zelkan::asset

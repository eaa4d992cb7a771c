#pragma once

#include <memory>

#include "zelkan/asset/asset_request.h"
#include "zelkan/asset/instantiation_parameters.h"

namespace zelkan::asset {

/// An object that is made as soon as its template has loaded, whether or not anyone keeps the request.
class InstantiateRequest : public engine::Awaitable {
public:
    static std::shared_ptr<InstantiateRequest> Create(AssetRequest& assetRequest,
                                                      InstantiationParameters parameters);

    CompletionEvent<InstantiateRequest> onCompleted;

    bool IsDone() const override { return _isDone; }
    /// Null before the request is done and when the load failed.
    engine::GameObject* Result() const { return _result; }

private:
    void OnAssetLoaded(const AssetRequest& assetRequest);

    InstantiationParameters _instantiationParameters;
    engine::Ref<engine::GameObject> _result;
    bool _isDone = false;
};

}  // namespace zelkan::asset

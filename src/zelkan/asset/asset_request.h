#pragma once

#include <memory>

#include "engine/core/asset.h"
#include "engine/scene/routine.h"
#include "zelkan/asset/completion_event.h"

namespace zelkan::asset {

/// An asset on its way. A routine can `co_await` the `shared_ptr` to it.
class AssetRequest : public engine::Awaitable {
public:
    CompletionEvent<AssetRequest> onCompleted;

    bool IsDone() const override { return _isDone; }

    /// Null before the request is done, when the load failed, and when the asset is no T.
    template <class T = engine::Asset>
    std::shared_ptr<T> GetAsset() const {
        return std::dynamic_pointer_cast<T>(_asset);
    }

    /// For the manager. Only the first call counts.
    void Done(std::shared_ptr<engine::Asset> asset) {
        if (std::exchange(_isDone, true)) return;
        _asset = std::move(asset);
        onCompleted.Raise(*this);
    }

    /// Drops the handlers; the load goes on.
    virtual void Dispose() { onCompleted.Clear(); }

private:
    std::shared_ptr<engine::Asset> _asset;
    bool _isDone = false;
};

}  // namespace zelkan::asset

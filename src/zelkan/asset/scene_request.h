#pragma once

#include <memory>

#include "engine/scene/scene_manager.h"

namespace zelkan::asset {

/// A scene on its way. It is done when the scene has loaded, has failed to or was cancelled.
class SceneRequest : public engine::Awaitable {
public:
    bool IsDone() const override { return _isDone; }
    bool IsCancelled() const { return _isCancelled; }
    bool IsSceneLoaded() const { return _loadSceneOperation && _loadSceneOperation->IsDone(); }
    /// True while it still waits for its bundle.
    bool IsCancelable() const { return !_loadSceneOperation; }

    /// False when it is too late.
    bool Cancel() {
        if (IsCancelable()) _isCancelled = true;
        return IsCancelable();
    }

    /// While this is false the request stops just short of its end.
    bool AllowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) {
        _allowSceneActivation = allow;
        if (_loadSceneOperation) _loadSceneOperation->SetAllowSceneActivation(allow);
    }

    const std::shared_ptr<engine::SceneOperation>& LoadSceneOperation() const { return _loadSceneOperation; }
    void SetLoadSceneOperation(std::shared_ptr<engine::SceneOperation> operation) {
        _loadSceneOperation = std::move(operation);
        SetAllowSceneActivation(_allowSceneActivation);
    }

    /// For the manager.
    void Done() { _isDone = true; }

private:
    std::shared_ptr<engine::SceneOperation> _loadSceneOperation;
    bool _isDone = false;
    bool _isCancelled = false;
    bool _allowSceneActivation = true;
};

}  // namespace zelkan::asset

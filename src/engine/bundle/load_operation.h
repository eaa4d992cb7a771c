#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/async_operation.h"

namespace engine {

/// A load that goes on in the background, and whose result can also be had at once.
template <class T>
class LoadOperation : public AsyncOperation {
public:
    /// `finish` waits for the background work and makes the result of it, on the main thread.
    explicit LoadOperation(std::function<std::shared_ptr<T>()> finish) : _finish(std::move(finish)) {}

    /// Null when the load failed. Asking before the operation is done finishes the work on the spot.
    const std::shared_ptr<T>& Result() {
        if (_finish) _result = std::exchange(_finish, nullptr)();
        return _result;
    }

private:
    std::function<std::shared_ptr<T>()> _finish;
    std::shared_ptr<T> _result;
};

}  // namespace engine

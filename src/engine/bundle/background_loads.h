#pragma once

#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "engine/bundle/load_operation.h"
#include "engine/scene/system.h"

namespace engine {

/// Does the slow half of loads on other threads, and completes them at the beginning of a step.
class BackgroundLoads : public System {
public:
    static BackgroundLoads& Get();

    /// In lockstep, which is the default, every load ends in the step after it began, however long that step
    /// has to wait; so a run can be repeated exactly. A host with a real clock turns it off: then a load ends
    /// in the first step that finds its work done and has time left to finish it.
    void SetLockstep(bool isLockstep) { _isLockstep = isLockstep; }

    /// Runs `work` on another thread. Then `finish`, on this one, makes the result from the future of it.
    template <class T, class Work, class Finish>
    std::shared_ptr<LoadOperation<T>> Start(Work work, Finish finish) {
        using namespace std::chrono_literals;
        const auto future = std::async(std::launch::async, std::move(work)).share();
        auto operation = std::make_shared<LoadOperation<T>>([future, finish] { return finish(future); });
        _loads.push_back({.isReady = [future] { return future.wait_for(0s) == std::future_status::ready; },
                          .complete =
                              [operation] {
                                  operation->Result();
                                  operation->Complete();
                              }});
        return operation;
    }

    void Step(Phase phase) override;

private:
    struct Load {
        std::function<bool()> isReady;
        std::function<void()> complete;
    };

    std::vector<Load> _loads;
    bool _isLockstep = true;
};

}  // namespace engine

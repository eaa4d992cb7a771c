#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/object.h"
#include "engine/scene/system.h"

namespace engine {

/// Where the house plug-in makes its callbacks: off the main thread, as a real one does. They run beside the
/// part of a step that follows the updates, and are over before it ends. So whatever they hand to the main
/// thread always arrives in the next step, and a seeded run repeats exactly. One thread makes them all, from
/// the first step to the last.
class PluginThread : public System, public Object {
public:
    PluginThread();

    /// Main thread only, as is `Wait`. A callback that captures only a pointer is posted without allocating.
    void Post(Action<> callback) { _posted.push_back(std::move(callback)); }
    /// Returns once no callback is running.
    void Wait();

    void Step(Phase phase) override;

private:
    void Work(const std::stop_token& stop);

    std::vector<Action<>> _posted;
    /// Those that the thread makes, which it alone touches while it is busy. It takes turns with `_posted`,
    /// so that neither gives back its memory.
    std::vector<Action<>> _running;

    std::mutex _mutex;
    std::condition_variable_any _changed;
    bool _isBusy = false;  ///< Guarded by `_mutex`.
    std::jthread _thread;  ///< Last, so that it is stopped before the rest goes.
};

}  // namespace engine

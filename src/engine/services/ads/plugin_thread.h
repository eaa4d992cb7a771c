#pragma once

#include <functional>
#include <thread>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/system.h"

namespace engine {

/// Where the house plug-in makes its callbacks: off the main thread, as a real one does. They run beside the
/// part of a step that follows the updates, and are over before it ends. So whatever they hand to the main
/// thread always arrives in the next step, and a seeded run repeats exactly.
class PluginThread : public System, public Object {
public:
    /// Main thread only, as is `Wait`.
    void Post(std::function<void()> callback) { _posted.push_back(std::move(callback)); }
    /// Returns once no callback is running.
    void Wait() { _thread = {}; }

    void Step(Phase phase) override;

private:
    std::vector<std::function<void()>> _posted;
    std::jthread _thread;
};

}  // namespace engine

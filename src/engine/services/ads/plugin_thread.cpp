#include "engine/services/ads/plugin_thread.h"

#include "engine/core/log.h"

namespace engine {

void PluginThread::Step(Phase phase) {
    if (phase == Phase::Routines && !_posted.empty()) {
        _thread = std::jthread([callbacks = std::exchange(_posted, {})] {
            for (const auto& callback : callbacks) LogExceptions(callback);
        });
    } else if (phase == Phase::EndOfFrame) {
        Wait();
    }
}

}  // namespace engine

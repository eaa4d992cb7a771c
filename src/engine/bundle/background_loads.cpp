#include "engine/bundle/background_loads.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

BackgroundLoads& BackgroundLoads::Get() {
    return World::Get<BackgroundLoads>();
}

void BackgroundLoads::Step(Phase phase) {
    if (phase != Phase::Begin) return;
    for (Load& load : std::exchange(_loads, {})) {
        if (_isLockstep || load.isReady()) {
            LogExceptions(load.complete);
        } else {
            _loads.push_back(std::move(load));
        }
    }
}

}  // namespace engine

#include "engine/bundle/background_loads.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

/// Once a step has spent this long finishing loads, the others that are ready wait for the next one, so that
/// a frame does not build a scene, a level and its roles at once.
constexpr std::chrono::milliseconds FINISHING_BUDGET{4};

}  // namespace

BackgroundLoads& BackgroundLoads::Get() {
    return World::Get<BackgroundLoads>();
}

void BackgroundLoads::Step(Phase phase) {
    if (phase != Phase::Begin) return;
    const auto start = std::chrono::steady_clock::now();
    bool hasFinished = false;
    for (Load& load : std::exchange(_loads, {})) {
        const bool hasTime = !hasFinished || std::chrono::steady_clock::now() - start < FINISHING_BUDGET;
        if (_isLockstep || (hasTime && load.isReady())) {
            LogExceptions(load.complete);
            hasFinished = true;
        } else {
            _loads.push_back(std::move(load));
        }
    }
}

}  // namespace engine

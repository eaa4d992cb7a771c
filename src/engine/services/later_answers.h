#pragma once

#include <vector>

#include "engine/core/action.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

/// Lets a local service answer as one across a network would: never inside the asking call. Main thread only.
class LaterAnswers : public System {
public:
    /// Runs `answer` at the beginning of the next step.
    static void Post(Action<> answer) { World::Get<LaterAnswers>()._answers.push_back(std::move(answer)); }

    void Step(Phase phase) override {
        if (phase != Phase::Begin) return;
        for (const Action<>& answer : std::exchange(_answers, {})) LogExceptions(answer);
    }

private:
    std::vector<Action<>> _answers;
};

}  // namespace engine

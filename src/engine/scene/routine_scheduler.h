#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/system.h"

namespace engine {

/// One started routine, with the routines that it is awaiting.
class RoutineRun : public Awaitable {
public:
    explicit RoutineRun(Routine routine);
    /// A new run, in routine memory.
    static std::shared_ptr<RoutineRun> Make(Routine routine);

    bool IsDone() const override { return _isDone; }
    void Stop();

    /// Runs to the next wait.
    void Resume();
    /// Resumes when the wait is over and belongs to this phase.
    void Poll(Phase phase);
    void Suspend(Routine::Frame frame, const Wait& wait);

private:
    std::optional<Routine> _routine;
    Routine::Frame _innermost;
    const Wait* _wait = nullptr;
    uint64_t _waitBegan = 0;
    bool _isRunning = false;
    bool _isDone = false;
};

/// Steps the routines, oldest first.
class RoutineScheduler : public System {
public:
    ~RoutineScheduler() override;

    void Add(std::shared_ptr<RoutineRun> run) { _runs.push_back(std::move(run)); }
    void Step(Phase phase) override;

private:
    std::vector<std::shared_ptr<RoutineRun>> _runs;
};

}  // namespace engine

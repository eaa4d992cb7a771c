/*
 * Carries started routines from wait to wait. A RoutineRun owns the outermost routine and keeps
 * the innermost suspended frame with its wait: Suspend records them, Poll asks the wait, and
 * Resume continues the frame. Stop destroys the frames only when none of their code is running;
 * otherwise it raises a flag that Poll or Resume acts on afterwards.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace {

/// Hands out routine memory, for `std::allocate_shared`.
template <class T>
struct RoutineAllocator {
    using value_type = T;

    RoutineAllocator() = default;
    template <class Other>
    RoutineAllocator(const RoutineAllocator<Other>&) {}

    T* allocate(size_t count) { return static_cast<T*>(RoutineMemory::Take(count * sizeof(T))); }
    void deallocate(T* block, size_t count) noexcept { RoutineMemory::GiveBack(block, count * sizeof(T)); }

    // All instances draw on the same store, so any of them can give back what another took.
    template <class Other>
    bool operator==(const RoutineAllocator<Other>&) const {
        return true;
    }
};

}  // namespace

std::shared_ptr<RoutineRun> RoutineRun::Make(Routine routine) {
    return std::allocate_shared<RoutineRun>(RoutineAllocator<RoutineRun>(), std::move(routine));
}

RoutineRun::RoutineRun(Routine routine) : _routine(std::move(routine)), _innermost(_routine->_frame) {
    _innermost.promise().run = this;
}

void RoutineRun::Stop() {
    _isDone = true;
    if (!_isRunning) _routine.reset();
}

void RoutineRun::Resume() {
    _isRunning = true;
    _innermost.resume();
    _isRunning = false;

    // The frame still exists even if the routine stopped itself, since Stop spares it while
    // _isRunning is set.
    const bool hasEnded = _routine->_frame.done();
    // Rethrows what the outermost routine left behind, so that it reaches the log.
    if (hasEnded) LogExceptions([&] { _routine->await_resume(); });
    if (hasEnded || _isDone) Stop();
}

void RoutineRun::Poll(Phase phase) {
    if (_isDone || _wait->IsForEndOfFrame() != (phase == Phase::EndOfFrame)) return;
    // A wait begun in step 7 is first asked in step 8. The end-of-frame phase has no such delay
    // and can end a wait in the step that began it.
    if (phase == Phase::Routines && _waitBegan == Time::StepCount()) return;
    // The condition may stop this very routine, and the wait lives in its frame: that goes once it is back.
    bool isOver = false;
    _isRunning = true;
    try {
        isOver = _wait->IsOver();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        _isDone = true;
    }
    _isRunning = false;
    if (_isDone) return Stop();
    if (isOver) Resume();
}

void RoutineRun::Suspend(Routine::Frame frame, const Wait& wait) {
    _innermost = frame;
    _wait = &wait;
    _waitBegan = Time::StepCount();
}

RoutineScheduler::~RoutineScheduler() {
    for (const auto& run : std::exchange(_runs, {})) run->Stop();
}

void RoutineScheduler::Step(Phase phase) {
    if (phase != Phase::Routines && phase != Phase::EndOfFrame) return;
    // By index, because a routine may start others.
    for (size_t i = 0, count = _runs.size(); i < count; ++i) _runs[i]->Poll(phase);
    // Removed only after the loop, so that its indices hold; the rest keep their order.
    std::erase_if(_runs, [](const auto& run) { return run->IsDone(); });
}

}  // namespace engine

#include "engine/scene/routine.h"

#include <array>
#include <mutex>
#include <new>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/routine_scheduler.h"

namespace engine {

namespace {

/// Thirty steps of a sixtieth are half a second, whichever way their sum is rounded.
constexpr double TIME_TOLERANCE = 1e-6;

/// Blocks are kept by their size in grains, up to the largest kept size.
constexpr size_t GRAIN = 16;
constexpr size_t LARGEST_KEPT = 1024;

size_t Grains(size_t size) {
    return (size + GRAIN - 1) / GRAIN;
}

struct KeptBlocks {
    std::mutex mutex;
    std::array<std::vector<void*>, LARGEST_KEPT / GRAIN + 1> bySize;
};

/// Never destroyed, so that a routine that ends as the program exits can still give its frame back.
KeptBlocks& Kept() {
    static KeptBlocks& kept = *new KeptBlocks;
    return kept;
}

}  // namespace

void* RoutineMemory::Take(size_t size) {
    if (size > LARGEST_KEPT) return ::operator new(size);
    KeptBlocks& kept = Kept();
    {
        const std::scoped_lock lock(kept.mutex);
        std::vector<void*>& blocks = kept.bySize[Grains(size)];
        if (!blocks.empty()) {
            void* block = blocks.back();
            blocks.pop_back();
            return block;
        }
    }
    return ::operator new(Grains(size) * GRAIN);
}

void RoutineMemory::GiveBack(void* block, size_t size) noexcept {
    if (size <= LARGEST_KEPT) {
        KeptBlocks& kept = Kept();
        try {
            const std::scoped_lock lock(kept.mutex);
            kept.bySize[Grains(size)].push_back(block);
            return;
        } catch (const std::bad_alloc&) {
            // Then it is simply freed.
        }
    }
    ::operator delete(block);
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame frame) noexcept {
    const promise_type& promise = frame.promise();
    if (!promise.caller) return std::noop_coroutine();
    // A stopped routine goes no further, except to carry an exception out to the log.
    if (promise.run->IsDone() && !promise.exception) return std::noop_coroutine();
    return promise.caller;
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    promise_type& promise = _frame.promise();
    promise.caller = caller;
    promise.run = caller.promise().run;
    if (promise.run->IsDone()) return std::noop_coroutine();
    return _frame;
}

void Routine::await_resume() const {
    if (_frame.promise().exception) std::rethrow_exception(_frame.promise().exception);
}

bool Wait::await_suspend(Routine::Frame frame) {
    RoutineRun& run = *frame.promise().run;
    if (!run.IsDone() && CanBeSkipped() && IsOver()) return false;
    run.Suspend(frame, *this);
    return true;
}

WaitForSeconds::WaitForSeconds(double seconds) : _end(Time::Now() + seconds - TIME_TOLERANCE) {}

bool WaitForSeconds::IsOver() const {
    return Time::Now() >= _end;
}

WaitForSecondsRealtime::WaitForSecondsRealtime(double seconds)
    : _end(Time::UnscaledNow() + seconds - TIME_TOLERANCE) {}

bool WaitForSecondsRealtime::IsOver() const {
    return Time::UnscaledNow() >= _end;
}

bool RoutineHandle::IsDone() const {
    return !_run || _run->IsDone();
}

void RoutineHandle::Stop() const {
    // Through a copy, because the routine's own frame may hold this handle.
    if (const auto run = _run) run->Stop();
}

WaitForDone RoutineHandle::operator co_await() const {
    return WaitForDone(_run);
}

}  // namespace engine

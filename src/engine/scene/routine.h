#pragma once

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class RoutineRun;

/// Memory for the frames and runs of routines, which come and go many times a second. A block that is given
/// back is kept for the next one of its size, so that a routine started again and again allocates only at
/// first.
struct RoutineMemory {
    static void* Take(size_t size);
    static void GiveBack(void* block, size_t size) noexcept;
};

/// A list of steps that goes on over many frames:
///
///     Routine Door::Open() {
///         co_await WaitForSeconds(0.5f);
///         co_await Swing();  // another routine, to its end
///     }
///
/// It does nothing until a component starts it or another routine awaits it. Take arguments by value, and
/// write routines as functions: a lambda's captures are gone by the first wait. An exception travels to the
/// awaiting routine, and from the outermost one to the log.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept;
        };

        static void* operator new(size_t size) { return RoutineMemory::Take(size); }
        static void operator delete(void* frame, size_t size) noexcept {
            RoutineMemory::GiveBack(frame, size);
        }

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        RoutineRun* run = nullptr;
        Frame caller;
        std::exception_ptr exception;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RoutineRun;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Something that a routine can wait for. It is asked once a step, from the next step on.
class Wait {
public:
    virtual ~Wait() = default;

    virtual bool IsOver() const = 0;
    /// Whether the routine goes straight on when there is nothing to wait for.
    virtual bool CanBeSkipped() const { return false; }
    virtual bool IsForEndOfFrame() const { return false; }

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

class NextFrame : public Wait {
public:
    bool IsOver() const override { return true; }
};

/// Until after this step's late updates.
class WaitForEndOfFrame : public NextFrame {
public:
    bool IsForEndOfFrame() const override { return true; }
};

/// Game time, which the time scale stretches.
class WaitForSeconds : public Wait {
public:
    explicit WaitForSeconds(double seconds);
    bool IsOver() const override;

private:
    double _end;
};

class WaitForSecondsRealtime : public Wait {
public:
    explicit WaitForSecondsRealtime(double seconds);
    bool IsOver() const override;

private:
    double _end;
};

/// Goes straight on when the condition already holds. Let the lambda capture only pointers and references:
/// g++ 12 destroys other captures twice inside a `co_await`.
class WaitUntil : public Wait {
public:
    explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool IsOver() const override { return _condition(); }
    bool CanBeSkipped() const override { return true; }

private:
    std::function<bool()> _condition;
};

/// Work that ends later. A routine can `co_await` a `shared_ptr` to one; a null one counts as done.
class Awaitable {
public:
    virtual ~Awaitable() = default;
    virtual bool IsDone() const = 0;
};

class WaitForDone : public Wait {
public:
    explicit WaitForDone(std::shared_ptr<const Awaitable> work) : _work(std::move(work)) {}
    bool IsOver() const override { return !_work || _work->IsDone(); }
    bool CanBeSkipped() const override { return true; }

private:
    std::shared_ptr<const Awaitable> _work;
};

template <std::derived_from<Awaitable> Work>
WaitForDone operator co_await(const std::shared_ptr<Work>& work) {
    return WaitForDone(work);
}

/// A routine that was started. Dropping the handle lets it run on; another routine can `co_await` it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineRun> run) : _run(std::move(run)) {}

    /// Ended, stopped or never started.
    bool IsDone() const;
    /// A routine that stops itself runs on to its next `co_await`.
    void Stop() const;

    WaitForDone operator co_await() const;

private:
    std::shared_ptr<RoutineRun> _run;
};

}  // namespace engine

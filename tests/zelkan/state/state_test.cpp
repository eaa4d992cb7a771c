/*
 * Pushes, replaces and pops states on a stack and compares the order of their hooks with one
 * string that the states share. Only the top state is current: pushing suspends the one below,
 * popping resumes it, and a transition replaces the top alone. Several tests change the stack from
 * inside a hook, where the order of changes and the lifetime of the running state matter most.
 */
#include "support/world_test.h"
#include "zelkan/state/state_manager.h"

namespace zelkan::state {
namespace {

struct State : StateBase {
    State(std::string name, std::string& calls) : name(std::move(name)), calls(calls) {}

    void OnEnter() override { calls += " enter" + name; }
    void OnExit() override {
        calls += " exit" + name;
        if (onExit) onExit();
    }
    void OnSuspend() override { calls += " suspend" + name; }
    void OnResume() override { calls += " resume" + name; }
    void OnUpdate(float) override {
        // The action runs before the note, so a state replaced by it still writes its own update
        // afterwards.
        if (onUpdate) onUpdate();
        calls += " update" + name;
    }

    std::string name;
    std::string& calls;
    std::function<void()> onUpdate, onExit;
};

struct States : support::WorldTest {
    std::unique_ptr<State> Make(std::string name) { return std::make_unique<State>(std::move(name), calls); }

    std::string calls;
    StateManager<State> states;
};

TEST_F(States, LeavesTheOldStateBeforeTheNextOneStarts) {
    // Popping an empty stack calls no hook.
    states.Pop();
    states.TransitionTo(Make("A"));
    states.Push(Make("B"));
    // B is replaced by C above A, which stays suspended until C is popped.
    states.TransitionTo(Make("C"));
    states.Update(0);
    states.Pop();
    states.Pop();
    states.Update(0);
    EXPECT_EQ(calls, " enterA suspendA enterB exitB enterC updateC exitC resumeA exitA");
    EXPECT_EQ(states.CurrentState(), nullptr);
}

TEST_F(States, DisposingExitsOnlyTheCurrentStateAndKeepsTheStack) {
    states.Dispose();
    states.Push(Make("A"));
    std::unique_ptr<State> second = Make("B");
    // Kept for the comparison below, as the push takes the ownership.
    const State* top = second.get();
    states.Push(std::move(second));
    states.Dispose();
    // A gets no exit, and both states stay on the stack.
    EXPECT_EQ(calls, " enterA suspendA enterB exitB");
    EXPECT_EQ(states.CurrentState(), top);
}

TEST_F(States, AStateThatReplacesItselfLivesToTheEndOfTheStep) {
    states.Push(Make("A"));
    const engine::Ref<State> first = states.CurrentState();
    // The state is replaced while its own function still runs, so destroying it at once would pull
    // the object away from under that call. It is freed in the next step instead.
    first->onUpdate = [&] { states.TransitionTo(Make("B")); };
    states.Update(0);
    EXPECT_EQ(calls, " enterA exitA enterB updateA");
    EXPECT_TRUE(first);
    Step();
    EXPECT_FALSE(first);
}

TEST_F(States, AChangeAskedForByAHookWaitsForTheChangeUnderWay) {
    states.Push(Make("A"));
    std::unique_ptr<State> second = Make("B");
    second->onExit = [&] { states.TransitionTo(Make("X")); };
    states.Push(std::move(second));
    states.TransitionTo(Make("C"));
    // The request for X comes from B's exit but waits until C has entered, so C is left again at
    // once. X takes C's place above A, which the later pop resumes.
    EXPECT_EQ(calls, " enterA suspendA enterB exitB enterC exitC enterX");
    EXPECT_EQ(states.CurrentState()->name, "X");
    states.Pop();
    EXPECT_EQ(calls, " enterA suspendA enterB exitB enterC exitC enterX exitX resumeA");
}

TEST_F(States, WhatAHookAsksForBeforeItThrowsGoesWithTheFailedChange) {
    states.Push(Make("A"));
    std::unique_ptr<State> second = Make("B");
    second->onExit = [&] {
        states.Push(Make("X"));
        throw std::runtime_error("broken");
    };
    states.Push(std::move(second));
    EXPECT_THROW(states.TransitionTo(Make("C")), std::runtime_error);

    calls.clear();
    states.Push(Make("D"));
    // The failed transition leaves B on top, and the push of X that was waiting is dropped with
    // it; otherwise X would show up here.
    EXPECT_EQ(calls, " suspendB enterD");
}

}  // namespace
}  // namespace zelkan::state

/*
 * Checks the runners that host coroutines and queued actions, a singleton that survives scene
 * changes, and sequences that show one presentation after another. Runners are fetched by name and
 * return to a pool when disposed of. Time moves only when a test steps the world, and a sequence
 * also needs its own Update call to start the next item or to notice that the last one has ended.
 */
#include <thread>

#include "engine/scene/scene_manager.h"
#include "support/world_test.h"
#include "zelkan/routine/coroutine_updater.h"
#include "zelkan/routine/presentation.h"
#include "zelkan/routine/scene_singleton.h"

namespace zelkan::routine {
namespace {

using namespace engine;
using Runners = support::WorldTest;

Routine Count(int& steps) {
    // The increment runs after the wait, so steps counts the frames resumed and not the start.
    for (;; ++steps) co_await NextFrame();
}

TEST_F(Runners, AReleasedRunnerStopsItsRoutinesAndIsUsedAgain) {
    CoroutineUpdater& runner = CoroutineUpdater::Get("First");
    EXPECT_EQ(runner.Owner().Path(), "[CoroutineUpdater]/First");
    int steps = 0;
    runner.StartRoutine(Count(steps));
    Step(2);
    runner.Dispose();
    Step(2);
    // The two steps after the release add nothing, so the routine ended with it.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(runner.Owner().Name(), "[Inactive]");
    EXPECT_THROW(runner.Dispose(), std::logic_error);
    EXPECT_THROW(CoroutineUpdater::Release(nullptr), std::invalid_argument);

    EXPECT_EQ(&CoroutineUpdater::Get("Second"), &runner);
    // The idle runner has just been taken as Second, so another one is needed.
    EXPECT_NE(&CoroutineUpdater::Get("Third"), &runner);
    EXPECT_EQ(runner.Owner().Name(), "Second");
}

int plainFunctionCalls = 0;
void CountPlainFunctionCall() {
    ++plainFunctionCalls;
}

TEST_F(Runners, QueuedActionsRunInOrderAtTheNextUpdate) {
    CoroutineUpdater& runner = CoroutineUpdater::Get("Queue");
    std::string calls;
    // An action queued by a running action waits for the next update. If it ran in the same one,
    // an action that queues itself again would never let the update end.
    runner.InvokeOnMainThread([&] { runner.InvokeOnMainThread([&] { calls += "later"; }); });
    runner.InvokeOnMainThread([] { throw std::runtime_error("broken"); });
    // The owner is destroyed at the end of this statement, so its action is dropped.
    runner.InvokeOnMainThread({std::make_unique<Object>().get(), [&] { calls += "orphan "; }});
    // Passed over when the queue runs, unlike the lambdas: the count is still 0 after the step.
    runner.InvokeOnMainThread(&CountPlainFunctionCall);
    runner.InvokeOnMainThread(nullptr);
    runner.InvokeOnMainThread([&] { calls += "now "; });
    Step();
    EXPECT_EQ(calls, "now ");
    EXPECT_EQ(plainFunctionCalls, 0);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("broken"));
    Step();
    EXPECT_EQ(calls, "now later");
}

TEST_F(Runners, AnyThreadMayQueue) {
    CoroutineUpdater& runner = CoroutineUpdater::Get("Queue");
    int count = 0;
    const auto feed = [&] {
        // The counter can be a plain int because the actions run on the stepping thread; the
        // feeding threads only queue them.
        for (int i = 0; i < 500; ++i) runner.InvokeOnMainThread([&] { ++count; });
    };
    {
        const std::jthread one(feed), other(feed);
        Step(50);
    }
    // Both threads have been joined at the end of the block, so nothing more is queued and one
    // step empties the rest: 2 * 500 actions.
    Step();
    EXPECT_EQ(count, 1000);
}

struct Jukebox : SceneSingleton<Jukebox> {
    void OnAwake() override { ++wakes; }
    int wakes = 0;
};

TEST_F(Runners, TheFirstSingletonWinsAndPersists) {
    Jukebox& first = Jukebox::Instance();
    EXPECT_EQ(first.Owner().Name(), "[Jukebox]");
    EXPECT_EQ(first.Owner().GetScene(), &SceneManager::Get().PersistentScene());

    const Ref<Jukebox> copy = GameObject::Create("Copy").AddComponent<Jukebox>();
    // The second instance is never woken. It still exists here and is gone after the step.
    EXPECT_EQ(copy->wakes, 0);
    Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(&Jukebox::Instance(), &first);
    EXPECT_EQ(first.wakes, 1);
}

struct Slide : PresentationAbstract {
    Slide(char name, std::string& shown) : name(name), shown(shown) {}

    Routine DoPresentation() override {
        // The letter is written at the start, before the wait, so shown tells which slides have
        // begun.
        shown += name;
        co_await WaitForSeconds(1);
    }

    char name;
    std::string& shown;
};

TEST_F(Runners, PresentationsPlayOneAtATime) {
    std::string shown;
    PresentationSequence sequence(CoroutineUpdater::Get("Show"), 3);
    sequence.Enqueue(std::make_shared<Slide>('a', shown));
    sequence.Enqueue(std::make_shared<Slide>('b', shown));
    // Insert puts c ahead of the two waiting slides.
    sequence.Insert(std::make_shared<Slide>('c', shown));
    for (const char* expected : {"c", "ca", "cab"}) {
        sequence.Update();
        // The second update must not start another slide while the first is still waiting.
        sequence.Update();
        EXPECT_EQ(shown, expected);
        Run(1);
        EXPECT_FALSE(sequence.IsDone());
    }
    // The last slide has run out, but the sequence is done only once an update has seen that.
    sequence.Update();
    EXPECT_TRUE(sequence.IsDone());
}

TEST_F(Runners, PresentationsGoOnAfterTheirHostWasSwitchedOff) {
    std::string shown;
    CoroutineUpdater& runner = CoroutineUpdater::Get("Show");
    GameObject& host = runner.Owner();
    PresentationSequence sequence(runner, 2);
    const auto interrupted = std::make_shared<Slide>('a', shown);
    sequence.Enqueue(interrupted);
    sequence.Update();
    // Switching the host off cuts the first slide short. The sequence must not wait for its end,
    // or b would never be shown.
    host.SetActive(false);
    sequence.Enqueue(std::make_shared<Slide>('b', shown));
    sequence.Update();
    host.SetActive(true);
    sequence.Enqueue(interrupted);
    // The bound turns a sequence that gets stuck into a failed check instead of an endless loop.
    for (int step = 0; step < 200 && !sequence.IsDone(); ++step) {
        sequence.Update();
        Step();
    }
    EXPECT_EQ(shown, "aba");
    EXPECT_TRUE(sequence.IsDone());
}

}  // namespace
}  // namespace zelkan::routine

/*
 * Runs tweens and sequences against one object and compares its position, and the notes left by
 * callbacks, with values worked out from durations and eases. Tweens move when the world is
 * stepped, mostly in steps of a sixtieth of a second, so 30 steps are half a second. Long single
 * steps check that a sequence still passes its parts in order. The endings matter as much as the
 * motion: a tween can complete, be killed, lose its target or fail in a callback.
 */
#include "engine/animation/tween.h"

#include "engine/core/time.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TweenTest : public support::WorldTest {
protected:
    float X() const { return object.LocalPosition().x; }
    // Linear, so that the expected place is simply the share of time passed.
    Tween Slide(float to, float seconds) {
        return TweenLocalMoveX(object, to, seconds).SetEase(Ease::Linear);
    }
    // The text is captured by value, because the callback runs long after the argument is gone.
    Action<> Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    GameObject& object = GameObject::Create("Object");
    std::vector<std::string> notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // Relies on the eases standing without a gap in the enum from InSine to InOutBounce.
    for (int i = int(Ease::InSine); i <= int(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        for (int n = 0; n < 1000; ++n)
            ASSERT_NEAR(Evaluate(ease, n / 1000.0f), Evaluate(ease, (n + 1) / 1000.0f), 0.025f)
                << EnumName(ease) << n;
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::InCubic, 0.5f), 0.125f);
    // OutBack overshoots to about 1.1 before it settles, and OutBounce falls back to 0.75 in its
    // first bounce.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 0.001f);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 0.001f);
}

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndLandsExactly) {
    const Tween tween =
        TweenLocalMoveX(object, 0.3f, 0.5f).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
    Step(29);
    EXPECT_TRUE(notes.empty());
    // Moved just before the delay ends at step 30. The tween has to start from here, not from
    // where the object was when the tween was made.
    object.SetLocalPosition({100.3f, 7, 0});
    Step(16);
    // 15 steps are half of the 0.5 s. The default ease has covered 0.75 of the way by then: 100.3
    // - 0.75 * 100 = 25.3.
    EXPECT_NEAR(X(), 25.3f, 0.001f);
    Step(15);
    // The end value is hit exactly, and y, set by hand, is left alone.
    EXPECT_EQ(object.LocalPosition(), Vec3(0.3f, 7, 0));
    EXPECT_THAT(notes, ElementsAre("start", "end"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, MixesWholeNumbersAndFollowsCurves) {
    int count = 0;
    // The curve's own length of 2 is stretched over the tween's 1 s. Half a second reads it at 1,
    // where it is 0.9, and 10 + 0.9 * 10 is 19.
    const AnimationCurve curve({{0, 0}, {1, 0.9f}, {2, 1}});
    TweenValue(nullptr, 10, 20, 1, [&](int value) { count = value; }).SetEase(curve);
    Step(30);
    EXPECT_EQ(count, 19);
}

TEST_F(TweenTest, DiesWithItsTargetAndWithWhatItMoves) {
    auto target = std::make_unique<Object>();
    GameObject& doomed = GameObject::Create("Doomed");
    Slide(1, 1).SetTarget(target.get()).OnComplete(Note("targeted"));
    // The target differs from what is moved, so this tween has to end although its target lives
    // on.
    TweenScale(doomed, 2, 1).SetTarget(&object).OnComplete(Note("moved"));
    Sequence::Create(&object)
        .AppendInterval(0.5f)
        .Append(TweenScale(doomed, 3, 0.1f))
        .OnComplete(Note("sequence"));
    DelayedCall(0.5f, {target.get(), [this] { notes.push_back("delayed"); }});
    Step(6);
    target.reset();
    Destroy(&doomed);
    Run(2);
    // Six steps carried the slide to 0.1 before its target went, and there it stays.
    EXPECT_NEAR(X(), 0.1f, 1e-5f);
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(IsTweening(&object));
}

TEST_F(TweenTest, KillingByTargetSparesTheOthers) {
    Object screen;
    const Tween own = Slide(1, 1);
    // SetTarget replaces the moved object as the key for killing, so killing by the object spares
    // this tween.
    const Tween targeted = TweenScale(object, 2, 1).SetTarget(&screen);
    const Tween free = DelayedCall(1, Note("free"));
    KillTweens(&object);
    // Null is not a wildcard: a tween without a target survives this.
    KillTweens(nullptr);
    EXPECT_FALSE(own.IsActive());
    EXPECT_TRUE(targeted.IsActive() && free.IsActive() && IsTweening(&screen));
}

TEST_F(TweenTest, CallbacksMayKillRestartOrThrow) {
    Tween killer = Slide(1, 0).OnComplete(Note("killed"));
    // The tween has no length, so its first update is also its last. A kill there has to prevent
    // the completion that would follow.
    killer.OnUpdate([&] { killer.Kill(); });
    int rounds = 0;
    // Declared before it is assigned, so that the callback can capture the handle and restart the
    // very tween that is calling it.
    Tween repeater;
    repeater = DelayedCall(0.1f, [&] {
        if (++rounds < 3) repeater.Restart();
    });
    const Tween thrower = TweenProgress(nullptr, 9, [](float) { throw std::runtime_error("boom"); });
    Run(1);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(repeater.IsActive() || thrower.IsActive());
    // The tween would have run for 9 s, yet the error appears once: a throwing callback ends its
    // tween and leaves the others running.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("boom"));
}

TEST_F(TweenTest, AKeptTweenRestartsFromItsFirstStart) {
    const Tween slide = Slide(2, 0.5f).SetAutoKill(false).Pause().OnComplete(Note("end"));
    Run(1);
    EXPECT_EQ(X(), 0);
    slide.Restart();
    Run(1);
    EXPECT_EQ(X(), 2);
    slide.Restart();
    Step(15);
    // Half way from the first start at 0. Had the restart taken the present 2 as its start, the
    // object would not have moved.
    EXPECT_NEAR(X(), 1, 1e-5f);
    slide.Complete();
    // Completing a finished tween does nothing, so the two ends are those of the first run and of
    // the first call.
    slide.Complete();
    EXPECT_EQ(X(), 2);
    EXPECT_THAT(notes, ElementsAre("end", "end"));
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
    Time::SetTimeScale(0);
    DelayedCall(0.2f, Note("game"));
    DelayedCall(0.2f, Note("real")).SetUnscaled();
    Run(1);
    EXPECT_THAT(notes, ElementsAre("real"));
}

TEST_F(TweenTest, ASequenceHandsOnExactValuesEvenInOneLongStep) {
    // Slide 0 to 0.25 s, callback at 0.25, pause to 0.5, then the slide back to 1.5 with the scale
    // joined at its start and lasting to 2.5. The last callback waits for the longer of the two.
    Sequence::Create()
        .Append(Slide(4, 0.25f))
        .AppendCallback([&] { notes.push_back(fmt::format("at {}", X())); })
        .AppendInterval(0.25f)
        .Append(Slide(0, 1))
        .Join(TweenScale(object, 3, 2).SetEase(Ease::Linear))
        .InsertCallback(0.1f, Note("early"))
        .AppendCallback(Note("last"));
    // Goes past several parts at once. The callback must still see x at exactly 4, and the second
    // slide must start from there: half of its way back gives 2.
    world.Step(1);
    EXPECT_NEAR(X(), 2, 1e-5f);
    EXPECT_NEAR(object.LocalScale().x, 1.5f, 1e-5f);
    world.Step(1.49);
    EXPECT_THAT(notes, ElementsAre("early", "at 4"));
    world.Step(0.01);
    EXPECT_EQ(notes.back(), "last");
}

TEST_F(TweenTest, ASequenceStopsAtTheCallbackThatKillsIt) {
    const Sequence sequence = Sequence::Create();
    // A kill from inside has to stop the same long step from going on to the slide and the later
    // callback.
    sequence.AppendCallback([&] { sequence.Kill(); }).Append(Slide(1, 0.1f)).AppendCallback(Note("late"));
    world.Step(1);
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, SequencesLoopBothWays) {
    const auto climb = [&] {
        return Sequence::Create().Append(Slide(1, 1)).Append(Slide(5, 1)).AppendCallback(Note("top"));
    };
    climb().SetLoops(2, LoopType::Yoyo);
    world.Step(2.5);
    // A lap takes 2 s, so this is 0.5 s into the way back, half way from 5 to 1.
    EXPECT_NEAR(X(), 3, 1e-5f);
    world.Step(9);
    EXPECT_EQ(X(), 0);
    // The callback came at the end of the forward lap and not again on the way back.
    EXPECT_EQ(notes.size(), 1);

    climb().SetLoops(Tween::FOREVER);
    world.Step(6.5);
    // Three whole laps and half a second of the fourth, which adds three notes to the one before.
    EXPECT_NEAR(X(), 0.5f, 1e-5f);
    EXPECT_EQ(notes.size(), 4);
}

TEST_F(TweenTest, AYoyoSequenceCallsBothEndsOnEachLapThatGoesForward) {
    Sequence::Create()
        .AppendCallback(Note("bottom"))
        .Append(Slide(1, 0.5f))
        .AppendCallback(Note("top"))
        .SetLoops(4, LoopType::Yoyo);
    world.Step(1.25);
    // Laps of 0.5 s go up, down, up, down. At 1.25 s the third is half done, so it has called its
    // bottom but not its top.
    EXPECT_THAT(notes, ElementsAre("bottom", "top", "bottom"));
    world.Step(1);
    EXPECT_THAT(notes, ElementsAre("bottom", "top", "bottom", "top"));
    EXPECT_EQ(X(), 0);
}

// Takes both by value: they are kept in the coroutine's frame, while a reference could dangle once
// the caller returns.
Routine AwaitThenCall(Tween tween, Action<> callback) {
    co_await tween;
    callback();
}

TEST_F(TweenTest, ARoutineWaitsForCompletionOrDeath) {
    Component& runner = object.AddComponent<Component>();
    const Tween endless = Slide(1, 1).SetLoops(Tween::FOREVER);
    runner.StartRoutine(AwaitThenCall(endless, Note("killed")));
    runner.StartRoutine(AwaitThenCall(TweenScale(object, 2, 0.5f), Note("completed")));
    // Awaiting a handle without a tween has nothing to wait for and goes straight on.
    runner.StartRoutine(AwaitThenCall(Tween(), Note("empty")));
    Run(2);
    EXPECT_THAT(notes, ElementsAre("empty", "completed"));
    endless.Kill();
    // The waiting routine goes on with the next step after the kill.
    Step();
    EXPECT_EQ(notes.back(), "killed");
}

}  // namespace
}  // namespace engine

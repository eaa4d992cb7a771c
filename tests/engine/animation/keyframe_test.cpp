/*
 * Plays clips on a small figure through Animator, Animation and SkeletonGraphic, and compares the
 * pose and the order of callbacks with values worked out from the keys. The fixture spawns a
 * player with one child, the arm, which the tracks move; callbacks append to a shared list of
 * notes. Time passes by stepping the world, and a step of 0 poses again without moving on. An
 * Animator gives back what a state it leaves had moved, while an Animation leaves the last values
 * in place.
 */
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/core/time.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// A target for tracks that write the fields of a component. Describe names the fields a clip can
// reach, and the counter shows that a write is reported to the component.
struct AnimatedLamp : Component {
    void Describe(Fields& fields) override {
        fields("color", color);
        fields("label", label);
    }
    void OnFieldsChanged() override { ++changes; }

    Color color;
    std::string label;
    int changes = 0;
};
REGISTER_COMPONENT(AnimatedLamp);

class KeyframeTest : public support::WorldTest {
protected:
    // The player's own type name becomes the component key of the spawned text, so one helper
    // serves all three kinds. Each call points the arm at the newest figure, so after several
    // calls Place() reads the last one.
    template <class Player>
    Player& Make(const std::string& clips) {
        GameObject& root = Spawn(TypeName(typeid(Player)) + ": {clips: {" + clips + "}}\n" +
                                 "children: {Arm: {position: [1, 2, 3], AnimatedLamp: {}}}");
        arm = root.Find("Arm");
        return *root.GetComponent<Player>();
    }
    Vec3 Place() const { return arm->LocalPosition(); }

    Ref<GameObject> arm;
    std::vector<std::string> notes;
};

// Normal comes first and is the default. Hit lasts 0.5 s and hands over to Lift, which takes 1 s.
// Hold takes its speed and the mix of its two variants from float parameters, which count as 0
// until set.
const std::string STATES = R"(
    Normal: {},
    Lift: {tracks: {Arm: {position.y: [[0, 10], [1, 20, InQuad]]}}},
    Hit: {next: Lift, trigger: Ouch, tracks: {Arm: {position.x: [[0, 0], [0.5, 5]], active: [[0, true], [0.25, false]]}}},
    Hold: {loop: true, speed: HoldSpeed, blend: Blend, events: [[0, lap]], variants: [
        {tracks: {Arm: {position.x: [[0, 0], [1, 10]]}}},
        {tracks: {Arm: {position.z: 7}}}]})";

TEST_F(KeyframeTest, AStateMovesOnlyItsOwnAxesAndGivesThemBack) {
    Animator& animator = Make<Animator>(STATES);
    animator.SetTrigger("Ouch");
    world.Step(0.2);
    // 0.2 s of the 0.5 s from 0 to 5 is 2.
    EXPECT_NEAR(Place().x, 2, 1e-5f);
    EXPECT_TRUE(arm->IsActiveSelf());
    // No track here touches z, so a value set by hand in the middle of a clip has to survive all
    // the states that follow.
    arm->SetLocalPositionZ(9);
    world.Step(0.1);
    EXPECT_FALSE(arm->IsActiveSelf());

    world.Step(0.7);
    EXPECT_EQ(animator.CurrentState(), "Lift");
    // Hit ended at 0.5 s, so Lift has run for 0.5 s of its 1 s: InQuad gives 0.25, and 10 + 0.25 *
    // 10 is 12.5. The x and the active flag, which Hit moved and Lift does not, are back at their
    // rest.
    EXPECT_EQ(Place(), Vec3(1, 12.5f, 9));
    EXPECT_TRUE(arm->IsActiveSelf());

    animator.Play("Normal");
    Step();
    EXPECT_EQ(Place(), Vec3(1, 2, 9));
}

TEST_F(KeyframeTest, AStillOrFinishedAnimatorIsNotStepped) {
    Animator& animator = Make<Animator>(STATES);
    EXPECT_FALSE(animator.IsMoving());
    animator.Play("Lift");
    world.Step(0.6);
    // Playing the state that is already running does not restart it: 0.6 + 0.6 s passes its end at
    // y = 20, where a restart would have reached only 13.6.
    animator.Play("Lift");
    world.Step(0.6);
    EXPECT_EQ(Place().y, 20);
    EXPECT_FALSE(animator.IsMoving());

    // Starts half way, at y = 12.5. At speed 0 the animator counts as still, and setting a speed
    // again has to wake it.
    animator.Play("Lift", 0.5f);
    animator.SetSpeed(0);
    Step(5);
    EXPECT_EQ(Place().y, 12.5f);
    EXPECT_FALSE(animator.IsMoving());
    animator.SetSpeed(1);
    Run(1);
    EXPECT_EQ(Place().y, 20);
}

TEST_F(KeyframeTest, ParametersSetSpeedAndBlend) {
    Animator& animator = Make<Animator>(STATES);
    animator.onEvent.Add([&](std::string_view name) { notes.emplace_back(name); });
    animator.SetFloat("HoldSpeed", 2);
    animator.Play("Hold");
    // At speed 2 this is 2.5 s of the clip, half way through the third lap: x is 5, and the event
    // at 0 has come three times.
    world.Step(1.25);
    EXPECT_EQ(Place(), Vec3(5, 2, 3));
    // A variant without a track for an axis counts with the rest value there. Half of each gives x
    // = (5 + 1) / 2 = 3 and z = (3 + 7) / 2 = 5.
    animator.SetFloat("Blend", 0.5f);
    world.Step(0);
    EXPECT_EQ(Place(), Vec3(3, 2, 5));
    animator.SetFloat("Blend", 1);
    world.Step(0);
    EXPECT_EQ(Place(), Vec3(1, 2, 7));
    EXPECT_THAT(notes, ElementsAre("lap", "lap", "lap"));
}

TEST_F(KeyframeTest, AnEventAtTheEndOfALoopComesEachLapThoughAStepEndsThere) {
    Animator& animator = Make<Animator>("Normal: {}, Spin: {loop: true, events: [[0, top], [1, bottom]]}");
    animator.onEvent.Add([&](std::string_view name) { notes.emplace_back(name); });
    animator.Play("Spin");
    for (int i = 0; i < 6; ++i) world.Step(0.5);
    // The steps end exactly at 1, 2 and 3 s. The event at the end of a lap is raised by the step
    // that goes on from there, so the bottom of the third lap is still to come.
    EXPECT_THAT(notes, ElementsAre("top", "bottom", "top", "bottom", "top"));
}

TEST_F(KeyframeTest, AStillStateRaisesItsEventsOnlyOnEntering) {
    Animator& animator =
        Make<Animator>("Normal: {}, Pose: {events: [[0, posed]], tracks: {Arm: {position.z: 8}}}");
    animator.onEvent.Add([&](std::string_view name) { notes.emplace_back(name); });
    animator.Play("Pose");
    Step();
    // Changing a parameter or the speed may pose the state again, but must not raise its event
    // again.
    animator.SetFloat("Blend", 1);
    animator.SetSpeed(2);
    Step(2);
    EXPECT_EQ(Place().z, 8);
    EXPECT_THAT(notes, ElementsAre("posed"));
    // Unlike a clip that is still running, a finished state is entered anew when played again, and
    // so raises its event a second time.
    animator.Play("Pose");
    Step();
    EXPECT_THAT(notes, ElementsAre("posed", "posed"));
}

TEST_F(KeyframeTest, AClipOfNoLengthRaisesItsEventsThoughTimeStandsStillAtItsStart) {
    const std::string clips =
        "Normal: {}, Pop: {events: [[0, pop]], tracks: {Arm: {position.z: 8}}}, Rest: {}";
    // All three players write to the same list, but only the figure reports completion, which
    // tells its notes apart.
    const auto note = [&](std::string_view name) { notes.emplace_back(name); };
    Animator& animator = Make<Animator>(clips);
    animator.onEvent.Add(note);
    Animation& animation = Make<Animation>(clips);
    animation.onEvent.Add(note);
    SkeletonGraphic& figure = Make<SkeletonGraphic>(clips);
    figure.onEvent.Add([&](const auto&, std::string_view name) { notes.emplace_back(name); });
    figure.onComplete.Add([&](const auto& entry) { notes.push_back(entry->AnimationName() + " done"); });
    Step();

    Time::SetTimeScale(0);
    animator.Play("Pop");
    animation.Play("Pop");
    figure.SetAnimation(0, "Pop", false);
    // Rest is queued behind a clip of no length, yet it completes only once time moves again.
    figure.AddAnimation(0, "Rest", false);
    Step(2);
    EXPECT_THAT(notes, ElementsAre("pop", "Pop done"));
    Time::SetTimeScale(1);
    Step(2);
    // By now there are three pops for three players, none of them doubled by the second step.
    EXPECT_THAT(notes, ElementsAre("pop", "Pop done", "pop", "pop", "Rest done"));

    animation.Play("Pop");
    // Posing by hand before the step must not use up the event. The last note so far is "Rest
    // done", so a pop at the back comes from this replay.
    animation.Apply();
    Step();
    EXPECT_EQ(notes.back(), "pop");
}

TEST_F(KeyframeTest, DisablingFreezesAndReactivationRestartsTheDefault) {
    Animator& animator = Make<Animator>(STATES);
    animator.Play("Lift");
    world.Step(0.5);
    animator.SetEnabled(false);
    Run(1);
    animator.SetEnabled(true);
    // A step of 0 shows the pose as it was kept: the disabled second has not counted, and Lift
    // still stands at 0.5 s.
    world.Step(0);
    EXPECT_EQ(Place().y, 12.5f);

    animator.Owner().SetActive(false);
    // Switching the object off and on, unlike the component, forgets the state and begins again
    // with the first one.
    animator.Owner().SetActive(true);
    Step();
    EXPECT_EQ(animator.CurrentState(), "Normal");
    EXPECT_EQ(Place().y, 2);
}

TEST_F(KeyframeTest, SurvivesMissingStatesAndDestroyedParts) {
    Animator& animator = Make<Animator>(STATES);
    animator.Play("Hold");
    // An unknown state is logged and leaves the current one playing.
    animator.Play("Nothing");
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("Nothing")));
    // The tracks of Hold and of Hit both move the arm, so each state is stepped with its target
    // gone.
    Destroy(arm);
    Step(2);
    EXPECT_EQ(animator.CurrentState(), "Hold");
    animator.Play("Hit");
    Step();
}

TEST_F(KeyframeTest, AnimationWritesFieldsAndLeavesThem) {
    Animation& animation = Make<Animation>(R"(
        Glow: {events: [[1, end]], tracks: {Arm: {AnimatedLamp.color: [[0, "#000"], [1, [1, 0, 0]]],
                                                  AnimatedLamp.label: [[0, dark], [0.75, lit]]}}},
        Fade: {tracks: {Arm: {AnimatedLamp.color.a: 0.25}}})");
    animation.onEvent.Add([&](std::string_view name) { notes.emplace_back(name); });
    const AnimatedLamp& lamp = *arm->GetComponent<AnimatedLamp>();
    // Nothing calls Play here: the first clip starts by itself. Half way from black to red gives
    // 0.5 with alpha 1, while text cannot be mixed and holds its key until the next one at 0.75 s.
    world.Step(0.5);
    EXPECT_EQ(lamp.color, (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(lamp.label, "dark");
    EXPECT_GT(lamp.changes, 0);
    world.Step(0.5);
    EXPECT_FALSE(animation.IsPlaying());
    animation.Play("Fade");
    Step(2);
    // Fade writes alpha alone, so the red and the label are what Glow left behind.
    EXPECT_EQ(lamp.color, (Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(lamp.label, "lit");
    EXPECT_THAT(notes, ElementsAre("end"));
}

// In runs 1 s with an event half way, Idle moves all three axes from 0 to 4 in 1 s, and Wave holds
// z alone.
const std::string FIGURE = R"(
    In: {events: [[0.5, pop]], tracks: {Arm: {position.x: [[0, 0], [1, 10]]}}},
    Idle: {tracks: {Arm: {position: [[0, 0], [1, 4]]}}},
    Wave: {tracks: {Arm: {position.z: 8}}})";

TEST_F(KeyframeTest, ASkeletonQueuesLayersAndResets) {
    SkeletonGraphic& figure = Make<SkeletonGraphic>(FIGURE);
    figure.onComplete.Add([&](const auto& entry) { notes.push_back(entry->AnimationName()); });
    figure.onEvent.Add([&](const auto&, std::string_view name) { notes.emplace_back(name); });
    figure.SetAnimation(0, "In", false);
    figure.AddAnimation(0, "Idle", true);
    world.Step(1.25);
    // In ends at 1 s and the remaining 0.25 s go to Idle, which is then at a quarter of 4 on each
    // axis.
    EXPECT_EQ(Place(), Vec3(1));
    figure.SetAnimation(1, "Wave", false);
    world.Step(1.25);
    // Idle is at 1.5 s, which is 0.5 s into its second lap and so at 2. The higher track puts its
    // z of 8 over that.
    EXPECT_EQ(Place(), Vec3(2, 2, 8));
    // A looping clip reports completion at the end of a lap, so Idle appears though it plays on.
    EXPECT_THAT(notes, ElementsAre("pop", "In", "Idle", "Wave"));

    // Clearing the tracks keeps the last pose. The setup pose has to be asked for, and is there at
    // once without a step.
    figure.ClearTracks();
    Step();
    EXPECT_EQ(Place(), Vec3(2, 2, 8));
    figure.SetToSetupPose();
    EXPECT_EQ(Place(), Vec3(1, 2, 3));
}

TEST_F(KeyframeTest, ASkeletonsCallbackMayReplaceWhatPlays) {
    SkeletonGraphic& figure = Make<SkeletonGraphic>(FIGURE);
    figure.onComplete.Add([&](const auto& entry) {
        // The callback runs while In is handing over to Idle. The empty animation must displace
        // the queued Idle too, or the arm would leave its rest.
        if (entry->AnimationName() == "In") figure.SetEmptyAnimation(0);
    });
    figure.SetAnimation(0, "In", false);
    figure.AddAnimation(0, "Idle", true);
    Run(2);
    EXPECT_EQ(Place(), Vec3(1, 2, 3));
    EXPECT_FALSE(figure.IsMoving());
}

TEST_F(KeyframeTest, ALoopThatHandsOverPassesTheEventAtItsEnd) {
    SkeletonGraphic& figure = Make<SkeletonGraphic>(
        "Spin: {loop: true, events: [[0, top], [1, bottom]], tracks: {Arm: {position.x: [[0, 0], [1, 10]]}}},"
        "Rest: {tracks: {Arm: {position.x: 5}}}");
    figure.onEvent.Add([&](const auto& entry, std::string_view name) {
        notes.push_back(entry->AnimationName() + " " + std::string(name));
    });
    figure.SetAnimation(0, "Spin", true);
    figure.AddAnimation(0, "Rest", false);
    Run(2);
    // The loop gives way at the end of its first lap: the event at 1 s belongs to it, the one at 0
    // of a next lap does not.
    EXPECT_THAT(notes, ElementsAre("Spin top", "Spin bottom"));
    EXPECT_EQ(Place().x, 5);
}

TEST_F(KeyframeTest, FaultyClipsFailTheTemplate) {
    // Each pair is the body of a state with one fault, and words the error must contain, so that a
    // content author can find the place.
    const std::pair<std::string, std::string> cases[] = {
        {"tracks: {Leg: {scale: 1}}", "Leg"},
        {"tracks: {Arm: {size: 1}}", "unknown property"},
        {"tracks: {Arm: {Image.color: 1}}", "no Image"},
        {"tracks: {Arm: {AnimatedLamp.tint: 1}}", "no such field"},
        {"tracks: {Arm: {scale.w: 1}}", "no such axis"},
        {"tracks: {Arm: {scale: [1, 2]}}", "does not suit"},
        {"tracks: {Arm: {scale: [[1, 1], [0, 1]]}}", "out of order"},
        {"tracks: {Arm: {scale: [[0, 1, Wobbly]]}}", "Wobbly"},
        {"next: Nowhere", "Nowhere"},
        {"lop: true", "lop"},
    };
    for (const auto& fault : cases) {
        // The spawn sits in a lambda because the matcher has to call it to catch what it throws.
        EXPECT_THAT([&] { Make<Animator>("State: {" + fault.first + "}"); },
                    testing::ThrowsMessage<DataError>(HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace engine

/*
 * Moves a ball with a body among box colliders and checks which trigger callbacks come, and in
 * what order. `StepAt` places the ball, runs one step and hands over the notes that the ball's
 * recorder took in it, "+" for an enter and "-" for an exit. Recorders on other objects are not
 * emptied and gather notes for the whole test. Overlap queries are checked against the same
 * colliders without a step.
 */
#include "engine/physics/physics.h"

#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ContactRecorder : Component {
    void OnTriggerEnter(Collider& other) override {
        notes.push_back("+" + other.Owner().Name());
        // The note comes first, so a handler that disables colliders cannot lose it.
        onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { notes.push_back("-" + other.Owner().Name()); }

    std::vector<std::string> notes;
    Action<Collider&> onEnter;
};

class PhysicsTest : public support::WorldTest {
protected:
    BoxCollider& Box(std::string name, float z, GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(std::move(name), parent);
        object.SetLocalPositionZ(z);
        return object.AddComponent<BoxCollider>();
    }
    std::vector<std::string> StepAt(float z) {
        ball.SetPositionZ(z);
        Step();
        return std::exchange(recorder.notes, {});
    }

    GameObject& ball = Spawn("{name: Ball, SphereCollider: {radius: 0.25}, Rigidbody: {}}");
    // Initialized from `ball`, so it must stay declared below it.
    ContactRecorder& recorder = ball.AddComponent<ContactRecorder>();
};

TEST_F(PhysicsTest, ExitsComeFirstThenEntersAlongTheTrack) {
    Box("Start", 0);
    const auto& far = Box("Far", 8.4f).Owner().AddComponent<ContactRecorder>();
    Box("Near", 7.6f);
    EXPECT_THAT(StepAt(0), ElementsAre("+Start"));
    // Still touching: 0.7 is less than the box's half size of 0.5 plus the radius of 0.25.
    EXPECT_THAT(StepAt(0.7f), IsEmpty());
    // Both boxes end up 0.4 from the ball, and Far was created first. Coming from 0.7, the ball
    // meets Near first, which decides the order.
    EXPECT_THAT(StepAt(8), ElementsAre("-Start", "+Near", "+Far"));
    EXPECT_THAT(far.notes, ElementsAre("+Ball"));
}

TEST_F(PhysicsTest, FollowsParentsScalesAndSizes) {
    GameObject& group = GameObject::Create("Group");
    BoxCollider& box = Box("Box", 100, &group);
    EXPECT_THAT(StepAt(0), IsEmpty());
    group.SetPositionZ(-100);
    EXPECT_THAT(StepAt(0), ElementsAre("+Box"));
    box.Owner().SetLocalScale(0);
    // The box's centre still lies within the ball, but a box scaled to nothing touches nothing.
    EXPECT_THAT(StepAt(0), ElementsAre("-Box"));
    box.Owner().SetLocalScale(1);
    box.SetSize({1, 1, 5000});
    EXPECT_THAT(StepAt(2400), ElementsAre("+Box"));
    box.SetSize({1, 1, 40});
    // Half of 40 reaches to 20, so the contact outlasts both the new size and the ball's jump from
    // 2400, without an exit and a new enter.
    EXPECT_THAT(StepAt(19), IsEmpty());
    EXPECT_THAT(StepAt(21), ElementsAre("-Box"));
}

TEST_F(PhysicsTest, AColliderThatComesBackEntersAgain) {
    BoxCollider& box = Box("Box", 0);
    StepAt(0);
    // Switching off and on between steps forgets the contact: an enter follows, with no exit
    // before it.
    ball.GetComponent<Collider>()->SetEnabled(false);
    ball.GetComponent<Collider>()->SetEnabled(true);
    EXPECT_THAT(StepAt(0), ElementsAre("+Box"));
    box.Owner().SetActive(false);
    EXPECT_THAT(StepAt(0), IsEmpty());
    box.Owner().SetActive(true);
    Destroy(&box.Owner());
    // A destroyed object still takes part in the next step, then goes without an exit.
    EXPECT_THAT(StepAt(0), ElementsAre("+Box"));
    EXPECT_THAT(StepAt(0), IsEmpty());
}

TEST_F(PhysicsTest, ACallbackCanCallOffLaterContactsButNotItsOwn) {
    const auto& first = Box("First", 0).Owner().AddComponent<ContactRecorder>();
    BoxCollider& second = Box("Second", 0.1f);
    recorder.onEnter = [&](Collider& other) {
        // This disables First during its own contact, of which First must still hear. Second's
        // contact has not been reported yet and is dropped.
        other.SetEnabled(false);
        second.SetEnabled(false);
    };
    EXPECT_THAT(StepAt(0), ElementsAre("+First"));
    EXPECT_THAT(first.notes, ElementsAre("+Ball"));
}

TEST_F(PhysicsTest, ContactsNeedABodyAndTwoBodiesMakeOne) {
    Box("Still", 50);
    GameObject& other = Box("Other", 50).Owner();
    const auto& heard = other.AddComponent<ContactRecorder>();
    Step();
    EXPECT_THAT(heard.notes, IsEmpty());
    other.AddComponent<Rigidbody>();
    other.SetPositionZ(0);
    EXPECT_THAT(StepAt(0), ElementsAre("+Other"));
    EXPECT_THAT(heard.notes, ElementsAre("+Ball"));
}

TEST_F(PhysicsTest, OverlapBoxSeesTurnedBoxesOnItsLayersAtOnce) {
    BoxCollider& plank = Box("Plank", 20);
    plank.SetSize({0.2f, 1, 12});
    plank.Owner().SetLocalEulerAngles({0, 45, 0});
    plank.Owner().SetLayer(3);
    // Half the width plus half the length, turned by 45 degrees: (0.1 + 6) * 0.7071 = 4.313.
    EXPECT_NEAR(plank.WorldBounds().extents.x, 4.313f, 0.001f);

    EXPECT_EQ(Physics::OverlapBox({3, 0, 23}, Vec3(0.2f)).size(), 1);
    // Inside the plank's bounds, but beside the plank itself, which runs from the centre towards
    // +x and +z.
    EXPECT_EQ(Physics::OverlapBox({-3, 0, 23}, Vec3(0.2f)).size(), 0);
    EXPECT_EQ(Physics::OverlapBox({-3, 0, 23}, {0.1f, 1, 5}, FromEuler({0, -45, 0})).size(), 1);
    EXPECT_EQ(Physics::OverlapBox({}, Vec3(1e6f)).size(), 2);
    EXPECT_EQ(Physics::OverlapBox({}, Vec3(50), {}, 1 << 3).size(), 1);

    ball.SetPosition({-3, 0, 23});
    // `StepAt` changes z alone, so x stays at -3: beside the plank at 23, on its line at 17.
    EXPECT_THAT(StepAt(23), IsEmpty());
    EXPECT_THAT(StepAt(17), ElementsAre("+Plank"));
}

}  // namespace
}  // namespace engine

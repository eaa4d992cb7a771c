/*
 * Builds small rigs from text, moves or turns them, and compares where a damped follower ends up
 * with worked values. A follower is updated by stepping the world, so each check comes after a
 * step. The lag is checked both while the rig moves and after it has had time to settle.
 */
#include "engine/animation/damped_transform.h"
#include "engine/animation/impulse_source.h"
#include "engine/animation/virtual_camera.h"
#include "support/world_test.h"

namespace engine {
namespace {

using FollowTest = support::WorldTest;

const std::string CAMERA_RIG = R"(
ImpulseSource: {shape: Explosion, duration: 0.3, velocity: [0, 1, 0]}
children:
  Target: {}
  Virtual: {VirtualCamera: {follow: Target, offset: [0, 4, -6], damping: [0.5, 0, 0]}}
  Camera: {VirtualCameraBrain: {}}
)";

TEST_F(FollowTest, TheCameraTrailsAlikeAtAnyFrameRateAndSnapsWithoutDamping) {
    for (const int rate : {20, 50, 240}) {
        GameObject& rig = Spawn(CAMERA_RIG);
        const GameObject& camera = *rig.Find("Camera");
        Step();
        // Half a second at each rate, as 10, 25 or 120 steps. The rig ends at (2, 0, 10): undamped
        // z is 10 - 6 = 4, while damped x trails by 0.43.
        for (int step = 1; step <= rate / 2; ++step) {
            rig.SetPosition(Vec3(4, 0, 20) * (float(step) / rate));
            world.Step(1.0 / rate);
        }
        EXPECT_NEAR(camera.Position().x, 1.57f, 0.001f) << rate;
        EXPECT_NEAR(camera.Position().z, 4, 1e-4f);

        rig.GetComponentInChildren<VirtualCamera>()->SetXDamping(0);
        Step();
        EXPECT_NEAR(camera.Position().x, 2, 1e-5f);
        Destroy(&rig);
    }
}

TEST_F(FollowTest, AnImpulseShakesTheCameraAndLeavesNoTrace) {
    GameObject& rig = Spawn(CAMERA_RIG);
    rig.GetComponent<ImpulseSource>()->GenerateImpulse();
    Step(2);
    EXPECT_GT(rig.Find("Camera")->Position().y, 4.8f);
    // This outlasts the impulse's 0.3 s, so the camera must be back on its offset exactly.
    Run(0.3);
    EXPECT_EQ(rig.Find("Camera")->Position(), Vec3(0, 4, -6));
}

TEST_F(FollowTest, AChainTrailsLinkByLinkAndTakesANewRestWhenSwitched) {
    GameObject& head = Spawn(R"(
RigBuilder: {}
children:
  First: {position: [0, 0, -1], DampedTransform: {source: .., axes: [1, 1, 0]}}
  Second: {position: [0, 0, -2], DampedTransform: {source: First, axes: [1, 1, 0]}}
)");
    GameObject& second = *head.Find("Second");
    for (int step = 0; step < 60; ++step) {
        head.SetPosition(head.Position() + Vec3(0.1f, 0, 0.3f));
        Step();
    }
    // Each link trails its source by three steps of 0.1, so the second is 0.6 behind the head.
    // Their z is not damped and keeps its distance.
    EXPECT_NEAR(head.Find("First")->LocalPosition().x, -0.3f, 0.001f);
    EXPECT_NEAR(second.LocalPosition().x, -0.6f, 0.001f);
    EXPECT_NEAR(second.LocalPosition().z, -2, 0.001f);

    // The rest offset is taken when the builder is enabled, so the new z of -5 has to be set while
    // it is off.
    head.GetComponent<RigBuilder>()->SetEnabled(false);
    second.SetLocalPositionZ(-5);
    head.GetComponent<RigBuilder>()->SetEnabled(true);
    head.SetLocalEulerAngles({0, 90, 0});
    Step();
    EXPECT_LT(second.EulerAngles().y, 30);
    Run(2);
    EXPECT_NEAR(second.EulerAngles().y, 90, 0.01f);
    EXPECT_LT(glm::distance(second.LocalPosition(), Vec3(0, 0, -5)), 0.001f);
}

}  // namespace
}  // namespace engine

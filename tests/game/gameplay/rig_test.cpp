/*
 * Checks motion and effects against worked numbers: the railway's travel, the jump curve, damped
 * heights, the tail's followers and the reuse of hit effects. The fixture's tests spawn objects
 * from text and move the world on with Step or Run, while the mover and the jump curve are plain
 * calculations that need no world. A railway has to be initialized and started before it travels,
 * and the tests call UpdateRailway after each step.
 */
#include "engine/host/application.h"
#include "engine/host/input.h"
#include "game/gameplay/ball/jump_util.h"
#include "game/gameplay/ball/role_tail.h"
#include "game/gameplay/ball/tail_model.h"
#include "game/gameplay/rig/railway.h"
#include "game/gameplay/theme/theme_controller.h"
#include "support/world_test.h"

namespace game::gameplay {
namespace {

using namespace engine;

class RigTest : public support::WorldTest {
protected:
    /// A railway that has been started at 12 units a second.
    Railway& StartRailway() {
        Railway& railway = *Spawn("Railway: {}").GetComponent<Railway>();
        railway.SpeedForward = 12;
        railway.Initialize();
        railway.StartRailway();
        return railway;
    }

    // A step is a sixtieth of a second, so 60 of them at 12 units a second cover 12 units.
    float Travel(Railway& railway, int steps) {
        for (int i = 0; i < steps; ++i) {
            Step();
            railway.UpdateRailway();
        }
        return railway.Owner().Position().z;
    }
};

TEST_F(RigTest, TheRailwayDoesNotDriftOverALongSong) {
    Railway& railway = StartRailway();
    // 200 seconds at 12 units make 2400. Adding 0.2 to a float 12,000 times would pile up rounding
    // errors, which the narrow tolerance is meant to expose.
    EXPECT_NEAR(Travel(railway, 200 * 60), 2400, 0.001);

    railway.ResetRailway();
    EXPECT_EQ(Travel(railway, 10), 0) << "a rig that was reset waits to be started";
    // The start must take the rig's present place as its origin, and Refresh must bring in the new
    // speed: one second at 6 from 100 gives 106, where the old speed would give 112.
    railway.Owner().SetPositionZ(100);
    railway.StartRailway();
    railway.SpeedForward = 6;
    railway.Refresh();
    EXPECT_NEAR(Travel(railway, 60), 106, 0.001);
}

TEST_F(RigTest, TheAKeyTurnsTheRailwayRoundOnlyInADebugBuild) {
    for (const bool isDebug : {false, true}) {
        Application::SetDebugBuild(isDebug);
        Railway& railway = StartRailway();
        // Press and release are both posted before the first step, so a single stroke has to be
        // enough to turn the railway.
        Input::Post(input::KeyPress{Key::A});
        Input::Post(input::KeyRelease{Key::A});
        EXPECT_NEAR(Travel(railway, 60), isDebug ? -12 : 12, 0.001);
    }
}

TEST(MoveData, AcceleratesToItsTargetAndThenCruises) {
    // Going from speed 0 to 10 over 10 units takes an acceleration of 5, so one second covers 2.5.
    // The next 1.5 seconds cross the target: one second brings the mover to z 10 at full speed,
    // and the half second left adds 5. The mover is const, so it must work out its speed from the
    // position it is given.
    const RailwayMover mover({0, 10, {}, {0, 0, 10}, FORWARD}, RailwayMover::MoveDir::Forward);
    TrackPoint position;
    EXPECT_EQ(mover.MoveForward(position, 1, position), RailwayMover::MoveState::SpeedUp);
    EXPECT_DOUBLE_EQ(position.z, 2.5);
    EXPECT_EQ(mover.MoveForward(position, 1.5f, position), RailwayMover::MoveState::Normal);
    EXPECT_DOUBLE_EQ(position.z, 15);
}

TEST(JumpUtil, IsLevelBeforeItsStartAndFallsOnPastItsEnd) {
    const JumpUtil jump(0, 10, 2, 1);
    // The curve is 1 + 4 * 2 * p * (1 - p), with p the share of the way covered. At z 15 p is 1.5
    // and the height -5, while before the start it stays at 1 instead of dropping.
    const std::pair<float, float> heights[] = {{-3, 1}, {0, 1}, {5, 3}, {10, 1}, {15, -5}};
    for (const auto& [z, height] : heights) {
        float percent = 0;
        EXPECT_FLOAT_EQ(jump.GetHeightByPosZ(Vec3(7, 0, z), percent), height) << z;
    }
}

TEST(JumpUtil, MeasuresProgressAlongItsForwardOnly) {
    using Direction = JumpUtil::JumpDirection;
    struct Case {
        Vec3 start, end, forward, at;
        float percent;
        Direction direction;
    };
    // Only the distance along forward counts, so the -7 and 4 of the first point change nothing.
    // In the second case 1.875 * 0.8 is 1.5, which is 0.3 of the length 5. In the last, forward
    // points away from the end, so the direction is Backward, and 10 units on a way of 8 give
    // 1.25.
    const Case cases[] = {
        {{2, 0, 5}, {2, 0, 15}, {0, 0, 1}, {-7, 4, 10}, 0.5f, Direction::Forward},
        {{0, 0, 0}, {3, 0, 4}, {0.6f, 0, 0.8f}, {0, 0, 1.875f}, 0.3f, Direction::Forward},
        {{0, 0, 10}, {0, 0, 2}, {0, 0, -1}, {1, 0, 8}, 0.25f, Direction::Forward},
        {{0, 0, 10}, {0, 0, 2}, {0, 0, 1}, {0, 0, 0}, 1.25f, Direction::Backward},
    };
    JumpUtil jump;
    for (const Case& c : cases) {
        jump.SetJumpInfo(c.start, c.end, c.forward, 2, 1);
        EXPECT_FLOAT_EQ(jump.GetPercentByPosZ(c.at), c.percent) << c.end.z;
        EXPECT_EQ(jump.JumpDir, c.direction) << c.end.z;
        EXPECT_EQ(JumpUtil(c.start, c.end, c.forward, 2, 1).GetPercentByPosZ(c.at),
                  jump.GetPercentByPosZ(c.at));
    }
    EXPECT_FLOAT_EQ(jump.GetHeightByPercent(0.5f), 3);
    EXPECT_FLOAT_EQ(jump.GetHeightByPercent(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(jump.GetHeightByPercent(1), 1);
}

TEST_F(RigTest, HeightDampingClosesItsShareOfTheGapUpToACeiling) {
    const GameObject& chain = Spawn(R"(
        children:
          Top: {position: [0, 100, 0]}
          First: {VerticalDampController: {followTarget: Top}}
          Second: {VerticalDampController: {followTarget: First}}
    )");
    Step();
    // One step closes a 120th of the gap of 100, about 0.833.
    EXPECT_NEAR(chain.Find("First")->Position().y, 100.0f / 120, 1e-4);
    Run(20);
    // First stops at 1.8 although its target stands at 100, and Second comes to rest at 0.9 of
    // First's height, which is 1.62.
    EXPECT_FLOAT_EQ(chain.Find("First")->Position().y, 1.8f);
    EXPECT_FLOAT_EQ(chain.Find("Second")->Position().y, 1.8f * 0.9f);
}

TEST_F(RigTest, TheTailKeepsItsFollowersThroughAReviveButNotARetry) {
    RoleTail& tail = *Spawn(R"(
        RoleTail: {allRoot: [A, B], rigBuilder: ., initSpacing: -1}
        RigBuilder: {}
        children: {A: {}, B: {}}
    )")
                          .GetComponent<RoleTail>();
    tail.Init();
    std::vector<Ref<GameObject>> followers;
    for (int i = 0; i < 3; ++i) tail.ShowTail(*followers.emplace_back(Spawn("TailModel: {}")));
    // The second of the two links lies at twice the spacing of -1.
    EXPECT_EQ(followers[1]->Position().z, -2);
    EXPECT_FALSE(followers[2]->IsActiveSelf()) << "there is no link left for it";

    tail.Hide();
    tail.RecoverShow();
    // RecoverShow does not bring the followers back at once; they appear as the world runs on.
    EXPECT_FALSE(followers[1]->IsActiveInHierarchy());
    Run(0.1);
    EXPECT_TRUE(followers[1]->IsActiveInHierarchy());

    // Unlike Hide, a reset gives the followers up: the reference to the first one turns empty, and
    // RecoverShow finds none to show.
    tail.ResetElement();
    tail.RecoverShow();
    Run(0.1);
    EXPECT_FALSE(followers[0]);
    EXPECT_EQ(tail.FollowerCount(), 0);
}

TEST_F(RigTest, HitEffectsAreReusedAndSurviveTheLossOfTheirTrack) {
    using enum TileTriggerParticalType;
    ThemeController& themes =
        *Spawn("ThemeController: {EffectList: [{effectType: Jump1, effectsGreat: [{}]}]}")
             .GetComponent<ThemeController>();
    GameObject& point = GameObject::Create("EffectPoint");

    // The entry for Jump1 has only effectsGreat, which is used when the last argument is false.
    // Asking with true finds nothing, and Jump2 has no entry at all.
    themes.GetEffectPlay(Jump1, &point, true);
    themes.GetEffectPlay(Jump2, &point, false);
    EXPECT_EQ(point.ChildCount(), 0) << "there is no effect for either";

    themes.GetEffectPlay(Jump1, &point, false);
    const Ref<GameObject> effect = point.Child(0);
    // The effect must still play after 1.4 seconds and be put away by 1.6.
    Run(1.4);
    EXPECT_TRUE(effect->IsActiveInHierarchy());
    Run(0.2);
    EXPECT_FALSE(effect->IsActiveInHierarchy());
    themes.GetEffectPlay(Jump1, &point, false);
    EXPECT_EQ(effect->Parent(), &point);

    // The point goes while its effect is still playing, and the 2 seconds pass the time when that
    // effect would have been put away. A new point must still get one.
    Destroy(&point);
    Run(2);
    GameObject& next = GameObject::Create("EffectPoint");
    themes.GetEffectPlay(Jump1, &next, false);
    EXPECT_EQ(next.ChildCount(), 1);
}

}  // namespace
}  // namespace game::gameplay

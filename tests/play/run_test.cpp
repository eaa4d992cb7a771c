// Runs of the overlay's levels: grading, timing, falls and revives.

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/host/application.h"
#include "engine/host/deterministic_host.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/services/ads/house_ads.h"
#include "game/gameplay/ball/ball.h"
#include "game/gameplay/elements/follow_mid.h"
#include "game/gameplay/elements/jump.h"
#include "game/gameplay/elements/jump_horizontal_move_once.h"
#include "game/gameplay/elements/new_coin_pickable.h"
#include "game/gameplay/elements/tile.h"
#include "game/gameplay/game_map.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/level_borad.h"
#include "game/gameplay/rig/camera_utility.h"
#include "game/gameplay/rig/railway.h"
#include "game/gameplay/theme/theme_controller.h"
#include "play/level_test.h"

namespace play {
namespace {

using namespace testing;
using game::gameplay::BaseBall;
using game::gameplay::BaseElement;
using game::gameplay::FollowMid;
using game::gameplay::Jump;
using game::gameplay::JumpHorizontalMoveOnce;
using game::gameplay::NewCoinPickable;
using game::gameplay::Tile;

/// The level with every kind: 20 jumps, 3 holds with 8 points, a follow section with 3 characters between its
/// two tiles, and 4 move-forward tiles.
constexpr int GRADED_ELEMENTS = 20 + 3 + 8 + 3 + 2 + 4;
// Two coins worth 5 each, so touching one of them brings the run to 5.
constexpr int COINS_ON_TRACK = 2 * 5;

// Grading

class AudioDelayTest : public LevelTest, public WithParamInterface<float> {
protected:
    // The delay goes into the preferences before the game starts, so each value gets a game of its
    // own.
    AudioDelayTest() { GivenAudioDelay(GetParam()); }
};

// The names come from the sign, so -0.3 gives "Early". GoogleTest accepts only letters, digits and
// underscores in them, which rules out the numbers themselves.
INSTANTIATE_TEST_SUITE_P(, AudioDelayTest, Values(-0.3f, 0.0f, 0.3f), [](const auto& info) {
    return info.param < 0 ? "Early" : info.param > 0 ? "Late" : "None";
});

TEST_P(AudioDelayTest, TheAutopilotEarnsOnlyPerfectsOnEveryKindOfElement) {
    Enter(EVERY_KIND);
    // Shows that the stored delay has reached the level; without this, the three cases could pass
    // while all playing alike.
    EXPECT_EQ(Level().UserDelayTime(), GetParam());
    PlayToTheWin();
    Step("report", "print");

    // The report of the `print` just above is the last one in the list.
    const engine::Value& run = At(Printed().back(), "run");
    EXPECT_EQ(At(run, "perfect"), GRADED_ELEMENTS);
    EXPECT_EQ(At(run, "great"), 0);
    EXPECT_EQ(At(run, "miss"), 0);
    // Each Perfect in an unbroken row pays one more than the last: 1 + 2 + ... + 40 = 40 * 41 / 2
    // = 820. A single Great or miss on the way would break the sum.
    EXPECT_EQ(At(run, "score"), GRADED_ELEMENTS * (GRADED_ELEMENTS + 1) / 2);
    EXPECT_EQ(At(run, "hp"), FULL_HP);
    EXPECT_EQ(At(run, "coin"), COINS_ON_TRACK);
    EXPECT_THAT(Events("Level_Victory"), SizeIs(1));
}

// Records what is heard, finds the first sample that is not silent both there and in the clip, and
// compares the two from those points on. Lining them up this way leaves the length of the lead-in
// out of the comparison.
TEST_F(LevelTest, TheMusicBeginsWithItsFirstNoteWhenTheLeadInEndsBetweenSteps) {
    GivenAudioDelay(0.31f);  // 18.6 steps.
    Enter(EVERY_KIND);
    auto& host = dynamic_cast<engine::DeterministicHost&>(GetDriver().GetHost());
    host.RecordSound();
    Step("start", "autoplay 0 1.5");

    // Gives the index of the first sample with sound on either side, or `count` when all of them
    // are silent. The assertion on `onset` relies on that to tell a silent recording from one with
    // music.
    const auto firstSound = [](auto&& next, int64_t count) {
        for (int64_t i = 0; i < count; ++i) {
            if (const engine::StereoSample sample = next(); sample.left != 0 || sample.right != 0) return i;
        }
        return count;
    };
    const std::vector<engine::StereoSample>& heard = host.RecordedSound();
    size_t at = 0;
    const int64_t onset = firstSound([&] { return heard[at++]; }, std::ssize(heard));
    ASSERT_LT(onset, std::ssize(heard));
    // Reads the clip directly, as the reference for what the recording should hold.
    const auto song = Level().GetLevelBorad().audioSource->Clip()->OpenReader();
    const int64_t songOnset = firstSound([&] { return song->Next(); }, 44100);

    // From its first sample on, what is heard is the song itself, with no fade in.
    song->Seek(songOnset);
    // A fade in would make the first of these samples quieter than the song's own, and a start at
    // the wrong sample would shift them against each other; either shows against a tolerance of
    // 1e-4.
    for (int64_t i = 0; i < 220; ++i) {
        const engine::StereoSample expected = song->Next();
        const engine::StereoSample got = heard[onset + i];
        ASSERT_NEAR(got.left, expected.left, 1e-4) << i;
        ASSERT_NEAR(got.right, expected.right, 1e-4) << i;
    }
}

TEST_F(LevelTest, BesideTheCentreItEarnsGreatsAndStillWins) {
    Enter(EVERY_KIND);
    Step("play a little to the right", "autoplay 0.6");

    // Without a duration, autoplay has carried the run to its end by the time the step returns.
    EXPECT_TRUE(Level().CurrentGameplayData().IsSuccess);
    EXPECT_EQ(CurrentRun().hp, FULL_HP);
    EXPECT_EQ(CurrentRun().great + CurrentRun().perfect + CurrentRun().miss, GRADED_ELEMENTS);
    // 40 * 3 / 4 is 30, so at least 31 Greats are needed. The follow section's three characters
    // and two tiles account for 5 of the up to 9 others.
    EXPECT_GT(CurrentRun().great, GRADED_ELEMENTS * 3 / 4) << "a follow section knows no Greats";
}

TEST_F(LevelTest, FarBesideItLosesItsLivesFallsRevivesAndGoesOn) {
    Enter(EVERY_KIND);
    std::vector<int> lives{FULL_HP};
    // Notes the lives each time they differ from the last entry, so the list holds the changes in
    // order and not one entry per frame. Added after Enter, because CurrentRun raises while no
    // level is built.
    GetDriver().onFrame.Add([&] {
        if (CurrentRun().hp != lives.back()) lives.push_back(CurrentRun().hp);
    });

    Step("miss every tile", "autoplay 3 \n until GameplayFaildUI");
    // The fatal miss brings up the fail screen while the count still reads 1, so 0 does not appear
    // in the list.
    EXPECT_THAT(lives, ElementsAre(3, 2, 1));
    ReviveByAd();
    PlayToTheWin();

    // The revive gives back all the lives at once, and the rest of the run costs none.
    EXPECT_THAT(lives, ElementsAre(3, 2, 1, FULL_HP));
    EXPECT_THAT(Events("Level_Revive"), SizeIs(1));
}

// The edge of a Perfect

struct EdgeCase {
    const char* name;
    // The element's name in the level. Several elements can share it, as the jumps at 35 and 40
    // do, and then `z` tells them apart.
    const char* element;
    float z;  ///< Where it is laid out; the nearest of that name is taken.
    /// How much further than its `perfectRange` a Perfect reaches; none when it is Perfect anywhere.
    std::optional<float> leeway;
};

// The jumps, the triggers and the move-forward tile in the table below are Perfect this much
// beyond their `perfectRange`; the holds, the hold's point and the slide have a leeway of 0.
constexpr float LANDING_LEEWAY = 0.05f;
/// Beside the centre, but still on the track.
constexpr float FAR_BESIDE = 1.5f;

class PerfectEdgeTest : public LevelTest, public WithParamInterface<EdgeCase> {
protected:
    /// Plays up to the element, then lets go with the ball `beyond` further from its x than a Perfect
    /// reaches, so that nothing steers the ball as it gets there. Gives the grade that it earned.
    std::string GradeBeside(float beyond) {
        // Looked up anew at each call, so the second grading, after a retry, does not lean on a
        // reference from the first run.
        const BaseElement& element = Nearest(GetParam().element, GetParam().z);
        BaseBall& ball = *Level().MainBall();
        // Measured against the place where the element is laid out, since its approach motion can
        // still be moving it. The x below is the one it has at this moment.
        PlayUntil([&] { return ball.Owner().Position().z >= element.IfResetPosition().z - LET_GO_BEFORE; });
        GetDriver().Release();
        const std::optional<float> leeway = GetParam().leeway;
        // With a `perfectRange` of 0.3, for example, a leeway of 0.05 and a `beyond` of 0.01, the
        // ball would go 0.36 to the right of the centre. An element without a leeway is Perfect
        // anywhere, so `beyond` plays no part and the ball goes 1.5 aside.
        ball.SetPositionX(element.Position().x +
                          (leeway ? element.PerfectRange() + *leeway + beyond : FAR_BESIDE));

        const auto before = Level().Grades();
        const bool isGraded = GetDriver().RunUntil(
            [&] {
                // A grade of whatever kind raises the sum of the three counts, so a growing sum
                // tells that the element has been graded.
                const auto now = Level().Grades();
                return now.perfect + now.great + now.miss > before.perfect + before.great + before.miss;
            },
            1);
        // When the time runs out first, this word matches neither expected grade and shows in the
        // failure.
        if (!isGraded) return "nothing";
        return Level().Grades().perfect > before.perfect ? "Perfect" : "Great";
    }

private:
    /// The ball touches an element less than this before its centre.
    static constexpr float LET_GO_BEFORE = 1.2f;

    // Takes the element of that name whose laid-out z is nearest. Of two equally near ones the
    // first stays, since only a smaller distance replaces it.
    static const BaseElement& Nearest(std::string_view name, float z) {
        const BaseElement* nearest = nullptr;
        // The points of a hold are made as it is set up, after the map has listed the elements.
        for (const BaseElement* element :
             Level().GetGameMap()->Owner().GetComponentsInChildren<BaseElement>()) {
            const auto distance = [z](const BaseElement* e) { return std::abs(e->IfResetPosition().z - z); };
            if (element->Name() == name && (!nearest || distance(element) < distance(nearest)))
                nearest = element;
        }
        if (!nearest) throw std::runtime_error(fmt::format("there is no {}", name));
        return *nearest;
    }
};

INSTANTIATE_TEST_SUITE_P(, PerfectEdgeTest,
                         Values(EdgeCase{"Hold", "Hold", 75, 0}, EdgeCase{"HoldPoint", "HoldPoint", 77.5f, 0},
                                EdgeCase{"Slide", "Hold_Yu", 100, 0},
                                EdgeCase{"Jump", "Jump", 35, LANDING_LEEWAY},
                                EdgeCase{"TiltedJump", "Jump", 40, LANDING_LEEWAY},
                                EdgeCase{"BigJump", "BigJump", 65, LANDING_LEEWAY},
                                EdgeCase{"JumpTrigger", "JumpTrigger", 115, LANDING_LEEWAY},
                                EdgeCase{"SlidingJump", "JumpTriggerMove", 120, LANDING_LEEWAY},
                                EdgeCase{"MoveForward", "MoveForward", 155, LANDING_LEEWAY},
                                EdgeCase{"FollowStart", "Follow", 130, std::nullopt},
                                EdgeCase{"FollowEnd", "FollowEnd", 150, std::nullopt}),
                         [](const auto& info) { return info.param.name; });

// Plays the same element twice in one game: first with the ball exactly on the edge, then, after
// giving up and retrying, 0.01 further out.
TEST_P(PerfectEdgeTest, APerfectReachesExactlyToTheEdgeOfItsRange) {
    Enter(EVERY_KIND);
    EXPECT_EQ(GradeBeside(0), "Perfect");
    GiveUp();
    Retry();
    // This asks whether there is a leeway, not whether it differs from 0. The holds, with a leeway
    // of 0, must therefore drop to a Great, while the follow tiles, with none, stay Perfect.
    EXPECT_EQ(GradeBeside(0.01f), GetParam().leeway ? "Great" : "Perfect");
}

// What counts once

/// The first element of that kind, in the order of the level's records.
template <class Kind>
Kind& First() {
    // `at` raises when the level has no element of that kind, so a test on a changed level stops
    // here and not on a bad pointer.
    return *drive::CurrentLevel()->GetGameMap()->Owner().template GetComponentsInChildren<Kind>(true).at(0);
}

TEST_F(LevelTest, ACoinPaysOnceHoweverOftenTheBallTouchesIt) {
    Enter(EVERY_KIND);
    NewCoinPickable& coin = First<NewCoinPickable>();
    // Calls the trigger directly, before the run begins, so both touches surely happen. The second
    // must add nothing to the first one's 5.
    coin.TriggerEnter(*Level().MainBall());
    coin.TriggerEnter(*Level().MainBall());
    EXPECT_EQ(CurrentRun().coin, COINS_ON_TRACK / 2);

    PlayToTheWin();
    // If the ball's own touch paid again, this would be 15 instead of 10.
    EXPECT_EQ(CurrentRun().coin, COINS_ON_TRACK)
        << "the first coin pays nothing more when the ball reaches it";
}

TEST_F(LevelTest, ACoinBesideWhichTheBallFellIsPickedWhenTheRunGoesOnOverIt) {
    Enter(EVERY_KIND);
    BaseBall& ball = *Level().MainBall();
    // The coin in question belongs to this jump. The ball has to land on the jump without touching
    // the coin, fall, and then be revived on top of it.
    const JumpHorizontalMoveOnce& slider = First<JumpHorizontalMoveOnce>();
    PlayUntil([&] { return ball.Owner().Position().z >= slider.Position().z - 1.2f; });
    GetDriver().Release();
    // On the edge of the sliding jump, wide of its coin; the jump after it is out of reach.
    ball.SetPositionX(slider.Position().x + 0.85f);
    // Takes two of the three lives, so the next miss is the fatal one.
    Level().AddLife(1 - FULL_HP);
    Step("fall", "until GameplayFaildUI");
    // The revive goes back to the last tile, so the rest proves something only if that is the
    // sliding jump and its coin is still unpaid.
    ASSERT_EQ(ball.LastTile(), &slider);
    ASSERT_EQ(CurrentRun().coin, 0);

    ReviveByAd();
    PlayToTheWin();
    EXPECT_EQ(CurrentRun().coin, COINS_ON_TRACK) << "the revive put the ball on the coin of the first";
}

TEST_F(LevelTest, ACharacterThatTheBallPassesByIsMissedOnce) {
    Enter(EVERY_KIND);
    // Without its collider the character cannot be touched, so the ball goes by it even though the
    // autopilot steers well.
    First<FollowMid>().Owner().GetComponent<engine::Collider>()->SetEnabled(false);
    PlayToTheWin();

    EXPECT_EQ(CurrentRun().miss, 1);
    EXPECT_EQ(CurrentRun().perfect, GRADED_ELEMENTS - 1);
    // A missed character breaks the row of Perfects but takes no life.
    EXPECT_EQ(CurrentRun().hp, FULL_HP);
}

TEST_F(LevelTest, ACharacterThatTheRailwayPassedAsTheBallFellCountsOnce) {
    Enter(EVERY_KIND);
    // Here the first character is already behind the ball and the other two are still ahead.
    SteerOffAt(137);
    Step("fall between the first character and the second", "until GameplayFaildUI \n release");
    ASSERT_EQ(CurrentRun().miss, 2) << "the railway ran on past the two characters ahead";

    ReviveByAd();
    PlayToTheWin();
    // The ball passes the two characters again after the revive. Their misses stand, and they are
    // not graded a second time.
    EXPECT_EQ(CurrentRun().miss, 2);
    EXPECT_LE(CurrentRun().perfect + CurrentRun().great + CurrentRun().miss, GRADED_ELEMENTS + 1)
        << "a revive grades at most its own tile again, and each character once";
}

// Fires the trigger at the start, halfway and at the end of the slide, and checks where the jump
// is after each half of the slide's time.
TEST_F(LevelTest, ASlidingJumpSlidesOnceHoweverOftenItsTriggerFires) {
    Enter(EVERY_KIND);
    JumpHorizontalMoveOnce& jump = First<JumpHorizontalMoveOnce>();
    const float waitingX = jump.Owner().LocalPosition().x;
    const float finalX = jump.FinalPosition().x;
    // With no way to slide, the checks below could not fail.
    ASSERT_NE(waitingX, finalX);

    jump.MoveTriggered();
    GetDriver().Wait(jump.MoveTime() / 2);
    const float halfwayX = jump.Owner().LocalPosition().x;
    EXPECT_NE(halfwayX, waitingX);
    // If this began the slide anew, the jump would still be on its way when the second half of the
    // time is over.
    jump.MoveTriggered();
    GetDriver().Wait(jump.MoveTime() / 2);
    EXPECT_FLOAT_EQ(jump.Owner().LocalPosition().x, finalX) << "in place after the time of one slide";
    // A trigger after the slide must not move the jump either, neither back to its waiting place
    // nor beyond the final one.
    jump.MoveTriggered();
    GetDriver().Wait(jump.MoveTime() / 2);
    EXPECT_FLOAT_EQ(jump.Owner().LocalPosition().x, finalX);

    PlayToTheWin();
}

TEST_F(LevelTest, ABigJumpHidesItsMarkerAndAnswersAGreatWithACombo) {
    Enter(EVERY_KIND);
    const BaseBall& ball = *Level().MainBall();
    const auto jumps = Level().GetGameMap()->Owner().GetComponentsInChildren<Jump>(true);
    // Compares the names through the projection, since a big jump is a Jump like the others and
    // differs here by its name.
    const auto bigJump = std::ranges::find(jumps, std::string_view("BigJump"), &Jump::Name);
    ASSERT_NE(bigJump, jumps.end());
    const engine::GameObject& marker = *engine::Ref((*bigJump)->Owner().Find("Marker"));
    const auto& quad =
        *engine::Ref(Level().GetRailway().Owner().FindComponent<engine::Animator>("Theme1/Quad"));
    bool sawCombo = false;
    // Keeps the flag once it is set, because the animator may have left the state again by the
    // time of the check.
    GetDriver().onFrame.Add([&] { sawCombo |= quad.IsInState("Combo"); });
    EXPECT_TRUE(marker.IsActiveSelf());

    // Beside every centre, for Greats.
    while (ball.Owner().Position().z < (*bigJump)->Position().z + 1) GetDriver().Autoplay(0.6, 0.01);
    // The loop above stops one unit past the big jump, so the ball has landed on it by now.
    EXPECT_FALSE(marker.IsActiveSelf());
    EXPECT_TRUE(sawCombo);

    PlayToTheWin();
}

// Stars

TEST_F(LevelTest, TheSceneryLivensUpAtAThirdAndAtTwoThirdsOfTheTrack) {
    Enter(EVERY_KIND);
    game::gameplay::ThemeController& themes = Level().GetThemeController();
    // Each threshold is tried just below and exactly on it. The last pair goes back to 0.1 and
    // shows that the level can sink again.
    const std::pair<float, int> levels[] = {{0, 0},     {0.329f, 0}, {0.33f, 1}, {0.659f, 1},
                                            {0.66f, 2}, {1, 2},      {0.1f, 0}};
    for (const auto& [progress, level] : levels) {
        themes.UpdateStarLevel(progress);
        EXPECT_EQ(themes.StarLevel(), level) << progress;
    }

    // And in a run, at the first step that reaches each threshold.
    std::vector<std::pair<int, float>> changes;
    // Adds an entry when the star level differs from the last one noted. The test for an empty
    // list has to come first, since `back` needs an entry.
    GetDriver().onFrame.Add([&] {
        if (Level().Playing() && (changes.empty() || changes.back().first != themes.StarLevel()))
            changes.emplace_back(themes.StarLevel(), Level().CurrentGameplayData().Progress);
    });
    PlayToTheWin();
    // The share of the track covered in one frame at 60 frames a second. A change comes in the
    // first frame at or past its threshold, so it can be late by less than this.
    const float step = Level().GetGameMap()->ForwardSpeed() / 60 / Level().GetGameMap()->MaxLength();
    EXPECT_THAT(changes, ElementsAre(Pair(0, Le(step)), Pair(1, AllOf(Ge(0.33f), Lt(0.33f + step))),
                                     Pair(2, AllOf(Ge(0.66f), Lt(0.66f + step)))));
}

// Time

TEST_P(AudioDelayTest, TheMusicKeepsTimeThroughPausesARetryAndARevive) {
    // Stops and restarts the run in each of the ways that a player can: pauses in the lead-in and
    // in the song, a retry, and a revive after a fall. The music has to find its place again after
    // each, with an early, a late and no delay.
    Enter(SHORT_SONG);
    Step("start", "autoplay 0 0.4");
    PauseFor(2);  // In the lead-in, for longer than that lasts.
    Step("play into the song", "autoplay 0 1.1");
    PauseFor(0.5);
    Step("play on", "autoplay 0 0.3");
    GiveUp();
    Retry();

    Step("play two jumps", "autoplay 0 1.9");
    FallNow();
    ReviveByAd();
    PlayToTheWin();
}

TEST_F(LevelTest, AHitchCostsNoLifeAndNoTime) {
    Enter(EVERY_KIND);
    // If the track ran on through a hitch without the ball being steered, tiles would go by
    // ungraded. The count of Perfects at the end would then fall short of 40, most of all after
    // the hitch of 2.
    Step("stumble along the straight stretch", R"(
        autoplay 0 0.9
        hitch 0.2
        autoplay 0 0.5
        hitch 0.1
        autoplay 0 0.45
        hitch 2
        autoplay 0 2.2
        hitch 0.2
        autoplay 0 0.4)");
    EXPECT_EQ(CurrentRun().hp, FULL_HP);
    PlayToTheWin();
    EXPECT_EQ(CurrentRun().perfect, GRADED_ELEMENTS);
}

TEST_F(LevelTest, GivingUpOrFallingInTheLeadInCancelsTheMusic) {
    // The long delay makes a long lead-in, so that both the giving up and the revive fall into it
    // while the music is still waiting to begin.
    GivenAudioDelay(1);
    Enter(SHORT_SONG);
    Step("start", "autoplay 0 0.2");
    GiveUp();
    Retry();

    Step("play to the first jump", "autoplay 0 1.1");
    FallNow();
    ReviveByAd();
    // Track time is negative in the lead-in, so after the revive the music has to wait once more
    // before it starts.
    EXPECT_LT(CurrentRun().trackTime, -0.5) << "the revive point lies before the song's beginning";
    PlayToTheWin();
}

// Falls

struct FallCase {
    const char* name;
    float z;  ///< Where the ball leaves the track.
    // The tile that counts as the last one when the ball falls, and so the one that it is revived
    // on.
    const char* tile;
    // The ball must stand within 2 of this after the revive. Names repeat along the track, so this
    // also tells one "Jump" from another.
    float reviveZ;
};

class FallTest : public LevelTest, public WithParamInterface<FallCase> {};

// One case for each kind of place to fall from, mostly half a unit to a unit past the tile's own
// z. The follow section is a single long tile: leaving it at 137 leads back to 130.
INSTANTIATE_TEST_SUITE_P(
    , FallTest,
    Values(FallCase{"Start", 2, "Start", 0}, FallCase{"Jump", 35.5f, "Jump", 35},
           FallCase{"TiltedJump", 40.5f, "Jump", 40}, FallCase{"SwayingJump", 50.5f, "Jump", 50},
           FallCase{"BigJump", 66, "BigJump", 65}, FallCase{"Hold", 76, "Hold", 75},
           FallCase{"EndOfHold", 83, "Jump", 82.5f}, FallCase{"SlantedHold", 88, "Hold", 87.5f},
           FallCase{"EndOfSlantedHold", 95.5f, "Jump", 95}, FallCase{"Slide", 100.5f, "Hold_Yu", 100},
           FallCase{"EndOfSlide", 105.5f, "Jump", 105}, FallCase{"Theme", 110.5f, "Theme", 110},
           FallCase{"JumpTrigger", 115.5f, "JumpTrigger", 115},
           FallCase{"SlidingJump", 120.5f, "JumpTriggerMove", 120}, FallCase{"Follow", 137, "Follow", 130},
           FallCase{"FollowEnd", 150.5f, "FollowEnd", 150}, FallCase{"MoveForward", 156, "MoveForward", 155},
           FallCase{"LastMoveForward", 170.5f, "MoveForward", 170}),
    [](const auto& info) { return info.param.name; });

TEST_P(FallTest, TheRunGoesOnFromTheLastTileToAWin) {
    Enter(EVERY_KIND);
    const BaseBall& ball = *Level().MainBall();
    SteerOffAt(GetParam().z);
    // Lets go once the fail screen is up, so that no press is still held when the run goes on.
    Step("fall", "until GameplayFaildUI \n release");
    const Tile& tile = *ball.LastTile();
    EXPECT_EQ(tile.Name(), GetParam().tile);
    // Taken before the revive, to be compared with the place afterwards.
    const float placeOnParent = tile.Owner().LocalPosition().x;

    const drive::RunView before = CurrentRun();
    ReviveByAd();
    EXPECT_NEAR(ball.Owner().Position().z, GetParam().reviveZ, 2);
    EXPECT_NEAR(ball.Owner().Position().x, tile.Position().x, 0.01) << "it stands on its tile";
    // A tile whose parent is a tile too is the end of a hold. Were it moved on its own to
    // straighten the track, it would come off the hold that it belongs to.
    if (tile.Owner().Parent()->GetComponent<Tile>()) {
        EXPECT_NEAR(tile.Owner().LocalPosition().x, placeOnParent, 1e-4) << "the end of a hold stays on it";
    }
    EXPECT_EQ(CurrentRun().score, before.score) << "nothing is graded until the run goes on";
    PlayToTheWin();

    EXPECT_EQ(CurrentRun().hp, FULL_HP);
    EXPECT_EQ(CurrentRun().great, before.great);
    // The fatal tile may have been graded before the fall and again after the revive, which allows
    // 41 at most.
    EXPECT_LE(CurrentRun().perfect, GRADED_ELEMENTS + 1) << "a revive grades at most its own tile again";
    EXPECT_TRUE(ball.Model().IsActiveSelf());
}

/// Whether the orb in the sky of the theme that shows is bouncing, as it does for a big moment.
bool IsOrbBouncing() {
    for (const char* theme : {"Theme1/Ball", "Theme2/Ball", "Theme3/Ball"}) {
        const auto* orb = drive::CurrentLevel()->GetRailway().Owner().FindComponent<engine::Animator>(theme);
        // The orb has to be active in the scene as well as in the state, so a hidden theme's
        // animator does not count. A theme without such an orb is passed over.
        if (orb && orb->Owner().IsActiveInHierarchy() && orb->IsInState("BigJump")) return true;
    }
    return false;
}

TEST_F(LevelTest, AJumpTriggerAfterARevivePointGradesButSetsOffNothing) {
    Enter(EVERY_KIND);
    const BaseBall& ball = *Level().MainBall();
    // The theme point before the trigger sets the orb off too, a little earlier.
    int bounces = 0;
    bool wasBouncing = false;
    // Counts the beginnings of bounces, not the frames that they last: `exchange` gives the last
    // frame's state while it stores this one's. The range from 112 to 118 lies around the trigger
    // at 115 and leaves out the theme point at 110.
    GetDriver().onFrame.Add([&] {
        const float z = ball.Owner().Position().z;
        const bool isBouncing = IsOrbBouncing();
        bounces += !std::exchange(wasBouncing, isBouncing) && isBouncing && z > 112 && z < 118;
    });
    const auto isPastTheTrigger = [&] { return ball.Owner().Position().z >= 118; };

    SteerOffAt(110.5f);
    Step("fall", "until GameplayFaildUI \n release");
    ASSERT_EQ(ball.LastTile()->Name(), "Theme");
    ReviveByAd();
    // Forgets a bounce that was counted before the revive, so that what follows is measured alone.
    bounces = 0;
    const int perfects = CurrentRun().perfect;
    PlayUntil(isPastTheTrigger);
    EXPECT_EQ(bounces, 0);
    EXPECT_EQ(CurrentRun().perfect, perfects + 1) << "the trigger; the theme point was the fatal tile";

    // The same trigger in a fresh run, as the counterpart: it shows that the counter above does
    // see a bounce when there is one.
    GiveUp();
    Retry();
    bounces = 0;
    PlayUntil(isPastTheTrigger);
    EXPECT_EQ(bounces, 1) << "a trigger that no revive has straightened";
    PlayToTheWin();
}

// The end of a run, and the next

/// On the way from the last jump to the finish jump, at 30.
constexpr float LEFT_BEFORE_THE_FINISH_JUMP = 26;

TEST_F(LevelTest, AFallBeforeTheFinishJumpIsNoWin) {
    Enter(SHORT_SONG);
    SteerOffAt(LEFT_BEFORE_THE_FINISH_JUMP);
    Step("miss the finish jump", "until GameplayFaildUI \n release");
    ASSERT_EQ(Level().MainBall()->LastTile()->Name(), "Jump");
    EXPECT_LT(Level().CurrentGameplayData().Progress, 1);

    // The fail screen is left alone until it gives up by itself, which `until` is given 15 to see.
    Step("let the fail screen give up", "until GameplayEndUI 15 \n close-ads");
    EXPECT_EQ(Save().mainLevel.winLevelCount, 0);
    // The run still counts as completed, though not as won.
    EXPECT_EQ(Save().mainLevel.completedLevelCount, 1);
}

TEST_F(LevelTest, GivingUpWhileFallingPastTheEndIsNoWin) {
    Enter(SHORT_SONG);
    SteerOffAt(LEFT_BEFORE_THE_FINISH_JUMP);
    // It flies on past the end as it falls.
    for (int frame = 0; Level().CurrentGameplayData().Progress < 1; ++frame) {
        // Ends the test after 300 frames, 5 seconds at 60 a second, where the loop could otherwise
        // run forever.
        ASSERT_LT(frame, 300) << "the ball must fall past the end";
        GetDriver().RunFrame();
    }
    GetDriver().Release();

    GiveUp();
    // The progress had reached 1 in the fall, before the player gave up. It has to come back below
    // 1, so that distance flown without the finish jump does not pass for a finished song.
    EXPECT_LT(Level().CurrentGameplayData().Progress, 1);
    EXPECT_EQ(Save().mainLevel.winLevelCount, 0);
}

// The parameter is the name of the last tile at the moment of quitting: the finish jump itself, or
// the platform after it.
class LateQuitTest : public LevelTest, public WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(, LateQuitTest, Values("FinishJump", "EndPlatform"));

// Once the ball has taken the finish jump, nothing is left between it and the finish, which comes a little
// after its landing on the end platform.
TEST_P(LateQuitTest, GivingUpAfterTheFinishJumpIsAWin) {
    Enter(SHORT_SONG);
    const BaseBall& ball = *Level().MainBall();
    // There may be no last tile yet when the run begins, hence the check before its name is read.
    PlayUntil([&] { return ball.LastTile() && ball.LastTile()->Name() == GetParam(); });
    // Once the finish has begun, this would be the case of QuittingDuringTheFinishEndsTheRunOnce
    // instead.
    ASSERT_NE(ball.CurrentState(), BaseBall::BallState::Finish);
    GiveUp();

    EXPECT_GE(Level().CurrentGameplayData().Progress, 1);
    EXPECT_EQ(Save().mainLevel.winLevelCount, 1);
}

TEST_F(LevelTest, QuittingDuringTheFinishEndsTheRunOnce) {
    Enter(SHORT_SONG);
    PlayUntil([] { return Level().MainBall()->CurrentState() == BaseBall::BallState::Finish; });
    GiveUp();
    // Gives the finish that was under way the time to end by itself. If it were still pending, it
    // would open a second end screen and count the run again.
    Step("let the finish's time pass", "close-ads \n wait 4");

    EXPECT_THAT(Screens(), ElementsAre("GameplayUI", "GameplayEndUI"));
    EXPECT_EQ(Save().mainLevel.completedLevelCount, 1);
    EXPECT_EQ(Save().mainLevel.winLevelCount, 1) << "the song was heard to its end";
    EXPECT_THAT(Events("Level_Quit"), SizeIs(1));
    // The save counts a win, but the journal has the run as a quit, so the two are not to be taken
    // for one another.
    EXPECT_THAT(Events("Level_Victory"), IsEmpty());
    Step("leave", "tap GameplayEndUI _homeButton \n close-ads \n until HomeUI \n wait 3");
}

/// The points of the finish lane's meshes that lie within `reach` of the game camera and show in its view.
std::vector<engine::Vec3> FinishSceneryBefore(const engine::Camera& camera,
                                              const engine::GameObject& endPlatform, float reach,
                                              size_t& pointsSeen) {
    const engine::Vec3 eye = camera.Owner().Position();
    // Converted before the division, because 540 / 960 in whole numbers would be 0 instead of
    // 0.5625.
    const float aspect =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    std::vector<engine::Vec3> close;
    for (const auto* renderer : endPlatform.GetComponentsInChildren<engine::MeshRenderer>()) {
        for (const engine::MeshVertex& vertex : renderer->SharedMesh()->GetGeometry().vertices) {
            // Counted before anything is sorted out, so 0 means that the meshes gave no vertices
            // at all, and not that none were close.
            ++pointsSeen;
            // Vertices are stored relative to their own object, while the camera's place is in the
            // world.
            const engine::Vec3 point = renderer->Owner().TransformPoint(vertex.position);
            if (glm::distance(point, eye) > reach) continue;
            // A point in the view has both coordinates between 0 and 1. One for which the camera
            // gives no position is left out.
            const std::optional<engine::Vec2> onScreen = camera.WorldToViewportPoint(point, aspect);
            if (onScreen && glm::all(glm::greaterThanEqual(*onScreen, engine::Vec2(0))) &&
                glm::all(glm::lessThanEqual(*onScreen, engine::Vec2(1))))
                close.push_back(point);
        }
    }
    return close;
}

/// A level in a window 540 wide and the given height. A taller window sees higher above the track, as the
/// outer screen of a folding phone does at about 9:23.
class FinishViewTest : public LevelTest, public WithParamInterface<int> {
protected:
    // Set in the constructor, since the driver takes the options when it is first needed.
    FinishViewTest() { options.launch.windowSize = {540, GetParam()}; }
};

// The camera glides on from the finish and comes to rest near the arch over the finish line; the arch must
// pass out of sight over it, rather than filling the top of the view where the finale's sky is.
TEST_P(FinishViewTest, TheCameraComesToRestUnderTheFinishArchWithNothingInItsFace) {
    Enter(SHORT_SONG);
    PlayUntil([] { return Level().MainBall()->CurrentState() == BaseBall::BallState::Finish; });
    const engine::Camera& camera = Level().GetCameraUtility().GameCamera();
    const auto tiles = Level().GetGameMap()->Owner().GetComponentsInChildren<Tile>();
    // The match is by the beginning of the name, so an end platform whose name goes on after that
    // is found too.
    const auto endPlatform =
        std::ranges::find_if(tiles, [](const Tile* tile) { return tile->Name().starts_with("EndPlatform"); });
    ASSERT_NE(endPlatform, tiles.end());
    const engine::GameObject& platform = (*endPlatform)->Owner();
    // Checks every frame from the start of the finish until the end screen is on top, so the
    // camera's whole glide is covered and not just its resting place.
    for (int frame = 0; Screens().back() != "GameplayEndUI"; ++frame) {
        ASSERT_LT(frame, 300) << "the finish must end";
        size_t pointsSeen = 0;
        const std::vector<engine::Vec3> close = FinishSceneryBefore(camera, platform, 2, pointsSeen);
        // The camera's place as seen from the platform, for the failure message only.
        const engine::Vec3 eye = camera.Owner().Position() - platform.Position();
        EXPECT_EQ(close.size(), 0u)
            << "at " << frame << " frames into the finish, with the camera " << eye.y << " up and " << eye.z
            << " along the end platform, the first of them "
            << (close.empty() ? engine::Vec3() : close.front() - platform.Position()).y << " up";
        ASSERT_GT(pointsSeen, 0u) << "the finish lane's meshes must still have their vertices";
        // Stops at the first bad frame, as the frames after it would most likely repeat the same
        // failure.
        if (HasFailure()) break;
        GetDriver().RunFrame();
    }
}

// At a width of 540 these heights give 9:16, about 9:23 and 9:32.
INSTANTIATE_TEST_SUITE_P(Windows, FinishViewTest, Values(960, 1400, 1920));

TEST_F(LevelTest, ARetryBeginsAfreshAndLeavesNothingBehind) {
    Enter(EVERY_KIND);
    Step("lose a life", "autoplay 3 1.5");
    // The ball must be invincible when the player gives up, or the checks after the retry would
    // hold without proving anything.
    ASSERT_TRUE(Level().MainBall()->IsInvincible());
    GiveUp();
    Retry();
    EXPECT_FALSE(Level().MainBall()->IsInvincible());
    EXPECT_FALSE(IsShown("GameplayUI", "_invincibleActiveGo"));

    // The first of these runs follows one that was given up, the second follows a win, so both
    // ways into a retry are covered.
    for (int run = 0; run < 2; ++run) {
        PlayToTheWin();
        EXPECT_EQ(CurrentRun().perfect, GRADED_ELEMENTS);
        EXPECT_EQ(CurrentRun().hp, FULL_HP);
        Retry();
    }
}

// Input

TEST_F(LevelTest, APressThatCameWhileTheRunStoodStillDoesNotThrowTheBallAside) {
    Enter(EVERY_KIND);
    Step("play with the finger in the middle", "autoplay 0 1.2 \n release");
    Level().Pause();
    Step("put it down far to the left", "press 0.1 0.7 \n wait 0.1");
    Level().Resume();
    Step("hold it there", "wait 0.3");
    // A full width of dragging is worth 11 units. Measured from the middle, a press at 0.1 would
    // throw the ball 0.4 * 11 = 4.4 to the left.
    EXPECT_NEAR(CurrentRun().ballX, 0, 0.01);

    Step("drag a tenth of the screen", "move 0.2 0.7 \n wait 0.2");
    // From 0.1 to 0.2 is a tenth of the width, so 0.1 * 11 = 1.1 to the right, counted from where
    // the finger was put down.
    EXPECT_NEAR(CurrentRun().ballX, 1.1, 0.01);
}

TEST_F(LevelTest, ADragOverAnAdThatHoldsTheRunDoesNotSteer) {
    Enter(EVERY_KIND);
    Step("play with the finger in the middle", "autoplay 0 1.2 \n release");
    const double x = CurrentRun().ballX;
    const int hp = CurrentRun().hp;

    // Coming back to the game shows an app-open ad over the run, which holds it.
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
    // This drag covers 0.45 of the width, or 4.95 units, so if it steered, the ball would go all
    // the way to the edge at 4.5.
    Step("drag across the ad", "wait 0.5 \n press 0.5 0.6 \n move 0.05 0.6 \n wait 0.5 \n release");
    ASSERT_TRUE(engine::HouseAds::Get().TopCard()) << "the ad must still hold the run";
    EXPECT_NEAR(CurrentRun().ballX, x, 0.01);
    EXPECT_EQ(CurrentRun().hp, hp);

    // The drag must not be made up for either when the run goes on after the ad.
    Step("close it", "close-ads \n wait 0.2");
    EXPECT_NEAR(CurrentRun().ballX, x, 0.01);
    EXPECT_EQ(CurrentRun().hp, hp);
}

TEST_F(LevelTest, AWindowThatChangesUnderAHeldFingerDoesNotThrowTheBallAside) {
    Enter(EVERY_KIND);
    Step("play with the finger in the middle", "autoplay 0 1.2 \n release");
    Step("hold it there", "press 0.5 0.7 \n wait 0.1");
    const double x = CurrentRun().ballX;
    const int hp = CurrentRun().hp;

    // Taller, wider than the game (which is then drawn in its middle), smaller; the last fills the window.
    for (const engine::Vec2Int& size : {engine::Vec2Int(1080, 1920), {1440, 900}, {1600, 900}, {360, 800}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        engine::Screen::SetWindowSize(size);
        // The pointer keeps its old pixel here, although the window around it has changed. The
        // step after this one moves it to the same fraction of the new window, and neither may
        // count as a drag.
        Step("keep the finger still", "wait 0.1");
        EXPECT_NEAR(CurrentRun().ballX, x, 0.01);
        Step("move it where it is on the window", "move 0.5 0.7 \n wait 0.1");
        EXPECT_NEAR(CurrentRun().ballX, x, 0.01);
    }
    // The pointer's position is in pixels, so a tenth of the last window, 360 wide, is 36 of them.
    // Steering goes by the share of the width, so that is worth 1.1 as before.
    GetDriver().Move(engine::Input::PointerPosition() + engine::Vec2(engine::Screen::Width() * 0.1f, 0));
    Step("drag a tenth of the new window", "wait 0.2");
    EXPECT_NEAR(CurrentRun().ballX, x + 1.1, 0.01);
    EXPECT_EQ(CurrentRun().hp, hp);
}

TEST_F(LevelTest, AWindowChangeFirstMetInAStepThatDoesNotSteerStillDoesNotThrowTheBallAside) {
    Enter(EVERY_KIND);
    const BaseBall& ball = *Level().MainBall();
    // The big jump comes down on the first hold, at 75.
    PlayUntil([&] { return ball.IsJumpingDown() && ball.Owner().Position().z > 73; });
    Step("hold the finger still in the air", "release \n press 0.5 0.7 \n wait 0.02");
    const double x = CurrentRun().ballX;
    const int hp = CurrentRun().hp;

    // It stays where it is on the window, which puts it at other pixels of the new one.
    const engine::Vec2 onWindow = engine::Screen::ToWindowFraction(engine::Input::PointerPosition());
    engine::Screen::SetWindowSize({360, 800});
    while (ball.CurrentState() != BaseBall::BallState::Land) GetDriver().RunFrame();
    // The step of the landing puts the ball on the tile and does not steer.
    GetDriver().Move(engine::Screen::FromWindowFraction(onWindow));
    GetDriver().RunFrame();
    // The landing frame is over and the next one is the first that steers in the new window. A
    // finger position remembered in the old window's pixels would show as a jump there.
    ASSERT_EQ(ball.CurrentState(), BaseBall::BallState::Move);

    Step("keep the finger still", "wait 0.1");
    EXPECT_NEAR(CurrentRun().ballX, x, 0.01);
    EXPECT_EQ(CurrentRun().hp, hp);
}

TEST_F(LevelTest, TheBallGoesAsFarAsTheTracksEdgeAndAfterTheFinishJumpOnlyAlongTheFinishLane) {
    Enter(SHORT_SONG);
    // A full width is worth 11 units and the track is 9 wide, so one such drag reaches the far
    // edge from wherever the ball is.
    const auto dragAcross = [&](float from, float to) {
        Step("drag a whole width", fmt::format("press {} 0.7 \n move {} 0.7 \n wait 0.1", from, to));
        return CurrentRun().ballX;
    };
    const BaseBall& ball = *Level().MainBall();
    const auto isPastTheFinishJump = [&] {
        return ball.Owner().Position().z > Level().GetGameMap()->MaxLength();
    };

    // The second round shows that the range, narrowed to 1.5 after the finish jump, is back at 4.5
    // when a retry follows a win.
    for (int run = 0; run < 2; ++run) {
        Step("start", "autoplay 0 0.5");
        EXPECT_FLOAT_EQ(dragAcross(0, 1), 4.5f);
        EXPECT_FLOAT_EQ(dragAcross(1, 0), -4.5f);
        GiveUp();
        Retry();

        PlayUntil(isPastTheFinishJump);
        // The narrower range must hold already in the air, before the ball has touched the end
        // platform.
        ASSERT_TRUE(ball.IsJumping()) << "on its way to the end platform";
        EXPECT_FLOAT_EQ(dragAcross(0, 1), 1.5f);
        EXPECT_FLOAT_EQ(dragAcross(1, 0), -1.5f);
        PlayToTheWin();
        Retry();
    }
}

TEST_F(LevelTest, TheAKeyDoesNothingOutsideDebugBuilds) {
    Enter(SHORT_SONG);
    Step("start", "autoplay 0 1.2");
    // Hit while the run is under way; the run must still go on to its win.
    GetDriver().HitKey(engine::Key::A);
    PlayToTheWin();
}

}  // namespace
}  // namespace play

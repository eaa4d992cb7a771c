#include "game/config/config_simple_accessor.h"
#include "game/gameplay/ball/ball.h"
#include "game/gameplay/gameplay_controller.h"
#include "play/level_test.h"

namespace play {
namespace {

using game::config::ConfigSimpleAccessor;

class RetryTest : public LevelTest {
protected:
    /// Steers beside the track until a life is lost, and says when that was.
    double LoseALife() {
        const game::gameplay::BaseBall& ball = *Level().MainBall();
        while (!ball.IsInvincible()) GetDriver().Autoplay(3, FRAME);
        return GetDriver().Now();
    }

    static constexpr double FRAME = 1.0 / 60;
};

TEST_F(RetryTest, ARetryWhileInvincibleEndsTheInvincibilityOfTheLastRun) {
    Enter(EVERY_KIND);
    const double seconds = ConfigSimpleAccessor::GetGameConfig().InvincibleTime();
    const game::gameplay::BaseBall& ball = *Level().MainBall();
    const double lost = LoseALife();
    GiveUp();
    GetDriver().Tap("GameplayEndUI", "_retryButton_C");
    ASSERT_LT(GetDriver().Now() - lost, seconds / 2) << "the retry must come while the ball is invincible";

    EXPECT_FALSE(ball.IsInvincible());
    EXPECT_FALSE(IsShown("GameplayUI", "_invincibleActiveGo"));

    // The last run's invincibility would have ended in the middle of the next one.
    const double lostAgain = LoseALife();
    while (ball.IsInvincible()) GetDriver().Autoplay(0, FRAME);
    EXPECT_NEAR(GetDriver().Now() - lostAgain, seconds, 2 * FRAME);
}

TEST_F(RetryTest, APauseWhileInvincibleKeepsTheTimeThatIsLeft) {
    Enter(EVERY_KIND);
    const double seconds = ConfigSimpleAccessor::GetGameConfig().InvincibleTime();
    const game::gameplay::BaseBall& ball = *Level().MainBall();
    LoseALife();
    const int hp = Level().Hp();
    const double lostAt = CurrentRun().trackTime;

    // Still beside the track: had the invincibility run out meanwhile, the next step would take a life.
    PauseFor(seconds + 0.5);
    GetDriver().Autoplay(3, FRAME);
    EXPECT_TRUE(ball.IsInvincible());
    EXPECT_EQ(Level().Hp(), hp);

    while (ball.IsInvincible()) GetDriver().Autoplay(0, FRAME);
    EXPECT_NEAR(CurrentRun().trackTime - lostAt, seconds, 2 * FRAME) << "counted in the time of the run";
    EXPECT_EQ(Level().Hp(), hp);
}

}  // namespace
}  // namespace play

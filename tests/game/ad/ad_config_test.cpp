/*
 * Checks the daily coin quota and the pause between tab-switch ads against the configuration in
 * the shipped assets. The expected values are read from that configuration, so the tests hold when
 * its numbers change.
 */
#include "game/config/ad_config.h"
#include "engine/ui/event_system.h"
#include "game/ad/ad_fixture.h"
#include "game/core/game.h"

namespace game::ad {
namespace {

using namespace engine;

constexpr auto TAB = ADAnalytics::Native::Type::AdTabBottom;

class AdConfigTest : public AdFixture {
protected:
    void StartWithConfig() {
        // The assets and the game must be set up before Start builds the ad model.
        World::SetAssets(std::make_shared<ShippedAssets>(Application::AssetsFolder()));
        Game::Init(*Spawn("{EventSystem: {}, WhiteListInputModule: {}}").GetComponent<EventSystem>());
        Start();
    }
};

TEST_F(AdConfigTest, SetsTheQuotaAndTheIntervalFromTheCloseOfATabSwitchAd) {
    StartWithConfig();

    model->ResetRewardedRemainCount();
    EXPECT_GT(data.adRewardedRemainTodayGetCoin, 0);
    EXPECT_EQ(data.adRewardedRemainTodayGetCoin, model->GetADConfig().RewardedGetCoinDailyLimit());

    ASSERT_TRUE(model->TryShowNative_TabSwitch(TAB));
    // These five seconds on show must not count: with an interval of 30, the next ad would be
    // refused 29 seconds after the close and allowed at 30.
    Run(5);
    CloseAd();
    Run(model->GetADConfig().NativeTabSwitchInterval() - 1);
    EXPECT_FALSE(model->TryShowNative_TabSwitch(TAB));
    Run(1);
    EXPECT_TRUE(model->TryShowNative_TabSwitch(TAB));
    EXPECT_EQ(model->NativeCount(), 1);
}

TEST_F(AdConfigTest, AClockPutBackHoldsTabSwitchAdsBackForNoMoreThanTheInterval) {
    using namespace std::chrono_literals;
    StartWithConfig();
    ASSERT_TRUE(model->TryShowNative_TabSwitch(TAB));
    CloseAd();

    // The last ad now lies a year in the future, yet one interval is enough to wait.
    Application::SetUtcNow(Application::UtcNow() - 24h * 365);
    EXPECT_FALSE(model->TryShowNative_TabSwitch(TAB));
    Run(model->GetADConfig().NativeTabSwitchInterval() + 1);
    EXPECT_TRUE(model->TryShowNative_TabSwitch(TAB));
}

}  // namespace
}  // namespace game::ad

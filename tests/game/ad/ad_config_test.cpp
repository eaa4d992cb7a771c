#include "game/config/ad_config.h"
#include "engine/ui/event_system.h"
#include "game/ad/ad_fixture.h"
#include "game/core/game.h"

namespace game::ad {
namespace {

using namespace engine;

using AdConfigTest = AdFixture;

TEST_F(AdConfigTest, SetsTheQuotaAndTheIntervalFromTheCloseOfATabSwitchAd) {
    constexpr auto TAB = ADAnalytics::Native::Type::AdTabBottom;
    World::SetAssets(std::make_shared<ShippedAssets>(Application::AssetsFolder()));
    Game::Init(*Spawn("{EventSystem: {}, WhiteListInputModule: {}}").GetComponent<EventSystem>());
    Start();

    model->ResetRewardedRemainCount();
    EXPECT_GT(data.adRewardedRemainTodayGetCoin, 0);
    EXPECT_EQ(data.adRewardedRemainTodayGetCoin, model->GetADConfig().RewardedGetCoinDailyLimit());

    ASSERT_TRUE(model->TryShowNative_TabSwitch(TAB));
    Run(5);
    CloseAd();
    Run(model->GetADConfig().NativeTabSwitchInterval() - 1);
    EXPECT_FALSE(model->TryShowNative_TabSwitch(TAB));
    Run(1);
    EXPECT_TRUE(model->TryShowNative_TabSwitch(TAB));
    EXPECT_EQ(model->NativeCount(), 1);
}

}  // namespace
}  // namespace game::ad

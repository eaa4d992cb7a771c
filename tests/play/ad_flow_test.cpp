// Ads as a player meets them: the offers inside a level, and what the services hear of a real start.

#include <gmock/gmock.h>

#include "play/reward_test.h"

namespace play {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class AdFlowTest : public RewardTest {
protected:
    /// One property of each event of that name.
    std::vector<engine::Value> Reported(std::string_view event, std::string_view property,
                                        std::string_view service = "product") {
        // There is one value for each event, in the order they were reported, so a matcher on the
        // list also checks how often the event came.
        std::vector<engine::Value> values;
        for (const engine::Value& properties : Events(event, service))
            values.push_back(At(properties, property));
        return values;
    }
};

// An abandoned ad must leave everything as it was, so each offer is first abandoned and then
// watched. Of the four ads only the two watched ones count in rewardedCount.
TEST_F(AdFlowTest, ExtraLivesAndAReviveAreEarnedOnlyByWatchingToTheEnd) {
    EnterSong("Minuet in G");
    AbandonAd("GameplayUI", "_addHpButton");
    EXPECT_EQ(CurrentRun().hp, 3);
    WatchAd("GameplayUI", "_addHpButton");
    EXPECT_EQ(CurrentRun().hp, 5);

    Step("steer off the track", "autoplay 6 \n until GameplayFaildUI \n close-ads");
    AbandonAd("GameplayFaildUI", "_reviveAdsButton");
    EXPECT_EQ(Screens().back(), "GameplayFaildUI");
    EXPECT_THAT(Events("Level_Revive"), IsEmpty());
    WatchAd("GameplayFaildUI", "_reviveAdsButton");
    EXPECT_THAT(Reported("Level_Revive", "ReviveType"), ElementsAre("Ads"));
    EXPECT_EQ(Save().ad.rewardedCount, 2);
}

TEST_F(AdFlowTest, AnOfferTakenUpAgainBeforeItsRewardHasComePaysOnce) {
    // Three stars complete the first star task, so its claim button can be used.
    GivenSave([](game::data::GameData& save) { save.task.gainStarCount = 3; });
    ReachHome();
    GivenNativeAdsForOffers();
    // The second tap follows the first ad without a wait, so it falls before the reward. The waits
    // come afterwards, to let a second ad appear and any reward arrive.
    const auto takeUpTwice = [this](std::string_view screen, std::string_view offer) {
        TakeUpAndCloseAtOnce(screen, offer);
        GetDriver().Tap(screen, offer);
        Step("close whatever comes", "wait 0.2 \n close-ads \n wait 0.5");
    };

    Step("claim the star task", "tap HomeContent _taskGraphic._buttonClaim \n until CoinRewardUI");
    takeUpTwice("CoinRewardUI", "_buttonAd");
    Step("the coins fly", "wait 4");
    EXPECT_EQ(Coins(), 150);

    EnterSong("Ode to Joy");
    takeUpTwice("GameplayUI", "_addHpButton");
    // The run starts with 3, and a single reward adds 2.
    EXPECT_EQ(CurrentRun().hp, 5);
    EXPECT_EQ(Save().ad.rewardedCount, 3);
}

TEST_F(AdFlowTest, TheBiddingAndTheMilestonesGoOnFromOneStartToTheNext) {
    GivenSave([](game::data::GameData& save) { save.player.isNew = false; });
    options.launch.settings.ads.revenue = 0.004;
    ReachHome();
    EXPECT_THAT(Reported("ad_revenue_0003", "value", "app"), ElementsAre(0.004));
    EXPECT_THAT(Events("ad_revenue_0005", "app"), IsEmpty());

    // The app-open unit now bids the 0.004 that it was paid, which beats the natives.
    options.launch.settings.ads.revenue = 0.0025;
    Restart();
    // The recorded events outlast the restart, so the lists hold one entry for each start.
    EXPECT_THAT(Reported("Ads_Splash", "Ctype"), ElementsAre("AdmobFirst", "PriceSuc"));
    EXPECT_THAT(Reported("Ads_Splash", "Ad_From"), ElementsAre("Admob", "Admob"));
    // A milestone begins a new sum once it has been reported: the second value is 0.0025 and not
    // 0.0065. One that wasn't reached carries its sum over to the next start, as 0006 does below.
    EXPECT_THAT(Reported("ad_revenue_0001", "value", "app"), ElementsAre(0.004, 0.0025));
    EXPECT_THAT(Events("ad_revenue_0003", "app"), SizeIs(1));
    EXPECT_THAT(Reported("ad_revenue_0006", "value", "app"), ElementsAre(0.004 + 0.0025));
    EXPECT_DOUBLE_EQ(Save().ad.revenueAnalytics.ValueOr("ad_revenue_0008"), 0.0065);
}

TEST_F(AdFlowTest, WithoutFillAUnitAsksAgainAfterTwoFourAndEightSeconds) {
    GivenNoAds();
    std::vector<int64_t> requests;
    // A failed load takes a quarter of a second, so the requests come near 0, 2.4, 6.6 and 14.9 seconds.
    for (const double seconds : {2.0, 1.0, 3.0, 1.5, 6.5, 2.0}) {
        // The counts are taken after 2, 3, 6, 7.5, 14 and 16 seconds, just before and just after
        // each repeated request. A retry that comes too early or too late therefore changes a
        // number.
        GetDriver().Wait(seconds);
        requests.push_back(std::ranges::count(Reported("Ads_Request", "AdsType"), engine::Value("Rewarded")));
    }
    EXPECT_THAT(requests, ElementsAre(1, 2, 2, 3, 3, 4));
}

}  // namespace

}  // namespace play

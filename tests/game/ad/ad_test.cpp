/*
 * Drives the ad model and manager against the scripted house network, from bidding and loading to
 * showing, rewards, revenue and the debug panel. A test scripts what a unit will offer, builds the
 * ads with Start, shows one and closes its card, then compares the callbacks and the analytics
 * records. Terms count from the next load, so they are set before Start or before a reload. Take
 * returns only what is new in a file, so a test often calls it just to drop earlier records.
 */
#include "engine/core/time.h"
#include "engine/host/game_hold.h"
#include "engine/host/preferences.h"
#include "engine/ui/event_system.h"
#include "game/ad/ad_fixture.h"
#include "game/ad/ad_postback_analytics.h"
#include "game/ad/debug_panel/bidding_debug_element.h"

namespace game::ad {
namespace {

using namespace engine;
using namespace testing;
using engine::Action;
using engine::Value;
using Inter = ADAnalytics::Inter::Type;
using Splash = ADAnalytics::Splash::Type;
using NativeType = ADAnalytics::Native::Type;

class AdTest : public AdFixture {
protected:
    AdTest() { World::SetAssets(std::make_shared<ShippedAssets>(AD_PANEL_ASSETS)); }

    // Answers are kept in the order they arrive, so a test sees a missing, repeated or early
    // callback as well as a wrong one. The callback holds this fixture and must not outlive it.
    Action<bool> Answer() {
        return [this](bool isEarned) { answers.push_back(isEarned); };
    }

    /// Has one interstitial pay this much.
    void Earn(double revenue) {
        // An ad that is already loaded keeps its old terms, so the new revenue needs a reload and
        // half a second for it to arrive. Start must have run, as the agents belong to the
        // manager.
        Script(inter).revenue = revenue;
        manager->InterBiddingProcessor().Agents()[0]->ReloadImmediately();
        Run(0.5);
        ASSERT_TRUE(model->TryShowInterstitial(Inter::AdWin));
        WatchAd();
    }

    /// The names of the records that begin with `prefix`.
    static std::vector<std::string> Names(Records records, std::string_view prefix = "") {
        std::vector<std::string> names;
        for (Value& record : records) {
            // Some records carry no name, such as plain revenue entries; they are skipped rather
            // than failing the test.
            const Value* name = record.Find("name");
            if (name && name->IsString() && name->AsString().starts_with(prefix))
                names.push_back(name->AsString());
        }
        return names;
    }

    // No frame passes between the two calls, so a splash ad that the restore brings up appears
    // only after the caller has run some steps.
    static void MinimiseAndRestore() {
        Application::NotifyPause(true);
        Application::NotifyPause(false);
    }

    std::vector<bool> answers;
};

// Bidding

TEST_F(AdTest, TheInterstitialSlotGoesToAFreeMetaAdAndOtherwiseToTheHighestEarliestBid) {
    struct Bid {
        std::string unit, network;
        double revenue;
    };
    // With no bids the interstitial unit wins. At 0.004 each, native 2 beats native 4 and is
    // listed first, though it is scripted second. A Facebook or Meta bid of 0 beats even 0.5 and
    // is left out of the detail, but at 0.00001 it is a normal bid and loses.
    const struct {
        std::vector<Bid> bids;
        std::string winner, detail;
    } cases[] = {
        {{}, inter + " Inter PriceSuc", ""},
        {{{Native(4), "house", 0.004}, {Native(2), "house", 0.004}},
         Native(2) + " Native PriceSuc",
         Native(2) + ":0.004|" + Native(4) + ":0.004"},
        {{{inter, "house", 0.5}, {Native(7), "FACEBOOK", 0}}, Native(7) + " Native Meta", inter + ":0.5"},
        {{{inter, "house", 0.5}, {Native(7), "Meta", 0.00001}},
         inter + " Inter PriceSuc",
         inter + ":0.5|" + Native(7) + ":1E-05"},
    };
    Start();
    for (const auto& [bids, winner, detail] : cases) {
        for (const Bid& bid : bids) Script(bid.unit) = {.network = bid.network, .revenue = bid.revenue};
        manager->InterBiddingProcessor().ReloadImmediately();
        Run(0.5);
        ASSERT_TRUE(model->TryShowInterstitial(Inter::AdWin));
        WatchAd();

        const Records events = Take("product");
        EXPECT_THAT(Pick(events, "Ads_Interstitial_Pre", {"ad_unit_id", "Ad_Format", "Ctype"}),
                    ElementsAre(winner));
        EXPECT_THAT(Pick(events, "Ads_Interstitial_Stage", {"ad_progress_detail"}), ElementsAre(detail));
        // Puts the units of this case back to terms without revenue, or their bids would compete
        // in the next case too.
        for (const Bid& bid : bids) Script(bid.unit) = {.network = "house"};
    }
    // A native ad won two of the four rounds, yet all four count as interstitials, because the
    // slot decides the count and not the format.
    EXPECT_EQ(data.interstitialCount, 4);
    EXPECT_EQ(data.nativeCount, 0);
}

TEST_F(AdTest, TheAppOpenAdWinsUntilItHasPaidAndThenBidsThatEvenAfterARestart) {
    // The same splash is shown three times. First the app-open ad wins unpaid. Then its remembered
    // 0.001234 loses to the native bid of 0.5. Last, both bid 0.001234 and the tie goes to the
    // app-open ad.
    const auto showSplash = [&] {
        EXPECT_TRUE(model->TryShowSplash(Splash::AdSplashLogin));
        WatchAd();
    };
    Script(appOpen).revenue = 0.001234;
    Script(Native(0)).revenue = 0.5;
    Start();
    showSplash();
    EXPECT_EQ(data.revenueSplash, 0.001234);
    EXPECT_EQ(Preferences::GetString("AD_HISTORY_PAID_REVENUE_Admob_Splash_" + appOpen), "0.001234");

    // The native ad now loaded still pays 0.5, so this lower price takes effect only for the one
    // loaded after it.
    Script(Native(0)).revenue = 0.001234;
    showSplash();
    // Start replaces the model and the manager, so the third bid can only come from what was
    // stored.
    Start();
    showSplash();
    EXPECT_THAT(Pick(Take("product"), "Ads_Splash", {"Ad_From", "Ctype", "ad_revenue", "unit_display_count"}),
                ElementsAre("Admob AdmobFirst 0 1", "Max PriceSuc 0.5 1", "Admob PriceSuc 0 2"));
}

TEST_F(AdTest, EveryUnitLoadsInItsLastContextAndOneRegionGoesWithoutTheAppOpenSdk) {
    Start();
    const auto requests = Pick(Take("product"), "Ads_Request", {"AdsType", "Ad_Format", "Ad_From"});
    std::vector<std::string> expected{"Splash Splash Admob", "Inter Inter Max", "Rewarded Rewarded Max",
                                      "None Banner Max", "Splash Native Max"};
    // Five named requests and ten more native ones make 15. In the region below, the single Admob
    // request drops out and leaves 14.
    expected.resize(15, "Native Native Max");
    EXPECT_EQ(requests, expected);

    Application::SetDevice({.country = "ru"});
    Start();
    EXPECT_THAT(Pick(Take("product"), "Ads_Request", {"Ad_From", "Max_country_code"}),
                AllOf(SizeIs(14), Each("Max ru")));
}

// Loading

TEST_F(AdTest, FailuresBackOffUpToAMinuteEvenWhilePausedAndASuccessStartsAfresh) {
    // Loads fail without delay, so the gaps between the attempts are the back-off alone.
    Script(inter) = {.fill = false, .loadSeconds = 0};
    // Game time stands still for the whole test, which is why the attempts are stamped with
    // unscaled time.
    Time::SetTimeScale(0);
    std::vector<double> starts;
    Object listener;
    Log::OnMessage().Add(&listener, [&](LogLevel, std::string_view line) {
        if (line == "[AD AGENT] Max Inter Start Load") starts.push_back(Time::UnscaledNow());
    });
    Start();
    Run(130);
    // Attempts fall at about 0, 2, 6, 14, 30, 62 and 126 seconds. The next is due at 190, within
    // this run of 65 seconds, and is the first to succeed.
    Script(inter).fill = true;
    Run(65);
    Script(inter).fill = false;
    ASSERT_TRUE(model->TryShowInterstitial(Inter::AdWin));
    CloseAd();
    Run(2.5);

    std::vector<int> gaps;
    for (size_t i = 1; i < starts.size(); ++i) gaps.push_back(static_cast<int>(starts[i] - starts[i - 1]));
    // The gap before the last depends on when the ad was shown and closed, so it is left open. The
    // final 2 shows that the back-off began again. Seven failures before the success and two after
    // it make the nine counted below.
    EXPECT_THAT(gaps, ElementsAre(2, 4, 8, 16, 32, 64, 64, _, 2));
    // A failure is timed by itself, and the success from the first attempt.
    const auto loads =
        Pick(Take("product"), "Ads_Load", {"Ad_Format", "ad_progress", "Ads_Duration", "Error_Info"});
    EXPECT_EQ(std::ranges::count(loads, "Inter LoadFail 0 No fill"), 9);
    EXPECT_THAT(loads, Contains("Inter Load 190 "));
}

TEST_F(AdTest, TheSecondsSinceTheLastAdStopAtTheirLargestCountWhenTheClockLeapsDecadesAhead) {
    using namespace std::chrono_literals;
    Start();
    ASSERT_TRUE(model->TryShowInterstitial(Inter::AdWin));
    WatchAd();
    Take("product");

    // Eighty years are 2,522,880,000 seconds, more than the 2,147,483,647 that a signed 32-bit
    // count can hold.
    Application::SetUtcNow(Application::UtcNow() + 24h * 365 * 80);
    ASSERT_TRUE(model->TryShowInterstitial(Inter::AdWin));
    EXPECT_THAT(Pick(Take("product"), "Ads_Interstitial_Stage", {"CD"}), ElementsAre("2147483647"));
}

TEST_F(AdTest, AnExpiredNativeAdLeavesTheBiddingUntilItIsReloaded) {
    Script(Native(0)).lifeSeconds = 3;
    Start();
    // Taken after Start, which replaces the manager; a reference from before would dangle.
    const Agent& agent = *manager->GetNativeOnlyBiddingProcessor().Agents()[0];
    Run(3);
    EXPECT_FALSE(agent.IsReady());
    EXPECT_THAT(Pick(Take("product"), "Ads_Load", {"ad_unit_id", "Error_Info"}),
                Contains(Native(0) + " expired"));
    // An expiry is followed by a reload after a short wait, as a failed load is, so the agent is
    // not ready at once.
    Run(2.5);
    EXPECT_TRUE(agent.IsReady());
}

TEST_F(AdTest, AnExpiredAppOpenAdIsReplacedAndOneThatShowedIsNotTakenForExpired) {
    Script(appOpen).lifeSeconds = 3;
    Start();
    const Agent& agent = *manager->GetSplashBiddingProcessor().Agents()[0];
    ASSERT_TRUE(agent.IsReady());
    // The loaded ad still expires after 3 seconds; the longer life is for its replacement, which
    // must last to the end of the test.
    Script(appOpen).lifeSeconds = 3600;
    Run(4);
    EXPECT_THAT(Pick(Take("product"), "Ads_Load", {"Ad_From", "ad_progress", "Error_Info"}),
                Contains("Admob LoadFail expired"));
    Run(2.5);
    EXPECT_TRUE(agent.IsReady());

    ASSERT_TRUE(model->TryShowSplash(Splash::AdSplashLogin));
    Run(3);
    WatchAd();
    // The Take above has already consumed the expiry, so a LoadFail here would come from the ad
    // that was shown.
    EXPECT_THAT(Pick(Take("product"), "Ads_Load", {"ad_progress"}), Not(Contains("LoadFail")));
    EXPECT_TRUE(agent.IsReady());
}

TEST_F(AdTest, AnAdThatFailsToDisplayStillCompletes) {
    // The ads load and are offered as usual, and fail only when they should appear. The callers
    // must still get their callbacks, or the game would wait for ever.
    for (const std::string& unit : {appOpen, inter, rewarded, Native(0)}) Script(unit).displays = false;
    Start();
    int closed = 0;
    EXPECT_TRUE(model->TryShowSplash(Splash::AdSplashLogin, [&] { ++closed; }));
    EXPECT_TRUE(model->TryShowInterstitial(Inter::AdWin, [&] { ++closed; }));
    EXPECT_TRUE(model->TryShowNative(NativeType::AdTabTop, [&] { ++closed; }));
    model->ShowRewarded_Revive(Answer());
    Run(3);
    EXPECT_EQ(closed, 3);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(model->IsPlayingFullScreenAd());
    EXPECT_TRUE(manager->RewardedBiddingProcessor().Agents()[0]->IsReady());
}

TEST_F(AdTest, AClosedFullScreenAdAsksForTheNextBeforeItCompletesAndANativeOneAfter) {
    // Without a rewarded ad, a native one fills the rewarded slot, which gives the second half of
    // this test its native ad.
    Script(rewarded).fill = false;
    Start();
    const auto loadsOf = [&](std::string_view format) {
        return std::ranges::count_if(log.Lines(), [&](const std::string& line) {
            return line.find(fmt::format(" {} Start Load", format)) != std::string::npos;
        });
    };
    // Each callback notes how many loads had started when it ran. The interstitial count is
    // already one higher by then, while the native count is unchanged.
    std::vector<long> loadsAtCompletion;
    const long interLoads = loadsOf("Inter"), nativeLoads = loadsOf("Native");
    ASSERT_TRUE(
        model->TryShowInterstitial(Inter::AdWin, [&] { loadsAtCompletion.push_back(loadsOf("Inter")); }));
    WatchAd();
    model->ShowRewarded_Revive([&](bool) { loadsAtCompletion.push_back(loadsOf("Native")); });
    CloseAd();
    EXPECT_THAT(loadsAtCompletion, ElementsAre(interLoads + 1, nativeLoads));
}

TEST_F(AdTest, WithoutFillEveryRequestIsRefusedAtOnce) {
    Settings::Get().ads.fill = false;
    Start();
    // Here true marks the failure event, not a reward. Sharing one list with the refusal shows
    // which of the two came first.
    model->onAdFailedToLoad.Add([&] { answers.push_back(true); });
    const auto never = [] { ADD_FAILURE(); };
    EXPECT_FALSE(model->TryShowSplash(Splash::AdSplashLogin, never));
    EXPECT_FALSE(model->TryShowInterstitial(Inter::AdFail, never));
    EXPECT_FALSE(model->TryShowNative_TabSwitch(NativeType::AdTabTop, never));
    model->ShowRewarded_UnlockTheme(Answer());
    model->ShowBanner(ADAnalytics::Banner::Type::AdStart);
    Run(1);

    EXPECT_THAT(answers, ElementsAre(true, false)) << "the toast, and then the refusal";
    EXPECT_FALSE(model->IsPlayingFullScreenAd() || HouseAds::Get().Banner());
    const Records events = Take("product");
    EXPECT_THAT(Pick(events, "Ads_Click", {"AdsType", "Ad_format", "Ad_From", "ad_progress"}),
                ElementsAre("AdThemeStore None None LoadNone"));
    EXPECT_THAT(Pick(events, "Ads_Interstitial_Stage", {"Ad_format", "CD", "CD_Status", "ad_progress"}),
                ElementsAre("None 0 CD_Enough LoadNone"));
}

// Showing

TEST_F(AdTest, CoinsAreEarnedByWatchingToTheEndAndOnlyWithinTheQuota) {
    Script(rewarded).revenue = 0.002;
    data.adRewardedRemainTodayGetCoin = 1;
    Start();
    model->ShowRewarded_GetCoin(Answer());
    // Closing just before the ad has run to its end earns nothing and leaves the quota at 1.
    Run(4.8);
    CloseAd();
    EXPECT_EQ(model->GetRewardedRemainCount_GetCoin(), 1);

    Run(0.5);
    model->ShowRewarded_GetCoin(Answer());
    Run(5.1);
    EXPECT_THAT(answers, SizeIs(1)) << "the answer waits for the close";
    Tap(*Card()->Owner().Find("Card/Continue"));
    Run(0.5);
    // The second ad used up the quota, so this request is refused at once and opens no card.
    model->ShowRewarded_GetCoin(Answer());

    EXPECT_THAT(answers, ElementsAre(false, true, false));
    EXPECT_FALSE(Card());
    EXPECT_EQ(model->RewardedCount(), 1);
    const Records events = Take("product");
    // Both closed ads are recorded, but the unfinished one with no revenue and a display count of
    // 0. The returns below count both displays.
    EXPECT_THAT(Pick(events, "Ads_Suc", {"AdsType", "ad_revenue", "unit_display_count"}),
                ElementsAre("AdCoin 0 0", "AdCoin 0.002 1"));
    EXPECT_THAT(Pick(events, "Ads_Return", {"ad_revenue", "unit_display_count"}),
                ElementsAre("0.002 1", "0.002 2"));
}

TEST_F(AdTest, ANativeAdInTheRewardedSlotEarnsByAClickOrThePlayersClose) {
    Script(rewarded).fill = false;
    Start();
    model->ShowRewarded_Revive(Answer());
    CloseAd();
    model->ShowRewarded_Revive(Answer());
    // The false says that the player did not close it, so nothing is earned, unlike the tap on the
    // close button above.
    Card()->Close(false);
    Run(3.5);
    model->ShowReward_AddHp(Answer());
    // Two taps on the picture leave one click record. The 3.5 seconds since the last ad appear in
    // it as 3.
    for (int i = 0; i < 2; ++i) Tap(*Card()->Owner().Find("Card/Picture"));
    Card()->Close(false);
    Step(SETTLE_STEPS);

    EXPECT_THAT(answers, ElementsAre(true, false, true));
    EXPECT_THAT(Pick(Take("product"), "Ads_Native_Click", {"AdsType", "CD"}), ElementsAre("AdReward 3"));
}

TEST_F(AdTest, RemovingAdsGrantsRewardsAndLeavesOnlyTheBanner) {
    data.adRewardedRemainTodayGetCoin = 2;
    Script(ADUnitIDs::MAX_AD_UNIT_ID_BANNER()).revenue = 0.25;
    Start();
    model->SetRemoveAd(true);
    EXPECT_FALSE(model->TryShowSplash(Splash::AdSplashLogin) || model->TryShowInterstitial(Inter::AdWin) ||
                 model->TryShowNative_TabSwitch(NativeType::AdTabTop));
    model->ShowRewarded_GetCoin(Answer());
    EXPECT_THAT(answers, ElementsAre(true));
    // A reward granted without an ad still uses the quota, here from 2 to 1, but does not count as
    // a rewarded ad shown.
    EXPECT_EQ(data.adRewardedRemainTodayGetCoin, 1);
    EXPECT_EQ(data.rewardedCount, 0);

    model->ShowBanner(ADAnalytics::Banner::Type::AdStart);
    Run(31);
    model->ShowBanner(ADAnalytics::Banner::Type::AdSettle);
    EXPECT_TRUE(HouseAds::Get().Banner());
    model->HideBanner();
    // A hidden banner must earn nothing more: the two ads seen at 0.25 each make 0.5, and this
    // minute adds none.
    Run(61);
    EXPECT_FALSE(HouseAds::Get().Banner());
    EXPECT_EQ(data.revenueBanner, 0.5) << "two ads were seen";
    EXPECT_THAT(Pick(Take("product"), "Ads_Banner", {"AdsType", "BannerID"}),
                ElementsAre("AdStart 1", "AdSettle 2"));
}

TEST_F(AdTest, TheFullScreenFlagLastsToTheEndOfTheClosingFrameUnlessAnotherAdFollows) {
    Start();
    // The second ad opens from inside the completion of the first, in the same frame, so the end
    // of the first must not clear the flag that the second now needs.
    model->TryShowInterstitial(Inter::AdDeath, [&] {
        model->ShowRewarded_Revive([&](bool) { answers.push_back(model->IsPlayingFullScreenAd()); });
    });
    CloseAd();
    EXPECT_TRUE(model->IsPlayingFullScreenAd());
    Card()->Close(true);
    Step();
    // The answer comes while the flag is still up; it falls once the closing frame is over.
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(model->IsPlayingFullScreenAd());
}

TEST_F(AdTest, TheFullScreenFlagStandsWhileAnAdShowsUnderAnAppOpenAdThatClosed) {
    Start();
    model->ShowRewarded_Revive(Answer());
    // Kept to tell later whether the card on top is the same rewarded one or another laid over it.
    const engine::Ref<HouseAdCard> rewardedCard = Card();
    MinimiseAndRestore();
    Step(SETTLE_STEPS);
    ASSERT_NE(Card(), rewardedCard.Get()) << "the app-open ad is over the rewarded one";
    CloseAd();
    ASSERT_EQ(Card(), rewardedCard.Get());
    EXPECT_TRUE(model->IsPlayingFullScreenAd());
    WatchAd();
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(model->IsPlayingFullScreenAd());
}

TEST_F(AdTest, ARestoreShowsOneSplashOverWhateverShowsAndAChangeOfFocusNone) {
    Start();
    Application::NotifyFocus(false);
    Application::NotifyFocus(true);
    Step(SETTLE_STEPS);
    EXPECT_FALSE(Card());

    model->ShowRewarded_Revive(Answer());
    const engine::Ref<HouseAdCard> rewardedCard = Card();
    MinimiseAndRestore();
    // Two restores before the splash appears and one more while it shows must still give a single
    // splash.
    MinimiseAndRestore();
    // Longer than a rewarded ad takes to its end, so the covered card would have finished if its
    // time had gone on.
    Run(6);
    MinimiseAndRestore();
    CloseAd();
    ASSERT_EQ(Card(), rewardedCard.Get());
    EXPECT_FALSE(Card()->HasRunToEnd()) << "a covered ad is not being watched";
    WatchAd();
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(Pick(Take("product"), "Ads_Splash", {"AdsType"}), ElementsAre("AdSplashBack"));
}

TEST_F(AdTest, ACardHoldsTheGameAndTakesThePointerWhetherOrNotTheGamesInputIsOn) {
    GameObject& game = Spawn(
        "{EventSystem: {}, StandaloneInputModule: {}, Canvas: {}, GraphicRaycaster: {},"
        " children: {Everywhere: {Button: {}}}}");
    int taps = 0;
    game.GetComponentInChildren<Button>()->onClick.Add([&] { ++taps; });
    Start();
    // The card must get its own taps even with the game's event system disabled, and keep them
    // from the button beneath in both cases.
    for (const bool isInputOn : {true, false}) {
        game.GetComponent<EventSystem>()->SetEnabled(isInputOn);
        model->TryShowInterstitial(Inter::AdWin);
        const double shownAt = Time::Now();
        Tap(game);
        Run(1);
        // Frames go on while the game's clock stands still, which shows that the card holds the
        // game.
        EXPECT_EQ(Time::Now(), shownAt);
        WatchAd();
        EXPECT_FALSE(Card() || GameHold::IsHeld());
    }
    EXPECT_EQ(taps, 0);
}

// Revenue

TEST_F(AdTest, APaidImpressionReachesEveryService) {
    Script(inter).network = "buyer";
    Start();
    // Drops what the start itself wrote, so that the exact lists below hold the records of the one
    // impression alone.
    for (const char* file : {"app", "social", "attribution"}) Take(file);
    Earn(0.004);

    const Records product = Take("product");
    EXPECT_THAT(
        Pick(product, "Ad_Revenue_Postback", {"AdsType", "ad_source", "currency", "revenue", "ad_revenue"}),
        ElementsAre("Inter buyer USD 0.004 0.004"));
    EXPECT_THAT(Pick(product, "Ads_Load", {"ad_progress", "ad_revenue"}), Contains("RevenuePaid 0.004"));
    EXPECT_THAT(product, Contains(Property(&Value::ToJson, HasSubstr(R"("ad_revenue_interstitial":0.004)"))));

    Records app = Take("app");
    // A payment of 0.004 passes the milestones of 0.001 and 0.003 but not the next, at 0.005.
    EXPECT_THAT(Names(app),
                ElementsAre("ad_impression", "ad_impression_revenue", "ad_impression90", "ad_impression80",
                            "ad_impression70", "ad_impression60", "ad_revenue_0001", "ad_revenue_0003"));
    // The factor is 0.9 as a float widened to double; a plain 0.9 would not compare equal.
    EXPECT_EQ(app.at(2)["properties"]["value"].AsNumber(), 0.004 * 0.8999999761581421);
    EXPECT_THAT(Pick(Take("social"), "AdImpression", {"fb_currency"}), ElementsAre("USD"));

    Records attribution = Take("attribution");
    ASSERT_THAT(attribution, SizeIs(3)) << "two milestones and the revenue";
    EXPECT_EQ(attribution[2]["properties"]["unit"].AsString(), inter);
    EXPECT_EQ(attribution[2]["properties"]["revenue"].AsNumber(), 0.004);
}

TEST_F(AdTest, EachMilestoneGathersByItselfAndKeepsNoRemainder) {
    Start();
    Earn(0.004);
    Take("app");
    Earn(0.0025);
    const Records app = Take("app");
    // After 0.004 and then 0.0025, the 0.001 milestone has begun again and fires for 0.0025 alone.
    // Those of 0.005 and 0.006 had not fired yet and do so at 0.0065.
    EXPECT_THAT(Names(app, "ad_revenue"),
                ElementsAre("ad_revenue_0001", "ad_revenue_0005", "ad_revenue_0006"));
    EXPECT_THAT(Pick(app, "ad_revenue_0001", {"value"}), ElementsAre("0.0025"));
    EXPECT_THAT(Pick(app, "ad_revenue_0005", {"value"}), ElementsAre(StartsWith("0.0065")));
    // The 0.003 milestone fired on the first payment and dropped the extra 0.001, so it now holds
    // 0.0025. The one of 0.006 has just fired and holds nothing, while 0.01 is still gathering.
    EXPECT_EQ(model->GetAnalyticRevenue("ad_revenue_0003"), 0.0025);
    EXPECT_EQ(model->GetAnalyticRevenue("ad_revenue_0006"), 0);
    EXPECT_DOUBLE_EQ(model->GetAnalyticRevenue("ad_revenue_01"), 0.0065);
}

TEST_F(AdTest, SocialStepsFireOnceAndReturnOnSpendEveryCent) {
    Start();
    Earn(0.006);
    Earn(0.005);
    // Neither payment reaches 0.01 alone. Together they report the full 0.011, not just the
    // threshold, and the sum starts again from 0.
    EXPECT_THAT(Pick(Take("app"), "tch_ad_rev_roas_001", {"value"}), ElementsAre("0.011"));
    EXPECT_EQ(model->GetAnalyticRevenue("tch_ad_rev_roas_001"), 0);
    Records social = Take("social");
    EXPECT_THAT(Names(social, "ad_revenue"), ElementsAre("ad_revenue001"));
    EXPECT_EQ(social.back()["amount"].AsNumber(), 0.011);

    // The arguments are the total before, the total after and the amount added. Going from 0.009
    // to 0.031 crosses 0.01, 0.02 and 0.03 in one go; going from 0.02 to 0.025 crosses no step.
    ADPostbackAnalytics::OnAdRevenueAdded(0.009, 0.031, 0.022);
    ADPostbackAnalytics::OnAdRevenueAdded(0.02, 0.025, 0.005);
    ADPostbackAnalytics::OnAdRewardedDisplayed(5);
    ADPostbackAnalytics::OnAdInterstitialDisplayed(6);
    EXPECT_THAT(Names(Take("social")), ElementsAre("ad_revenue001", "ad_revenue002", "ad_revenue003",
                                                   "fb_AdRewardADs_5", "fb_AdRewardADs", "fb_InsertionADs"));
}

// The debug panel

TEST_F(AdTest, ThePanelShowsAdsAndMarksTheWinner) {
    Script(Native(1)).revenue = 0.004;
    // The panel builds its own ads when Initialize is tapped. Start is not called, so the
    // fixture's model and manager stay empty, and the cards are found through the shared house
    // network.
    GameObject& panel = *Instantiate(World::Assets().Load<Prefab>("Scene/ADTest")).Find("Panel");
    const auto label = [](const GameObject& parent, std::string_view path) {
        return parent.Find(path)->GetComponent<Text>()->GetText();
    };
    const auto biddings = panel.GetComponentsInChildren<BiddingDebugElement>();
    ASSERT_THAT(biddings, SizeIs(4));
    const GameObject& splash = biddings[0]->Owner();
    const auto rows = splash.GetComponentsInChildren<AgentDebugElement>();
    ASSERT_THAT(rows, SizeIs(12));

    // Tapped before Initialize on purpose: with nothing loaded, each button must answer with a
    // message or do nothing.
    Tap(*panel.Find("Buttons/Rewarded"));
    Tap(*rows[0]->Owner().Find("Display"));
    Tap(*splash.Find("Head/Bid"));
    EXPECT_EQ(label(panel, "Output"), "No fill");
    EXPECT_EQ(label(splash, "Head/Result"), "no bidding result");
    EXPECT_EQ(label(rows[0]->Owner(), "IsLoaded"), "false");

    Tap(*panel.Find("Buttons/Initialize"));
    Run(0.5);
    Tap(*splash.Find("Head/Bid"));
    EXPECT_THAT(label(splash, "Head/Result"),
                StartsWith("winner is isReady:True,platform:Admob,format:Splash,"));
    EXPECT_TRUE(rows[0]->IsOn());
    // The mark belongs to the winner alone, although a native unit in the same list bids 0.004.
    EXPECT_EQ(std::ranges::count_if(rows, &AgentDebugElement::IsOn), 1);
    EXPECT_EQ(label(rows[3]->Owner(), "CurrentRevenue"), "0.004000");

    Tap(*panel.Find("Buttons/Rewarded"));
    EXPECT_THAT(label(panel, "Output"), StartsWith("Showing Rewarded "));
    WatchAd();
    EXPECT_THAT(label(panel, "Output"), MatchesRegex("Rewarded Closed [0-9]+ isRewarded. True"));
}

}  // namespace
}  // namespace game::ad

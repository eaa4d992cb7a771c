#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "game/ad/ad_analytics.h"
#include "game/ad/ad_clock.h"
#include "game/model/model.h"

namespace engine {
enum class AppState;
}
namespace zelkan::routine {
class CoroutineUpdater;
}
namespace game::config {
class ADConfig;
}
namespace game::data {
struct ADData;
}

namespace game::ad {

class ADManager;

/// The total ad revenue in US dollars, around one paid impression.
struct RevenueTotals {
    double preTotalRevenue = 0;
    double nowTotalRevenue = 0;
};

/// The game's door to advertising. It applies the game's own gates (remove-ads, the daily quota for coins,
/// the interval between tab-switch ads), counts what was shown and keeps the revenue in the save. Main thread
/// only.
///
///     ads.ShowRewarded_Revive({this, [this](bool isEarned) { ... }});
class ADModel : public model::Model {
public:
    /// Both must outlive the model.
    ADModel(data::ADData& adData, ADManager& adManager);

    /// The model that paid impressions are booked to: the newest one. Null when there is none.
    static ADModel* Current();

    // Each answers whether an ad is shown. Only then is `onComplete` called: once, when the ad closes.

    bool TryShowSplash(ADAnalytics::Splash::Type type, engine::Action<> onComplete = {});
    bool TryShowInterstitial(ADAnalytics::Inter::Type type, engine::Action<> onComplete = {});
    bool TryShowNative(ADAnalytics::Native::Type type, engine::Action<> onComplete = {});
    /// Refused within `ADConfig`'s interval after the last one closed.
    bool TryShowNative_TabSwitch(ADAnalytics::Native::Type type, engine::Action<> onComplete = {});

    /// A rewarded ad was asked for and there is none; raised before the completion. The game shows a toast.
    engine::Event<> onAdFailedToLoad;

    // Each calls `onComplete` exactly once, with whether the reward was earned: when the ad closes, or before
    // it returns when ads are removed (true) or there is none to show (false, after a toast).

    void ShowRewarded(ADAnalytics::Rewarded::Type type, engine::Action<bool> onComplete);
    void ShowRewarded_UnlockMusic(ADAnalytics::Rewarded::Type type, engine::Action<bool> onComplete);
    void ShowRewarded_Revive(engine::Action<bool> onComplete);
    void ShowRewarded_UnlockTheme(engine::Action<bool> onComplete);
    void ShowRewarded_UnlockRole(engine::Action<bool> onComplete);
    void ShowRewarded_DoubleCoin(ADAnalytics::Rewarded::Type type, engine::Action<bool> onComplete);
    void ShowReward_AddHp(engine::Action<bool> onComplete);
    /// An earned reward uses up one of today's quota. With none left the answer is false, without a toast.
    void ShowRewarded_GetCoin(engine::Action<bool> onComplete);

    /// Shows even when ads are removed.
    void ShowBanner(ADAnalytics::Banner::Type type);
    void HideBanner();

    /// A screen reports that a button which offers a rewarded ad is visible.
    void DisplayRewardedEntry(ADAnalytics::Rewarded::Type type);

    /// True from an accepted request until the end of the frame in which that ad closes.
    bool IsPlayingFullScreenAd() const { return _isPlayingFullScreenAd; }
    void OnAdStart();
    void OnAdStart_Splash() { _isPlayingSplashAd = true; }
    void OnAdFinished();
    void OnAdFinished_Splash();

    int GetRewardedRemainCount_GetCoin() const;
    /// Refills the daily quota.
    void ResetRewardedRemainCount();
    void SetRemoveAd(bool value);
    const config::ADConfig& GetADConfig() const;

    // Ads that closed; a rewarded one counts only when it was earned. Adding answers the new count.

    int InterstitialCount() const;
    int RewardedCount() const;
    int NativeCount() const;
    int SplashCount() const;
    int AddInterstitialCount();
    int AddRewardedCount();
    int AddNativeCount();
    int AddSplashCount();

    // Revenue, in US dollars.

    double TotalRevenue() const;
    RevenueTotals AddRevenueBanner(double value);
    RevenueTotals AddRevenueRewarded(double value);
    RevenueTotals AddRevenueInterstitial(double value);
    RevenueTotals AddRevenueNative(double value);
    RevenueTotals AddRevenueSplash(double value);
    /// The revenue gathered towards a milestone event; 0 for a name that was never set.
    double GetAnalyticRevenue(const std::string& eventName) const;
    void SetAnalyticRevenue(const std::string& eventName, double value);
    /// Adds to that revenue. Once it reaches the threshold, all of it is answered and it starts again from 0.
    std::optional<double> GatherAnalyticRevenue(const std::string& eventName, double value, double threshold);

private:
    void OnAppStateChanged(engine::AppState state);
    /// What runs when a full-screen ad closes: it is counted, and then the caller hears of it.
    engine::Action<> CloseAction(int (ADModel::*addCount)(), engine::Action<> onComplete);
    /// Adds to the format's total, and then to the player's property through `addToUserProperty`.
    RevenueTotals AddRevenue(double& formatTotal, double value, void (*addToUserProperty)(double));

    data::ADData& _adData;
    ADManager& _adManager;
    engine::Ref<zelkan::routine::CoroutineUpdater> _runner;
    bool _isPlayingFullScreenAd = false;
    int _openCount = 0;                            ///< Full-screen ads accepted and not yet closed.
    bool _isAwaitingReward = false;                ///< A rewarded ad was accepted, and has not answered yet.
    std::atomic<bool> _isPlayingSplashAd = false;  ///< The app-state notification may come on any thread.
    Stamp _lastTabSwitchNativeCloseTime;
};

}  // namespace game::ad

/*
 * Stands between the game's requests for ads and the manager that shows them. A request passes the
 * remove-ads gate, and for some ads a quota or an interval. Once the manager accepts it, the ad
 * counts as open, and the action handed over with it runs on close, updates the saved counts and
 * calls the caller back. The playing flags rise on acceptance and fall at the end of the closing
 * frame. Revenue takes a separate path, into totals per format or into sums gathered by event
 * name.
 */
#include "game/ad/ad_model.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/services/ads/app_open_sdk.h"
#include "game/ad/ad_manager.h"
#include "game/analytics/game_analytics.h"
#include "game/config/config_simple_accessor.h"
#include "game/data/game_data.h"
#include "game/data/saturate.h"
#include "zelkan/routine/coroutine_updater.h"

namespace game::ad {

using namespace engine;
using analytics::GameAnalytics;
using RewardedType = ADAnalytics::Rewarded::Type;

namespace {

struct Newest {
    Ref<ADModel> model;
};

// The action is taken by value, so it lives in the coroutine while that waits.
Routine AtEndOfFrame(Action<> action) {
    co_await WaitForEndOfFrame();
    action();
}

}  // namespace

ADModel::ADModel(data::ADData& adData, ADManager& adManager)
    : _adData(adData), _adManager(adManager), _runner(zelkan::routine::CoroutineUpdater::Get("ADModel")) {
    World::Get<Newest>().model = this;
    AppOpenSdk::Get().onAppStateChanged.Add(this, &ADModel::OnAppStateChanged);
}

ADModel* ADModel::Current() {
    return World::Get<Newest>().model;
}

const config::ADConfig& ADModel::GetADConfig() const {
    return config::ConfigSimpleAccessor::GetADConfig();
}

void ADModel::SetRemoveAd(bool value) {
    _adData.isRemoveAd = value;
}

// Ads that the game asks for

void ADModel::OnAppStateChanged(AppState state) {
    if (state != AppState::Foreground || _isPlayingSplashAd) return;
    // The state may arrive on another thread, so only the atomic flag is read there; everything
    // else waits for the main thread.
    _runner->InvokeOnMainThread({this, [this] {
                                     // Two returns may have been queued before the first one's ad could show.
                                     if (!_isPlayingSplashAd)
                                         TryShowSplash(ADAnalytics::Splash::Type::AdSplashBack);
                                 }});
}

bool ADModel::TryShowSplash(ADAnalytics::Splash::Type type, Action<> onComplete) {
    const auto onClose = [this, close = CloseAction(&ADModel::AddSplashCount, std::move(onComplete))] {
        OnAdFinished_Splash();
        close();
    };
    if (_adData.isRemoveAd || !_adManager.ShowSplash(type, {this, onClose})) return false;
    OnAdStart();
    OnAdStart_Splash();
    return true;
}

bool ADModel::TryShowInterstitial(ADAnalytics::Inter::Type type, Action<> onComplete) {
    const Action<> onClose = CloseAction(&ADModel::AddInterstitialCount, std::move(onComplete));
    // The count goes up only on close, so the manager gets the number before this ad: with 4
    // already closed it is passed 4, and the save reads 5 once this one closes.
    if (_adData.isRemoveAd || !_adManager.ShowInter(type, onClose, _adData.interstitialCount)) return false;
    OnAdStart();
    return true;
}

bool ADModel::TryShowNative(ADAnalytics::Native::Type type, Action<> onComplete) {
    const Action<> onClose = CloseAction(&ADModel::AddNativeCount, std::move(onComplete));
    if (_adData.isRemoveAd || !_adManager.ShowNative(type, onClose)) return false;
    OnAdStart();
    return true;
}

bool ADModel::TryShowNative_TabSwitch(ADAnalytics::Native::Type type, Action<> onComplete) {
    // A clock put back behind the close would hold these ads back until it caught up, for as long as it went
    // back. The interval runs afresh from when that is seen.
    if (SecondsSince(_lastTabSwitchNativeCloseTime) < 0) _lastTabSwitchNativeCloseTime = Now();
    // An unset time skips the interval. With an interval of 30 seconds, a request 20 seconds after
    // the close is refused and one at exactly 30 goes on.
    if (_lastTabSwitchNativeCloseTime &&
        SecondsSince(_lastTabSwitchNativeCloseTime) < GetADConfig().NativeTabSwitchInterval())
        return false;
    // The time is taken before the completion runs, so a completion that asks for another such ad
    // already meets the interval.
    const auto onClose = [this, onComplete] {
        _lastTabSwitchNativeCloseTime = Now();
        onComplete();
    };
    return TryShowNative(type, {this, onClose});
}

// Counting comes before the completion, which can therefore read the new count, while the playing
// flag still stands until the end of the frame. The captures are copies, as the action runs after
// this call has returned.
Action<> ADModel::CloseAction(int (ADModel::*addCount)(), Action<> onComplete) {
    return {this, [=, this] {
                OnAdFinished();
                (this->*addCount)();
                onComplete();
            }};
}

void ADModel::OnAdFinished() {
    // The completion may ask for the next ad in this very frame, and an app-open ad may close over one that
    // still shows: the flag falls only once no ad is left open.
    _runner->StartRoutine(AtEndOfFrame({this, [this] {
                                            // When the completion of the one open ad starts a
                                            // second, the count goes from 1 to 2 and back to 1
                                            // here, and the flag stays up. The test keeps an
                                            // unmatched finish from taking the count below zero.
                                            if (_openCount > 0) --_openCount;
                                            _isPlayingFullScreenAd = _openCount > 0;
                                        }}));
}

void ADModel::OnAdStart() {
    _isPlayingFullScreenAd = true;
    ++_openCount;
}

void ADModel::OnAdFinished_Splash() {
    _runner->StartRoutine(AtEndOfFrame({this, [this] { _isPlayingSplashAd = false; }}));
}

void ADModel::ShowBanner(ADAnalytics::Banner::Type type) {
    _adManager.ShowBanner(type);
}

void ADModel::HideBanner() {
    _adManager.HideBanner();
}

// Ads that the player asks for

void ADModel::DisplayRewardedEntry(RewardedType type) {
    _adManager.DisplayRewardedEntry(type);
}

void ADModel::ShowRewarded(RewardedType type, Action<bool> onComplete) {
    if (_adData.isRemoveAd) return onComplete(true);

    // The reward comes a few frames after the ad has closed, and its offer can be tapped again in between:
    // there is no other rewarded ad until it has come.
    if (_isAwaitingReward) return onComplete(false);

    const auto onClose = [this, onComplete](bool isEarned) {
        // Lowered first, so that the completion may ask for the next rewarded ad without being
        // refused.
        _isAwaitingReward = false;
        OnAdFinished();
        if (isEarned) AddRewardedCount();
        onComplete(isEarned);
    };
    // Raised before the call, so that an answer that comes inside it finds the flag up and lowers
    // it; raised afterwards, it would stay up and block later requests.
    _isAwaitingReward = true;
    if (_adManager.ShowRewarded(type, {this, onClose})) return OnAdStart();
    // Nothing was shown, so the flag falls before the completion is told, which may then ask
    // again.
    _isAwaitingReward = false;
    LogExceptions(onAdFailedToLoad);
    onComplete(false);
}

void ADModel::ShowRewarded_UnlockMusic(RewardedType type, Action<bool> onComplete) {
    ShowRewarded(type, std::move(onComplete));
}

void ADModel::ShowRewarded_Revive(Action<bool> onComplete) {
    ShowRewarded(RewardedType::AdRevive, std::move(onComplete));
}

void ADModel::ShowRewarded_UnlockTheme(Action<bool> onComplete) {
    ShowRewarded(RewardedType::AdThemeStore, std::move(onComplete));
}

void ADModel::ShowRewarded_UnlockRole(Action<bool> onComplete) {
    ShowRewarded(RewardedType::AdRoleStore, std::move(onComplete));
}

void ADModel::ShowRewarded_DoubleCoin(RewardedType type, Action<bool> onComplete) {
    ShowRewarded(type, std::move(onComplete));
}

void ADModel::ShowReward_AddHp(Action<bool> onComplete) {
    ShowRewarded(RewardedType::AdGetMoreLife, std::move(onComplete));
}

void ADModel::ShowRewarded_GetCoin(Action<bool> onComplete) {
    if (_adData.adRewardedRemainTodayGetCoin <= 0) return onComplete(false);
    // Only an earned reward lowers the quota: with 1 left, an unearned one leaves 1 and an earned
    // one leaves 0. Removed ads answer true, and so use up the quota as well.
    const auto onClose = [this, onComplete](bool isEarned) {
        if (isEarned) --_adData.adRewardedRemainTodayGetCoin;
        onComplete(isEarned);
    };
    ShowRewarded(RewardedType::AdCoin, {this, onClose});
}

int ADModel::GetRewardedRemainCount_GetCoin() const {
    return _adData.adRewardedRemainTodayGetCoin;
}

void ADModel::ResetRewardedRemainCount() {
    // Sets the quota instead of adding to it: 2 left over under a limit of 5 become 5, not 7.
    _adData.adRewardedRemainTodayGetCoin = GetADConfig().RewardedGetCoinDailyLimit();
}

// Counts

int ADModel::InterstitialCount() const {
    return _adData.interstitialCount;
}
int ADModel::RewardedCount() const {
    return _adData.rewardedCount;
}
int ADModel::NativeCount() const {
    return _adData.nativeCount;
}
int ADModel::SplashCount() const {
    return _adData.splashCount;
}

int ADModel::AddInterstitialCount() {
    GameAnalytics::UserAdd_AdCount_Interstitial();
    return data::Increment(_adData.interstitialCount);
}

int ADModel::AddRewardedCount() {
    GameAnalytics::UserAdd_AdCount_Rewarded();
    return data::Increment(_adData.rewardedCount);
}

int ADModel::AddNativeCount() {
    GameAnalytics::UserAdd_AdCount_Native();
    return data::Increment(_adData.nativeCount);
}

int ADModel::AddSplashCount() {
    GameAnalytics::UserAdd_AdCount_Splash();
    return data::Increment(_adData.splashCount);
}

// Revenue

double ADModel::TotalRevenue() const {
    // Summed on each call, so there is no stored total to keep in line with the formats.
    return _adData.revenueBanner + _adData.revenueInterstitial + _adData.revenueRewarded +
           _adData.revenueNative + _adData.revenueSplash;
}

// `formatTotal` must be one of the fields that TotalRevenue sums, or both totals come out equal.
// The first total is read before the addition: 0.018 and a value of 0.004 give 0.018 and 0.022,
// from which a reader can tell that 0.02 was crossed.
RevenueTotals ADModel::AddRevenue(double& formatTotal, double value, void (*addToUserProperty)(double)) {
    const double before = TotalRevenue();
    formatTotal += value;
    const RevenueTotals totals{before, TotalRevenue()};
    addToUserProperty(value);
    return totals;
}

RevenueTotals ADModel::AddRevenueBanner(double value) {
    return AddRevenue(_adData.revenueBanner, value, &GameAnalytics::UserAdd_AdRevenue_Banner);
}

RevenueTotals ADModel::AddRevenueRewarded(double value) {
    return AddRevenue(_adData.revenueRewarded, value, &GameAnalytics::UserAdd_AdRevenue_Rewarded);
}

RevenueTotals ADModel::AddRevenueInterstitial(double value) {
    return AddRevenue(_adData.revenueInterstitial, value, &GameAnalytics::UserAdd_AdRevenue_Interstitial);
}

RevenueTotals ADModel::AddRevenueNative(double value) {
    return AddRevenue(_adData.revenueNative, value, &GameAnalytics::UserAdd_AdRevenue_Native);
}

RevenueTotals ADModel::AddRevenueSplash(double value) {
    return AddRevenue(_adData.revenueSplash, value, &GameAnalytics::UserAdd_AdRevenue_Splash);
}

double ADModel::GetAnalyticRevenue(const std::string& eventName) const {
    return _adData.revenueAnalytics.ValueOr(eventName);
}

void ADModel::SetAnalyticRevenue(const std::string& eventName, double value) {
    _adData.revenueAnalytics[eventName] = value;
}

std::optional<double> ADModel::GatherAnalyticRevenue(const std::string& eventName, double value,
                                                     double threshold) {
    // With a threshold of 0.01, 0.004 held and 0.003 added store 0.007 and answer nothing; a
    // further 0.004 answers 0.011 and stores 0, so the excess is not carried over.
    const double gathered = GetAnalyticRevenue(eventName) + value;
    const bool isReached = gathered >= threshold;
    SetAnalyticRevenue(eventName, isReached ? 0 : gathered);
    return isReached ? std::optional(gathered) : std::nullopt;
}

}  // namespace game::ad

/*
 * Holds a bidding among ad agents for each format but the banner, shows the winner and reports the
 * steps to ADAnalytics. The constructor makes the agents and enters them with the bidding
 * processors; Initialize starts the SDKs, and the agents are initialized only when their SDK
 * answers. A show call asks its processor for a winner and then shows it. Native winners all pass
 * through one wrapper, which reports them and keeps the time of their last close.
 */
#include "game/ad/ad_manager.h"

#include "engine/core/log.h"
#include "engine/services/ads/mediation_sdk.h"
#include "game/ad/ad_unit_ids.h"
#include "game/ad/agents/admob_splash_agent.h"
#include "game/ad/agents/max_agents.h"
#include "game/ad/agents/max_native_agent.h"
#include "game/ad/bidding_processor.h"
#include "game/ad/region_util.h"
#include "game/analytics/game_analytics.h"

namespace game::ad {

using namespace engine;
using NativeType = ADAnalytics::Native::Type;

namespace {

/// The rewarded events tell what the unit last paid, where all others tell what it is predicted to.
AdReport PaidReport(const Agent& agent) {
    AdReport report = agent.Report();
    report.revenue = agent.CurrentPaidRevenue();
    return report;
}

}  // namespace

ADManager::ADManager()
    : _admobSplashAgent(RegionUtil::IsRu()
                            ? nullptr
                            : std::make_unique<AdmobSplashAgent>(ADUnitIDs::ADMOB_AD_UNIT_ID_SPLASH())),
      _maxInterAgent(std::make_unique<MaxInterAgent>(ADUnitIDs::MAX_AD_UNIT_ID_INTER())),
      _maxRewardedAgent(std::make_unique<MaxRewardedAgent>(ADUnitIDs::MAX_AD_UNIT_ID_REWARD())),
      _maxBannerAgent(std::make_unique<MaxBannerAgent>(ADUnitIDs::MAX_AD_UNIT_ID_BANNER())),
      _maxSplashNativeAgent(std::make_unique<MaxNativeAgent>(ADUnitIDs::MAX_AD_UNIT_ID_SPLASH_NATIVE())),
      _splashBiddingBiddingProcessor(std::make_unique<SplashBiddingProcessor>(Context::Splash)),
      _interBiddingProcessor(std::make_unique<BiddingProcessor>(Context::Inter)),
      _rewardedBiddingProcessor(std::make_unique<BiddingProcessor>(Context::Rewarded)),
      _nativeOnlyBiddingProcessor(std::make_unique<NativeOnlyBiddingProcessor>(Context::Native)) {
    // The pointer is null where RegionUtil::IsRu() holds, and is passed on as such.
    _splashBiddingBiddingProcessor->AddAgent(_admobSplashAgent.get());
    _splashBiddingBiddingProcessor->AddAgent(_maxSplashNativeAgent.get());
    _interBiddingProcessor->AddAgent(_maxInterAgent.get());
    _rewardedBiddingProcessor->AddAgent(_maxRewardedAgent.get());

    for (const std::string& unitId : ADUnitIDs::MAX_AD_UNIT_ID_NATIVES()) {
        // The processors get the agent's own address, which stays the same when the vector of
        // unique_ptrs grows.
        Agent* native = _maxNativeAgents.emplace_back(std::make_unique<MaxNativeAgent>(unitId)).get();
        // Native agents take part in all four biddings, so a native ad can win a splash, an
        // interstitial or a rewarded show.
        _splashBiddingBiddingProcessor->AddAgent(native);
        _interBiddingProcessor->AddAgent(native);
        _rewardedBiddingProcessor->AddAgent(native);
        _nativeOnlyBiddingProcessor->AddAgent(native);
    }
}

ADManager::~ADManager() = default;

void ADManager::Initialize(std::string_view userId, bool isDebug) {
    // The callback in InitializeAdmob uses the agent without a test of its own, so this one has to
    // stay ahead of it.
    if (_admobSplashAgent) InitializeAdmob();
    InitializeMax(userId, isDebug);
}

void ADManager::InitializeAdmob() {
    const auto onReady = [this](const std::vector<AppOpenSdk::AdapterStatus>& adapters) {
        for (const auto& [name, isReady] : adapters)
            Log::Info("{} Admob Adapter: {} is {}.", LogTag::AD, name, isReady ? "initialized" : "not ready");
        _admobSplashAgent->Init();
    };
    AppOpenSdk::Get().Initialize({.testDeviceIds = {Settings::Get().adTestDeviceId}}, {this, onReady});
}

void ADManager::InitializeMax(std::string_view userId, bool isDebug) {
    const auto onReady = [this, isDebug](const MediationSdk::Configuration& configuration) {
        Log::Info("{} Max initialized", LogTag::AD);
        // Comes before InitMaxAgents, so the country code is set before any Max agent is
        // initialized.
        analytics::GameAnalytics::UpdateSuperPropertyMaxCountryCode(configuration.countryCode);
        if (isDebug) MediationSdk::Get().ShowMediationDebugger();
        InitMaxAgents();
    };
    MediationSdk::Get().Initialize({.userId = std::string(userId), .isCreativeDebuggerEnabled = false},
                                   {this, onReady});
}

void ADManager::InitMaxAgents() {
    _maxInterAgent->Init();
    _maxRewardedAgent->Init();
    _maxBannerAgent->Init();
    _maxSplashNativeAgent->Init();
    for (const auto& native : _maxNativeAgents) native->Init();
}

bool ADManager::ShowSplash(ADAnalytics::Splash::Type type, Action<> onComplete) {
    const auto bid = _splashBiddingBiddingProcessor->TryCalculateBiddingWinner();
    // False both without a winner and when the winner does not show; in neither case is
    // "Ads_Splash" sent.
    if (!bid || !ShowWinner(bid->winner, NativeType::AdSplash, bid->strategy, std::move(onComplete)))
        return false;
    ADAnalytics::Splash::Show(type, bid->winner.Report(), bid->strategy);
    return true;
}

bool ADManager::ShowInter(ADAnalytics::Inter::Type type, Action<> onComplete, int displayedCount) {
    // Is 0 until the first interstitial has closed, and truncated after that: 59.9 seconds count
    // as 59.
    const int interval = WholeSecondsSince(_lastInterCloseTime);
    const auto bid = _interBiddingProcessor->TryCalculateBiddingWinner();
    // Sent with or without a winner, so that placements reached without an ad are counted too; the
    // report is then a default one.
    ADAnalytics::Inter::Stage(type, bid ? bid->winner.Report() : AdReport(), interval, bid.has_value(),
                              _interBiddingProcessor->GetAnalyticDetail(), displayedCount);
    if (!bid) return false;

    // Goes out before the show is tried, and so also when ShowWinner then gives false.
    ADAnalytics::Inter::Success(type, bid->winner.Report(), bid->strategy, displayedCount);
    const auto onClose = [=, this] {
        // Set before `onComplete`, so that a callback which asks for the next interstitial already
        // finds the new time.
        _lastInterCloseTime = Now();
        ADAnalytics::Inter::Return(type, bid->winner.Report(), bid->strategy, displayedCount);
        onComplete();
    };
    return ShowWinner(bid->winner, NativeType::AdInter, bid->strategy, {this, onClose});
}

bool ADManager::ShowRewarded(ADAnalytics::Rewarded::Type type, Action<bool> onComplete) {
    const auto bid = _rewardedBiddingProcessor->TryCalculateBiddingWinner();
    // Kept as a copy, which `onClose` captures, so the three events of this show carry the same
    // text whatever the processor does before the ad closes.
    const std::string detail = _rewardedBiddingProcessor->GetAnalyticDetail();
    ADAnalytics::Rewarded::Start(type, bid ? bid->winner.Report() : AdReport(), bid.has_value(), detail);
    if (!bid) return false;

    ADAnalytics::Rewarded::Success(type, PaidReport(bid->winner), detail, bid->strategy);
    const auto onClose = [=](bool isEarned) {
        // The report is made again at the close, so it has the paid revenue as it stands then and
        // not as it was at "Ads_Suc".
        ADAnalytics::Rewarded::Return(type, PaidReport(bid->winner), detail, bid->strategy);
        onComplete(isEarned);
    };
    if (auto* rewarded = dynamic_cast<RewardedAgent*>(&bid->winner)) return rewarded->Show(onClose);
    if (auto* native = dynamic_cast<NativeAgent*>(&bid->winner))
        return ShowNativeAgentWrapWithAnalytics(*native, NativeType::AdReward, bid->strategy, onClose);
    // The callback of this Show has no result, so an agent that is neither rewarded nor native
    // counts as earned when it completes.
    return bid->winner.Show([onComplete] { onComplete(true); });
}

bool ADManager::ShowNative(NativeType type, Action<> onComplete) {
    const auto bid = _nativeOnlyBiddingProcessor->TryCalculateBiddingWinner();
    return bid && ShowWinner(bid->winner, type, bid->strategy, std::move(onComplete));
}

// `typeIfNative` says what a native winner stands in for, such as AdInter when it won an
// interstitial; for other agents it and `strategy` go unused.
bool ADManager::ShowWinner(Agent& winner, NativeType typeIfNative, BiddingStrategy strategy,
                           Action<> onComplete) {
    auto* native = dynamic_cast<NativeAgent*>(&winner);
    if (!native) return winner.Show(std::move(onComplete));
    // Drops the earned flag, as these callers take a callback without one.
    return ShowNativeAgentWrapWithAnalytics(*native, typeIfNative, strategy,
                                            [onComplete](bool) { onComplete(); });
}

bool ADManager::ShowNativeAgentWrapWithAnalytics(NativeAgent& nativeAgent, NativeType type,
                                                 BiddingStrategy strategy, Action<bool> onComplete) {
    // Taken once before the show, so that the show and its clicks report the same interval.
    const int interval = WholeSecondsSince(_lastNativeCloseTime);
    const auto onClose = [this, onComplete](bool isEarned) {
        // When a native ad won an interstitial, this runs first and `onComplete` then leads to the
        // `onClose` of ShowInter, so both close times are set.
        _lastNativeCloseTime = Now();
        onComplete(isEarned);
    };
    // Holds the agent by reference, as the manager owns it, and makes the report at the click and
    // not at the show.
    const auto onClick = [=, &nativeAgent] {
        ADAnalytics::Native::Click(type, nativeAgent.Report(), interval, strategy);
    };
    if (!nativeAgent.Show({this, onClose}, onClick)) return false;
    // Comes after the show, so one that was refused leaves no "Ads_Native" event.
    ADAnalytics::Native::Show(type, nativeAgent.Report(), interval, strategy);
    return true;
}

void ADManager::ShowBanner(ADAnalytics::Banner::Type type) {
    ADAnalytics::Banner::Show(type, _maxBannerAgent->InstanceId());
    // The banner takes no part in a bidding, and its callback is left empty as nothing here waits
    // for it.
    _maxBannerAgent->Show({});
}

void ADManager::HideBanner() {
    _maxBannerAgent->Hide();
}

void ADManager::DisplayRewardedEntry(ADAnalytics::Rewarded::Type type) {
    ADAnalytics::Rewarded::Display(type);
}

}  // namespace game::ad

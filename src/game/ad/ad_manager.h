#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "game/ad/ad_analytics.h"
#include "game/ad/ad_clock.h"

namespace game::ad {

class Agent;
class BiddingProcessor;
class MaxBannerAgent;
class NativeAgent;

/// Owns an agent for every ad unit and a bidding for every slot, and runs the show flow of each format. The
/// game asks for ads through ADModel.
///
/// A show answers whether an ad is shown. Only then is its completion called: once, when the ad closes.
class ADManager : public engine::Object {
public:
    /// Touches no SDK yet.
    ADManager();
    ADManager(const ADManager&) = delete;
    ~ADManager() override;

    /// Starts both SDKs. Each agent begins to load as soon as its own is ready.
    void Initialize(std::string_view userId, bool isDebug);

    bool ShowSplash(ADAnalytics::Splash::Type type, engine::Action<> onComplete);
    /// `displayedCount` is the number of interstitials that were shown before this one.
    bool ShowInter(ADAnalytics::Inter::Type type, engine::Action<> onComplete, int displayedCount);
    /// The completion carries whether the reward was earned.
    bool ShowRewarded(ADAnalytics::Rewarded::Type type, engine::Action<bool> onComplete);
    bool ShowNative(ADAnalytics::Native::Type type, engine::Action<> onComplete);
    /// Shows a native ad that won any of the biddings, with its events.
    bool ShowNativeAgentWrapWithAnalytics(NativeAgent& nativeAgent, ADAnalytics::Native::Type type,
                                          BiddingStrategy strategy, engine::Action<bool> onComplete);

    void ShowBanner(ADAnalytics::Banner::Type type);
    void HideBanner();

    /// Reports that a button which offers a rewarded ad is visible.
    void DisplayRewardedEntry(ADAnalytics::Rewarded::Type type);

    BiddingProcessor& GetSplashBiddingProcessor() const { return *_splashBiddingBiddingProcessor; }
    BiddingProcessor& InterBiddingProcessor() const { return *_interBiddingProcessor; }
    BiddingProcessor& RewardedBiddingProcessor() const { return *_rewardedBiddingProcessor; }
    BiddingProcessor& GetNativeOnlyBiddingProcessor() const { return *_nativeOnlyBiddingProcessor; }

    /// When the last ad of the interstitial flow closed, and the last native ad.
    Stamp LastInterCloseTime() const { return _lastInterCloseTime; }
    Stamp LastNativeCloseTime() const { return _lastNativeCloseTime; }

private:
    void InitializeAdmob();
    void InitializeMax(std::string_view userId, bool isDebug);
    void InitMaxAgents();
    bool ShowWinner(Agent& winner, ADAnalytics::Native::Type typeIfNative, BiddingStrategy strategy,
                    engine::Action<> onComplete);

    std::unique_ptr<Agent> _admobSplashAgent;  ///< None where the app-open SDK does not serve.
    std::unique_ptr<Agent> _maxInterAgent;
    std::unique_ptr<Agent> _maxRewardedAgent;
    std::unique_ptr<MaxBannerAgent> _maxBannerAgent;
    std::unique_ptr<Agent> _maxSplashNativeAgent;
    std::vector<std::unique_ptr<Agent>> _maxNativeAgents;

    std::unique_ptr<BiddingProcessor> _splashBiddingBiddingProcessor;
    std::unique_ptr<BiddingProcessor> _interBiddingProcessor;
    std::unique_ptr<BiddingProcessor> _rewardedBiddingProcessor;
    std::unique_ptr<BiddingProcessor> _nativeOnlyBiddingProcessor;

    Stamp _lastInterCloseTime;
    Stamp _lastNativeCloseTime;
};

}  // namespace game::ad

#pragma once

#include <memory>

#include "engine/services/ads/app_open_sdk.h"
#include "game/ad/agents/format_agents.h"

namespace game::ad {

/// The unit of the app-open SDK, which predicts no revenue and hands over a new object for every ad.
class AdmobSplashAgent : public SplashAgent {
public:
    explicit AdmobSplashAgent(std::string unitId)
        : SplashAgent("AdmobSplashAgent", Platform::Admob, std::move(unitId)) {}

private:
    void OnLoad() override;
    bool IsAdReady() const override { return _appOpenAd && _appOpenAd->CanShowAd(); }
    void OnShow() override;

    void OnAdLoaded(std::shared_ptr<engine::AppOpenAd> ad, const std::string& error);
    void OnAdPaid(const engine::AppOpenAd::PaidValue& value);
    engine::AppOpenAd::ResponseInfo Response() const;
    /// The SDK does not say when a held ad expires: it only stops being able to show it.
    engine::Routine FailOnExpiry();

    std::shared_ptr<engine::AppOpenAd> _appOpenAd;
    engine::RoutineHandle _expiryWatch;  ///< From a load until the ad is shown or replaced.
};

}  // namespace game::ad

/*
 * Loads one app-open ad at a time, holds it until it is shown or replaced, and passes what happens
 * to it on to the shared agent handlers. While a loaded ad waits, a routine watches whether it can
 * still be shown and reports a failure once it cannot.
 */
#include "game/ad/agents/admob_splash_agent.h"

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/services/ads/ad_events.h"

namespace game::ad {

using namespace engine;

namespace {

constexpr double MICROS_A_UNIT = 1e6;
constexpr double EXPIRY_CHECK_SECONDS = 1;

}  // namespace

// The watch stops before the ad is released, because it reads the ad each time it wakes.
void AdmobSplashAgent::OnLoad() {
    StopRoutine(std::exchange(_expiryWatch, {}));
    _appOpenAd.reset();
    // Capturing the agent alone, the callback fits inside the action, where a method would not.
    AppOpenSdk::Get().Load(UnitId(), {this, [this](std::shared_ptr<AppOpenAd> ad, const std::string& error) {
                                          OnAdLoaded(std::move(ad), error);
                                      }});
}

void AdmobSplashAgent::OnAdLoaded(std::shared_ptr<AppOpenAd> ad, const std::string& error) {
    if (!ad || !error.empty()) return HandleOnFail(error);

    // Stored before success is reported, since Response reads the network name from it.
    _appOpenAd = std::move(ad);
    HandleOnLoadSuccess({.network = Response().mediationAdapterClassName}, "");
    Log::Info("{} AdmobSplashAgent AppOpenAd ad loaded with response : {}", LogTag::AGENT, Response().text);

    _appOpenAd->onAdPaid.Add(this, &AdmobSplashAgent::OnAdPaid);
    _appOpenAd->onFullScreenContentClosed.Add(this, &AdmobSplashAgent::HandleOnClosed);
    _appOpenAd->onFullScreenContentFailed.Add(this, &AdmobSplashAgent::HandleOnDisplayFailed);
    _expiryWatch = StartRoutine(FailOnExpiry());
}

void AdmobSplashAgent::OnShow() {
    // Without this, the watch could report an ad that is already on show as expired.
    StopRoutine(std::exchange(_expiryWatch, {}));
    _appOpenAd->Show();
}

Routine AdmobSplashAgent::FailOnExpiry() {
    // On real time, as the reloads' back-off: an ad goes on ageing while the game is paused.
    while (_appOpenAd->CanShowAd()) co_await WaitForSecondsRealtime(EXPIRY_CHECK_SECONDS);
    HandleOnFail("expired");
}

// The SDK pays in millionths of a currency unit: 2500 micros become 0.0025.
void AdmobSplashAgent::OnAdPaid(const AppOpenAd::PaidValue& value) {
    HandleOnPaid({.network = Response().mediationAdapterClassName,
                  .placement = std::to_string(_appOpenAd->PlacementId()),
                  .precision = std::string(EnumName(value.precision)),
                  .revenue = static_cast<double>(value.micros) / MICROS_A_UNIT},
                 value.currencyCode);
}

AppOpenAd::ResponseInfo AdmobSplashAgent::Response() const {
    // An ad without response info gives an empty one, so callers can read its fields without a
    // check.
    return _appOpenAd->GetResponseInfo().value_or(AppOpenAd::ResponseInfo());
}

}  // namespace game::ad

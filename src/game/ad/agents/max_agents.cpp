/*
 * Maps the hooks of Agent onto the mediation SDK for banners, interstitials and rewarded ads.
 * OnInit subscribes the shared handlers to the events of the format, and from then on the SDK's
 * events drive reloads, revenue and completions.
 */
#include "game/ad/agents/max_agents.h"

#include "engine/services/ads/mediation_sdk.h"

namespace game::ad {

using namespace engine;

void MaxBannerAgent::OnInit() {
    AdEvents& events = MediationSdk::Get().Events(MediationFormat::Banner);
    // Loads that come from the SDK's own refresh count as well.
    events.onLoaded.Add(this, [this](const AdInfo&) { ++_instanceId; });
    Subscribe(events);
}

void MaxBannerAgent::OnLoad() {
    // Load comes here again after a failure or a forced reload; the banner exists by then and its
    // refresh goes on by itself.
    if (std::exchange(_isCreated, true)) return;
    MediationSdk::Get().CreateBanner(UnitId());
    MediationSdk::Get().StartBannerAutoRefresh(UnitId());
}

void MaxBannerAgent::OnShow() {
    MediationSdk::Get().ShowBanner(UnitId());
}

void MaxBannerAgent::OnHide() {
    MediationSdk::Get().HideBanner(UnitId());
}

void MaxInterAgent::OnInit() {
    Subscribe(MediationSdk::Get().Events(MediationFormat::Interstitial));
}

void MaxInterAgent::OnLoad() {
    MediationSdk::Get().Load(MediationFormat::Interstitial, UnitId());
}

bool MaxInterAgent::IsAdReady() const {
    return MediationSdk::Get().IsReady(UnitId());
}

void MaxInterAgent::OnShow() {
    MediationSdk::Get().Show(MediationFormat::Interstitial, UnitId());
}

void MaxRewardedAgent::OnInit() {
    Subscribe(MediationSdk::Get().Events(MediationFormat::Rewarded));
}

void MaxRewardedAgent::OnLoad() {
    MediationSdk::Get().Load(MediationFormat::Rewarded, UnitId());
}

bool MaxRewardedAgent::IsAdReady() const {
    // The callback is cleared just before it is called, so the completion itself may already start
    // the next show.
    return !_currentCallbacks.IsValid() && MediationSdk::Get().IsReady(UnitId());
}

void MaxRewardedAgent::OnShow() {
    MediationSdk::Get().Show(MediationFormat::Rewarded, UnitId());
}

}  // namespace game::ad

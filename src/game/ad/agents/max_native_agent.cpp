/*
 * Connects a native ad unit to its Java plug-in. OnInit wraps each handler so that it runs on the
 * main thread and gives the set to the plug-in object; the handlers then parse the JSON and pass
 * the result to the common handlers of Agent. A click or a close by the player marks the reward,
 * and the close completes the show.
 */
#include "game/ad/agents/max_native_agent.h"

#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/services/ads/ad_events.h"

namespace game::ad {

using namespace engine;

MaxNativeAgent::MaxNativeAdData MaxNativeAgent::MaxNativeAdData::FromJson(std::string_view json) {
    const Value record = Value::FromJson(json);
    MaxNativeAdData data;
    for (const auto& [name, value] : record.AsMap()) {
        // Skipping a null keeps the default: {"network":null,"revenue":0.02} gives an empty
        // network and a revenue of 0.02. Unknown names are ignored.
        if (value.IsNull()) continue;
        if (name == "network") data.network = value.AsString();
        if (name == "revenue") data.revenue = value.AsNumber();
        if (name == "precision") data.precision = value.AsString();
        if (name == "network_placement") data.network_placement = value.AsString();
        if (name == "placement") data.placement = value.AsString();
    }
    return data;
}

template <class... Args>
Action<Args...> MaxNativeAgent::OnMainThread(void (MaxNativeAgent::*handler)(Args...)) {
    return {this, [this, handler](Args... args) {
                // The inner action captures the arguments by value, since a string passed by
                // reference may be gone once the plug-in's call has returned.
                InvokeOnMainThread({this, [this, handler, args...] { (this->*handler)(args...); }});
            }};
}

void MaxNativeAgent::OnInit() {
    MaxNativeListenerCallBack listener;
    listener.OnRevenuePaid = OnMainThread(&MaxNativeAgent::OnRevenuePaidEvent);
    listener.OnNativeAdLoaded = OnMainThread(&MaxNativeAgent::OnNativeAdLoadedEvent);
    listener.OnNativeAdLoadFailed = OnMainThread(&MaxNativeAgent::OnNativeAdLoadFailedEvent);
    listener.OnNativeAdClicked = OnMainThread(&MaxNativeAgent::OnNativeAdClickedEvent);
    listener.OnAdClosed = OnMainThread(&MaxNativeAgent::OnAdClosedEvent);
    listener.OnNativeAdExpired = OnMainThread(&MaxNativeAgent::OnNativeAdExpiredEvent);
    // The listener is moved into the plug-in object, so its delegates have to be set before this.
    _maxNativeAndroid.emplace(UnitId(), std::move(listener));
}

void MaxNativeAgent::OnLoad() {
    // Load is public and can be called before Init, when there is no plug-in object yet.
    if (_maxNativeAndroid) _maxNativeAndroid->Load();
}

void MaxNativeAgent::OnRevenuePaidEvent(const std::string& json) {
    LogEvent("OnRevenuePaidEvent  " + json);
    // A malformed record is logged by Read and books nothing.
    if (const auto ad = Read(json)) HandleOnPaid(*ad, CurrencyCodes::MAX_CURRENCY);
}

void MaxNativeAgent::OnNativeAdLoadedEvent(const std::string& json) {
    LogEvent("OnNativeAdLoadedEvent");
    const auto ad = Read(json);
    // Ending as a failure gets the unit a delayed retry; merely returning would leave it waiting
    // for a load that has already ended.
    if (!ad) return HandleOnFail("malformed ad data");
    HandleOnLoadSuccess(*ad, CurrencyCodes::MAX_CURRENCY);
}

void MaxNativeAgent::OnNativeAdLoadFailedEvent(const std::string& error) {
    LogEvent("OnNativeAdLoadFailedEvent");
    HandleOnFail(error);
}

void MaxNativeAgent::OnNativeAdClickedEvent(const std::string&) {
    LogEvent("OnNativeAdClickedEvent");
    // A click earns the reward but does not complete the show. The close does that, and passes
    // true even if the player was not the one who closed the card.
    _currentCallbacks.MarkReceivedReward();
    _currentCallbacks.InvokeClickCallback();
}

void MaxNativeAgent::OnAdClosedEvent(bool byUser) {
    LogEvent("OnAdClosedEvent");
    if (byUser) _currentCallbacks.MarkReceivedReward();
    // Unlike the full-screen formats, a card completes before it asks for the next.
    QueueCompletion();
    HandleOnDisplayed();
}

void MaxNativeAgent::OnNativeAdExpiredEvent() {
    LogEvent("OnNativeAdExpiredEvent");
    // An expired ad counts as a failed load: the unit leaves the bidding and reloads after the
    // retry delay.
    HandleOnFail("expired");
}

std::optional<AdInfo> MaxNativeAgent::Read(const std::string& json) const {
    try {
        const MaxNativeAdData data = MaxNativeAdData::FromJson(json);
        // The fields are matched by position and several are strings, so a swapped pair would
        // still compile.
        return AdInfo{UnitId(), data.network, data.placement, data.precision, data.revenue};
    } catch (const DataError& error) {
        Log::Error("{} MaxNativeAgent {} got malformed ad data: {}", LogTag::AGENT, UnitId(), error.what());
        return std::nullopt;
    }
}

void MaxNativeAgent::LogEvent(std::string_view event) const {
    Log::Info("{} MaxNativeAgent {} {}", LogTag::AGENT, UnitId(), event);
}

}  // namespace game::ad

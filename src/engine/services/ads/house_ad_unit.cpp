/*
 * Takes an ad from load to display and reports each turn through the unit's events. Load and
 * expiry are timers of `HouseAds`. Showing opens a card, whose events are passed on a step later,
 * and empties the stock.
 */
#include "engine/services/ads/house_ad_unit.h"

#include "engine/core/log.h"
#include "engine/host/settings.h"
#include "engine/services/ads/house_ad_card.h"

namespace engine {

template <class Argument>
void HouseAdUnit::Report(Event<const Argument&>& event, Argument argument) {
    // The argument is captured by value, because the action runs after the caller has returned.
    HouseAds::Get().After(0, {this, [&event, argument] { event(argument); }});
}

void HouseAdUnit::Load() {
    if (std::exchange(_isLoading, true)) return;
    _loadTerms = HouseAds::Get().TermsOf(_info.unitId);
    HouseAds::Get().After(_loadTerms.loadSeconds, {this, [this] { FinishLoad(); }});
}

void HouseAdUnit::FinishLoad() {
    // Cleared before the events below, so a listener can start another load from inside one.
    _isLoading = false;
    const HouseAdTerms& terms = _loadTerms;
    _held.reset();
    if (!terms.fill) return _events.onLoadFailed("No fill");

    _held = terms;
    _info.network = terms.network;
    _info.precision = "exact";
    _info.revenue = terms.revenue;
    // The number ties the timer to its own load. If ad 1 was shown and ad 2 is in stock, the timer
    // of ad 1 compares 1 with 2 and leaves ad 2 alone.
    const auto expire = [this, load = ++_loadCount] {
        if (load == _loadCount && std::exchange(_held, std::nullopt)) onExpired();
    };
    HouseAds::Get().After(terms.lifeSeconds, {this, expire});
    _events.onLoaded(_info);
}

void HouseAdUnit::Show(bool isRewarded) {
    if (!_held) return Report(_events.onDisplayFailed, std::string("No ad is loaded"));
    if (_held->displays) LogExceptions([&] { OpenCard(isRewarded); });
    // `OpenCard` empties the stock as its last act, so an ad still held here means that its terms
    // forbid display or that opening the card threw.
    if (std::exchange(_held, std::nullopt))
        Report(_events.onDisplayFailed, std::string("The ad could not be displayed"));
}

void HouseAdUnit::OpenCard(bool isRewarded) {
    _card = HouseAds::Get().OpenCard();
    if (isRewarded) _card->CountDown(Settings::Get().ads.rewardSeconds);
    // Each handler keeps its own copy of the info, because a load that finishes while the card is
    // open overwrites `_info`.
    _card->onClicked.Add(this, [this, ad = _info] { Report(_events.onClicked, ad); });
    _card->onRewardEarned.Add(this, [this, ad = _info] { Report(_events.onReceivedReward, ad); });
    _card->onClosed.Add(this, [this, ad = _info](bool byUser) {
        _wasClosedByUser = byUser;
        Report(_events.onHidden, ad);
    });
    Consume();
}

void HouseAdUnit::Close() {
    if (_card) _card->Close(false);
}

void HouseAdUnit::Consume() {
    _held.reset();
    Report(_events.onDisplayed, _info);
    Report(_events.onRevenuePaid, _info);
}

}  // namespace engine

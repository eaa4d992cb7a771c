#pragma once

#include <optional>
#include <string>

#include "engine/services/ads/ad_events.h"
#include "engine/services/ads/house_ads.h"

namespace engine {

/// One ad unit of the house network. It holds one ad at a time, from its load until it shows or expires.
class HouseAdUnit : public Object {
public:
    /// `events` must outlive the unit.
    HouseAdUnit(std::string unitId, AdEvents& events) : _events(events), _info{.unitId = std::move(unitId)} {}
    HouseAdUnit(const HouseAdUnit&) = delete;

    /// Does nothing while a load is under way.
    void Load();
    bool IsReady() const { return _held.has_value(); }
    /// Of the last ad that loaded.
    const AdInfo& Info() const { return _info; }

    /// Shows the ad on a full-screen card. A rewarded one counts down.
    void Show(bool isRewarded);
    /// Closes that card as the program, not the player.
    void Close();
    /// Whether it was the player who closed the last card.
    bool WasClosedByUser() const { return _wasClosedByUser; }

    /// Uses up the ad as an impression that is shown elsewhere.
    void Consume();

    Event<> onExpired;

private:
    void FinishLoad();
    void OpenCard(bool isRewarded);
    /// Raises the event in the next step.
    template <class Argument>
    void Report(Event<const Argument&>& event, Argument argument);

    AdEvents& _events;
    AdInfo _info;
    HouseAdTerms _loadTerms;            ///< Of the load under way, as they were when it began.
    std::optional<HouseAdTerms> _held;  ///< The terms on which the ad in stock was loaded.
    int _loadCount = 0;
    bool _isLoading = false;
    bool _wasClosedByUser = false;
    Ref<HouseAdCard> _card;
};

}  // namespace engine

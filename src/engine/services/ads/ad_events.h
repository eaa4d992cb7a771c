#pragma once

#include <string>

#include "engine/core/event.h"

namespace engine {

/// What an ad SDK knows of one ad.
struct AdInfo {
    std::string unitId{};
    std::string network{};
    std::string placement{};
    std::string precision{};
    double revenue = 0;  ///< In US dollars: predicted when the ad loads, and paid when it shows.
};

/// The life of an ad, told on the main thread and never from inside the call that set it off.
struct AdEvents {
    Event<const AdInfo&> onLoaded;
    Event<const std::string&> onLoadFailed;

    Event<const AdInfo&> onDisplayed;
    /// The ad is lost, and `onHidden` does not follow.
    Event<const std::string&> onDisplayFailed;
    Event<const AdInfo&> onRevenuePaid;
    Event<const AdInfo&> onClicked;
    /// A rewarded ad was watched to its end.
    Event<const AdInfo&> onReceivedReward;
    Event<const AdInfo&> onHidden;
};

}  // namespace engine

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/scene/system.h"

namespace engine {

class GameObject;
class HouseAdCard;

/// How the house network treats one ad unit.
struct HouseAdTerms {
    bool fill = true;
    std::string network;
    double revenue = 0;  ///< US dollars, as predicted by a load and as paid for the impression.
    double loadSeconds = 0.25;
    double lifeSeconds = 3600;  ///< A loaded ad expires after this.
    bool displays = true;       ///< Otherwise a loaded ad fails when it is shown.
};

/// The local ad network, which advertises nothing but the game's own tips. It runs on unscaled time.
///
/// Scripted play closes ads as a player does:
///
///     while (HouseAdCard* card = HouseAds::Get().TopCard()) {
///         // Let time pass until card->HasRunToEnd(), and then tap card->CloseButton().
///     }
class HouseAds : public System, public Object {
public:
    /// How long the SDKs take to start.
    static constexpr double START_SECONDS = 0.1;

    static HouseAds& Get();

    /// The full-screen ad that the player sees; null when there is none.
    HouseAdCard* TopCard() const;
    /// The banner strip, while it shows.
    GameObject* Banner() const;

    /// What the unit's next load gets: its script, or else the `ads` settings.
    HouseAdTerms TermsOf(const std::string& unitId) const;
    /// The unit's own terms, to be changed. They start as the settings are now.
    HouseAdTerms& Script(const std::string& unitId);

    // For the house SDKs.

    /// Runs `action` at the start of a later step, in order of time. Setting one allocates nothing when the
    /// action is small enough for `Action` to keep in itself: a lambda that captures `this` alone, say.
    void After(double seconds, Action<> action);
    /// Puts a new card over everything, other cards included. Raises an exception when the content lacks it.
    HouseAdCard& OpenCard();
    /// Shows the banner with a new tip.
    void ShowBanner();
    void HideBanner();

    void Step(Phase phase) override;

private:
    struct Timer {
        double time;
        Action<> action;
    };

    std::map<std::string, HouseAdTerms> _scripts;
    std::vector<Timer> _timers;  ///< In order of time, and of setting among equal times. It keeps its memory.
    std::vector<Ref<HouseAdCard>> _cards;
    Ref<GameObject> _banner;
};

}  // namespace engine

#pragma once

#include <string_view>

#include "game/ad/ad_types.h"

namespace game::ad {

/// What an event may say about an ad and its unit; each event takes the fields that it has properties for.
/// Its texts are borrowed from the agent and the ad, so it lasts no longer than the call that it is made for.
struct AdReport {
    Context context = Context::None;
    Format format = Format::None;
    Platform platform = Platform::None;
    std::string_view unitId{};
    std::string_view network{};
    std::string_view precision{};
    std::string_view currency{};
    double revenue = 0;
    int displayCount = 0;  ///< How often the unit has been shown on this device.
};

/// The places where the game shows ads, each a `Type` of its format, and the product-analytics events of the
/// ad flows. Placements are reported by name. A `detail` is the bidding's analytic detail.
struct ADAnalytics {
    static std::string_view StrategyToAnalyticString(BiddingStrategy strategy);

    struct Rewarded {
        enum class Type {
            AdRevive,
            AdUnlockLevel,
            AdDailyReward,
            AdSettleReward,
            AdSkinRate,
            AdSkinStore,
            AdSkinReward,
            AdTicket,
            AdPackage,
            AdDailyDouble,
            AdTicketDouble,
            AdChallenge,
            AdChallengeDouble,
            AdCoin,
            AdUnlockSettle,
            AdUnlockNext,
            AdStarTaskDouble,
            AdThemeStore,
            AdRoleStore,
            AdGetMoreLife,
        };

        /// "Ads_Show": a button that offers the ad is visible.
        static void Display(Type adsType);
        /// "Ads_Click": the player asked for the ad.
        static void Start(Type adsType, const AdReport& ad, bool isReady, std::string_view detail);
        /// "Ads_Suc", sent on at once: the ad is about to show.
        static void Success(Type adsType, const AdReport& ad, std::string_view detail,
                            BiddingStrategy strategy);
        /// "Ads_Return", sent on at once: the ad closed.
        static void Return(Type adsType, const AdReport& ad, std::string_view detail,
                           BiddingStrategy strategy);
    };

    struct Inter {
        enum class Type { AdWin, AdFail, AdQuit, AdDeath };

        /// "Ads_Interstitial_Stage": the game reached the placement, `interval` seconds after the last close.
        static void Stage(Type adsType, const AdReport& ad, int interval, bool isReady,
                          std::string_view detail, int totalInterDisplayCount);
        /// "Ads_Interstitial_Pre": the ad is about to show.
        static void Success(Type adsType, const AdReport& ad, BiddingStrategy strategy,
                            int totalInterDisplayCount);
        /// "Ads_Interstitial": the ad closed.
        static void Return(Type adsType, const AdReport& ad, BiddingStrategy strategy,
                           int totalInterDisplayCount);
    };

    struct Native {
        /// The first three stand for a native ad that won the bidding of another format.
        enum class Type { AdInter, AdReward, AdSplash, AdTabTop, AdTabBottom };

        /// "Ads_Native", `interval` seconds after the last native ad closed.
        static void Show(Type adsType, const AdReport& ad, int interval, BiddingStrategy strategy);
        /// "Ads_Native_Click".
        static void Click(Type adsType, const AdReport& ad, int interval, BiddingStrategy strategy);
    };

    struct Splash {
        enum class Type { AdSplashLogin, AdSplashBack };

        /// "Ads_Splash".
        static void Show(Type adsType, const AdReport& ad, BiddingStrategy strategy);
    };

    struct Banner {
        enum class Type { AdSettle, AdHome, AdRevive, AdStart, AdPause, AdReward, Other };

        /// "Ads_Banner".
        static void Show(Type type, int instanceId);
    };

    /// The life of an ad unit, whatever its placement.
    struct AD {
        enum class Progress { Load, LoadFail, RevenuePaid };

        /// "Ads_Request": a load starts.
        static void Request(const AdReport& ad, bool isReady);
        /// "Ads_Load": a load ended after `loadDuration` seconds, or an impression was paid.
        static void Load(const AdReport& ad, int loadDuration, Progress adProgress,
                         std::string_view error = {});
        /// "Ad_Revenue_Postback".
        static void Postback(const AdReport& ad);
    };
};

}  // namespace game::ad

/*
 * Declares the analytics calls of the game as static functions grouped by area, so a caller needs
 * no object. Three kinds are kept apart: values stored on the user, super properties attached to
 * later events, and single events whose typed arguments become named properties. Callers supply
 * the counts, balances and durations themselves. A few of the enums are sent as plain numbers, so
 * the order of their enumerators is part of the reported data.
 */
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "engine/services/analytics_value.h"
#include "game/config/level_config.h"
#include "game/data/prop_type.h"

namespace game::analytics {

/// The catalogue of what the game tells the product analytics. It keeps no state, and every call returns at
/// once.
struct GameAnalytics {
    using Properties = engine::AnalyticsProperties;

    // Properties of the user

    static void InitUserSets(int64_t createTimestamp, std::string_view createVersion,
                             std::string_view phoneModel, std::string_view osVersion);
    static void UpdateUserSet(std::string name, engine::AnalyticsValue value);
    static void UpdateUserSet(const Properties& sets);
    static void UpdateUserSet_Version(std::string_view version);
    static void UpdateUserSet_PlayDays(int playDays);
    static void UpdateUserSet_MaxLevel(int levelNumber);
    static void UpdateUserSet_PropAmount(data::PropType propType, int amount);
    static void UpdateUserSet_UnlockedCollectionCount(int count);
    static void UpdateUserSet_Layer(int layer);

    static void UpdateUserSetOnce_Source(std::string_view source);
    static void UpdateUserSetOnce_Campaign(std::string_view campaign);
    static void UpdateUserSetOnce_Cost(double costAmount, std::string_view costCurrency);

    // Banner has a revenue total but no display count below, unlike the other four formats.
    static void UserAdd_AdRevenue_Banner(double revenue);
    static void UserAdd_AdRevenue_Interstitial(double revenue);
    static void UserAdd_AdRevenue_Rewarded(double revenue);
    static void UserAdd_AdRevenue_Native(double revenue);
    static void UserAdd_AdRevenue_Splash(double revenue);
    static void UserAdd_AdCount_Interstitial();
    static void UserAdd_AdCount_Rewarded();
    static void UserAdd_AdCount_Native();
    static void UserAdd_AdCount_Splash();

    // Super properties, which go with every later event

    static void UpdateSuperProperty(std::string name, engine::AnalyticsValue value);
    static void UnsetSuperProperty(std::string_view name);
    static void UpdateSuperPropertyIsNewPlayerToday(bool isNewPlayerToday);
    static void UpdateSuperPropertyVersion(std::string_view version);
    static void UpdateSuperPropertyMaxCountryCode(std::string_view countryCode);
    static void UpdateSuperPropertyPropAmount(data::PropType propType, int amount);
    static void UpdateSuperPropertyPropAmount_Life(int amount);
    static void UpdateSuperPropertyPropAmount_LifeInfinite(int amount);
    static void UpdateSuperPropertyLayer(int layer);
    // The level stays on later events until it is replaced or taken off by
    // UnsetSuperPropertyLevel, so leaving a level needs that call.
    static void SetSuperPropertyLevel(int id, std::string_view levelName);
    static void UnsetSuperPropertyLevel();
    static void SetSuperPropertyContext(std::string_view currentContext);
    static void SetSuperPropertyContext_Home();
    static void SetSuperPropertyContext_Level();

    // Events

    static void StartLogin(bool isFirstLogin, int day);
    static void Guide(std::string_view id, int step);
    static void PayValidateFailed(std::string_view productId);

    struct Level {
        // How the level was entered. The load, start, quit, victory and fail events all ask for it
        // and send it as InType, so the events of a run can be split by entry point.
        enum class EnterLevelType {
            Debug,
            Home,
            Settle,
            Next,
            Retry,
            Guide,
            StarUnlock,
            StarTask,
            Recommend,
            Search
        };
        // Sent as a number: Pause is 1, Settle 2, Ready 3 and Playiny 4. An enumerator inserted in
        // the middle would shift the later numbers and change what stored reports mean.
        enum class QuitLevelType { Pause = 1, Settle, Ready, Playiny };
        // Also sent as a number, here from 0, and under the same property name Type: a 1 is Drop
        // in a fail event but Pause in a quit event.
        enum class FailLevelType { Quit, Drop };
        enum class LevelMode { Normal, Endless };
        enum class QuitGameType { Home, SelectLevel, NextLevel, Retry };
        enum class ReviveType { Ads, Free };

        /// The level has loaded.
        static void LevelIn(EnterLevelType enterType, std::string_view lastLevelName,
                            int totalPlayTimeThisLevel, int totalCompleteCount, int themeId);
        /// A run begins.
        static void LevelStart(EnterLevelType enterType, int totalPlayTimeThisLevel, bool isInfinite);
        // leftHP is reported as Energy and totalPlayTimeThisLevel as Times, here and in the
        // victory and fail events.
        static void LevelQuit(EnterLevelType enterType, int starCount, QuitLevelType quitType,
                              int totalPlayTimeThisLevel, int leftHP, float playDuration, bool isInfinite);
        // Has neighbouring ints that the compiler can't tell apart: starCount and leftHP in each
        // other's place would compile and be reported wrongly. isFirst has no counterpart in the
        // fail event.
        static void LevelVictory(int starCount, int totalPlayTimeThisLevel, int leftHP, bool isAddHP,
                                 float playDuration, int score, int reviveCount, EnterLevelType enterType,
                                 int totalCompleteCount, int themeId, bool isFirst, bool isInfinite);
        // Not the parameter order of LevelVictory: musicRate and failType stand between
        // playDuration and score.
        static void LevelFail(int starCount, int totalPlayTimeThisLevel, int leftHP, bool isAddHP,
                              float playDuration, int musicRate, FailLevelType failType, int score,
                              int reviveCount, EnterLevelType enterType, int totalCompleteCount, int themeId,
                              bool isInfinite);
        static void LevelRevive(ReviveType reviveType);
        // Reported as Settle_Quit, with the way out next to the way the level was entered.
        static void QuitGameplayEndUI(QuitGameType quitGameType, EnterLevelType enterLevelType);
    };

    struct LevelUnlock {
        enum class UnlockType { Coin, AD, Star };
        enum class UnlockScene { Home, Recommend, Search, FinishList, FinishNext };
        enum class FailType { Coin, AD };

        // Takes the same arguments as Failed; the event name alone tells the two outcomes apart.
        static void Success(int id, std::string_view name, UnlockType unlockType, UnlockScene scene);
        static void Failed(int id, std::string_view name, UnlockType unlockType, UnlockScene scene);
    };

    struct UI {
        // Index 0 is reported as Skin, 1 as Home and 2 as Setting; another index becomes Unknown
        // rather than an error.
        static void HomeTabClick(int tabIndex);
    };

    // The five events carry the same four properties of a song, so its way from being seen to
    // being started can be followed step by step.
    struct MusicList {
        using Tag = config::LevelTagType;
        using Unlock = config::LevelUnlockType;

        /// The song has come into view.
        static void Show(int id, std::string_view name, Tag tag, bool isUnlocked, Unlock unlockType);
        // Goes out as Song_Play_Click, not to be confused with Click, which goes out as
        // Song_Click.
        static void Select(int id, std::string_view name, Tag tag, bool isUnlocked, Unlock unlockType);
        static void Preview_Success(int id, std::string_view name, Tag tag, bool isUnlocked,
                                    Unlock unlockType);
        static void Preview_Failed(int id, std::string_view name, Tag tag, bool isUnlocked,
                                   Unlock unlockType);
        /// Its start button was pressed.
        static void Click(int id, std::string_view name, Tag tag, bool isUnlocked, Unlock unlockType);

        // unlockType matters for a locked song alone; an unlocked one is reported as Unlocked
        // whatever is passed.
        static Properties CreateItemProperties(int id, std::string_view name, Tag tag, bool isUnlocked,
                                               Unlock unlockType);
    };

    struct Prop {
        enum class ItemUsePoint { Unknown, Debug, UnlockLevel, UnlockTheme, UnlockRole };
        // Sent as a number from 1 to 4, unlike ItemUsePoint, which is handed over as an enum.
        enum class ItemUseScene { HomeUnlockLevel = 1, EndUIUnlockLevel, EndUINextLevel, Shop };
        enum class PropGetWay { Debug, Vectroy, Fail, LoginFree, StarTask, Double, Ad };

        /// With the balance before spending.
        static void ItemUse_Coin(int tatolCount, int useCount, ItemUsePoint point, ItemUseScene scene);
        /// With the balance after gaining.
        static void ItemGet_Coin(int tatolCount, int addCount, PropGetWay propGetWay);
        // The amounts travel under the coin property names, CoinAll and CoinNum.
        static void ItemGet_Star(int tatolCount, int addCount, PropGetWay propGetWay);
        // Carries no balance, unlike the coin event; the same holds for ItemGet.
        static void ItemUse(data::PropType propType, int count, ItemUsePoint point);
        static void ItemGet(data::PropType propType, int count, PropGetWay propGetWay);
    };

    struct Shop {
        enum class ShopGetType { AD, Gold, StarTask };
        enum class GetPage { Store, LevelReady, StarTask };
        enum class UsePage { Store, LevelReady };

        static void RoleUse(int roleCount, int roleId, UsePage page);
        static void RoleGet(int roleCount, ShopGetType shopGetType, int roleId, GetPage page);
        static void ThemeStyleUse(int themeId);
        // Showing, previewing and the unlock press send the same two properties, the count and the
        // theme id as text.
        static void ThemeStyleShow(int themeCount, int themeId);
        /// A theme is previewed.
        static void ThemeStyleChoose(int themeCount, int themeId);
        static void ThemeStyleUnlcokClick(int themeCount, int themeId);
        static void ThemeStyleGet(int themeCount, ShopGetType shopGetType, int themeId);
    };

    struct Language {
        static void LanguageChange(std::string_view language);
    };

    /// The ad flows report through ADAnalytics instead.
    struct AD {
        enum class RewardedType { Unknown, Coin, Hint, LevelSuccess, UnlockDaily };
        enum class InterType { LevelSuccess, LevelFailed, LevelReset, LevelQuit };

        static void Ads_Click(RewardedType rewardedType);
        static void Ads_Suc(RewardedType rewardedType);
        static void Ads_Return(RewardedType rewardedType);
        // With a level number the event gets a LevelID property; without one the property is left
        // out, not sent as zero.
        static void Ads_Interstitial_Req(InterType interType, std::optional<int> levelNumberOverride = {});
        static void Ads_Interstitial_Success(InterType interType,
                                             std::optional<int> levelNumberOverride = {});
        static void Ads_Interstitial_Close(InterType interType, std::optional<int> levelNumberOverride = {});
        static void AdRevenue(double revenue, std::string_view format, std::string_view adFormat,
                              std::string_view adNetwork);
        static void AdRequest(std::string_view format);
        // Both responses share one event, ad_response, with isSuccess telling them apart. An error
        // text can be given with a success too.
        static void AdResponseSuccess(std::string_view format, std::string_view adFormat,
                                      std::string_view adUnitId, double revenue, std::string_view adNetwork,
                                      std::string_view error);
        static void AdResponseFailed(std::string_view format, std::string_view adUnitId,
                                     std::string_view error);
    };

    struct IAP {
        static void InvalidReceipt(std::string_view productId);
        static void UserAdd_Payment(double price);
        static void PurchaseClick(std::string_view productId, double price);
        static void PurchaseStart(std::string_view productId, double price);
        // The interval and both counts are worked out by the caller.
        static void PurchaseSuccess(std::string_view productId, double price, std::string_view transactionId,
                                    int64_t interval, int productPurchaseCount, int totalPurchaseCount);
        static void ClickRestore(bool isActionSuccess);
    };

    struct Daily {
        static void UIOpen(int thisMonthCompleteDays, int nowDay);
        static void EnterLevel(bool isFree, int totalCompletedDays, int levelNumber,
                               std::chrono::system_clock::time_point date);
    };
};

}  // namespace game::analytics

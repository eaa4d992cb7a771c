// The events of GameAnalytics. Reports are built on these names, odd spellings included.

#include "engine/services/product_analytics.h"
#include "game/analytics/game_analytics.h"

namespace game::analytics {

using namespace engine;
using std::string_view;

namespace {

using LevelUnlock = GameAnalytics::LevelUnlock;

// The one way from this file to the service: the event functions arrive here directly or through
// the helpers below, so a change here touches them all. No readiness test is made at this point.
void Track(string_view name, const AnalyticsProperties& properties) {
    ProductAnalytics::Get().Track(name, properties);
}

/// The name under which both themes and roles are reported.
std::string Skin(int id) {
    // Id 7 gives Theme_7. The ThemeStyle events don't use it and send the bare id as text, so the
    // same theme is Theme_7 in a level event and 7 in those.
    return "Theme_" + std::to_string(id);
}

// Turns the caller's flag into the enum that is reported, false into Normal and true into Endless,
// so the level events can't differ in how they give the mode.
GameAnalytics::Level::LevelMode Mode(bool isInfinite) {
    using enum GameAnalytics::Level::LevelMode;
    return isInfinite ? Endless : Normal;
}

// The property lists of success and failure have to stay equal for the two to be compared. CType
// is the means of unlocking and Scene the place it was tried from.
void TrackUnlock(string_view event, int id, string_view name, LevelUnlock::UnlockType unlockType,
                 LevelUnlock::UnlockScene scene) {
    Track(event, {{"Id", id}, {"Name", name}, {"CType", unlockType}, {"Scene", scene}});
}

// Serves coins and stars. ItemGet_Star with 12 and 3 is sent as Star_Get with CoinAll 12 and
// CoinNum 3, so the event name has to be read to know which currency is meant.
void TrackGain(string_view event, int total, int added, GameAnalytics::Prop::PropGetWay way) {
    Track(event, {{"CoinAll", total}, {"CoinNum", added}, {"CType", way}});
}

// Scene holds the theme id here, while in the unlock events it holds a place and in Coins_Use the
// number of one. The id is turned into text, as ThemeStyleUse and ThemeStyleGet do too.
void TrackTheme(string_view event, int themeCount, int themeId) {
    Track(event, {{"SceneAll", themeCount}, {"Scene", std::to_string(themeId)}});
}

void TrackInterstitial(string_view event, GameAnalytics::AD::InterType type, std::optional<int> levelNumber) {
    AnalyticsProperties properties{{"Ads_Type", type}};
    // Tests for presence, not for value, so level 0 is still sent.
    if (levelNumber) properties.emplace_back("LevelID", *levelNumber);
    Track(event, properties);
}

// Writes the same seven properties for a success and for a failure, so one query can take the
// share of successes from isSuccess. With revenue as an AnalyticsValue, callers can pass either a
// double or a plain 0.
void TrackAdResponse(string_view format, bool isSuccess, string_view adFormat, string_view adUnitId,
                     AnalyticsValue revenue, string_view network, string_view error) {
    Track("ad_response", {{"format", format},
                          {"isSuccess", isSuccess},
                          {"adFormat", adFormat},
                          {"adUnitId", adUnitId},
                          {"revenue", std::move(revenue)},
                          {"network", network},
                          {"error", error}});
}

}  // namespace

void GameAnalytics::StartLogin(bool isFirstLogin, int day) {
    Track("Login", {{"IsFirstLogin", isFirstLogin}, {"LoginDay", day}});
}

void GameAnalytics::Guide(string_view id, int step) {
    Track("Game_Guide", {{"id", id}, {"step", step}});
}

void GameAnalytics::PayValidateFailed(string_view productId) {
    Track("pay_validate_failed", {{"product_id", productId}});
}

// The run has not begun at this point, so the event carries no score, energy or mode. A themeId of
// 3 is reported as SkinUse Theme_3, and totalCompleteCount as LevelWin.
void GameAnalytics::Level::LevelIn(EnterLevelType enterType, string_view lastLevelName,
                                   int totalPlayTimeThisLevel, int totalCompleteCount, int themeId) {
    Track("Level_In", {{"InType", enterType},
                       {"LastName", lastLevelName},
                       {"Times", totalPlayTimeThisLevel},
                       {"LevelWin", totalCompleteCount},
                       {"SkinUse", Skin(themeId)}});
}

void GameAnalytics::Level::LevelStart(EnterLevelType enterType, int totalPlayTimeThisLevel, bool isInfinite) {
    Track("Level_Start",
          {{"InType", enterType}, {"Times", totalPlayTimeThisLevel}, {"Mode", Mode(isInfinite)}});
}

void GameAnalytics::Level::LevelQuit(EnterLevelType enterType, int starCount, QuitLevelType quitType,
                                     int totalPlayTimeThisLevel, int leftHP, float playDuration,
                                     bool isInfinite) {
    // The cast sends the number instead of the enum: Ready becomes 3, as the enum counts from 1.
    Track("Level_Quit", {{"InType", enterType},
                         {"Star", starCount},
                         {"Type", static_cast<int>(quitType)},
                         {"Times", totalPlayTimeThisLevel},
                         {"Energy", leftHP},
                         {"Duration", playDuration},
                         {"Mode", Mode(isInfinite)}});
}

void GameAnalytics::Level::LevelVictory(int starCount, int totalPlayTimeThisLevel, int leftHP, bool isAddHP,
                                        float playDuration, int score, int reviveCount,
                                        EnterLevelType enterType, int totalCompleteCount, int themeId,
                                        bool isFirst, bool isInfinite) {
    // The first five properties are those of Level_Fail in the same order, so the two endings can
    // be compared. A property added to one usually belongs in the other as well.
    Track("Level_Victory", {{"Star", starCount},
                            {"Times", totalPlayTimeThisLevel},
                            {"Energy", leftHP},
                            {"IsEnergy", isAddHP},
                            {"Duration", playDuration},
                            {"Scores", score},
                            {"Revive", reviveCount},
                            {"InType", enterType},
                            {"LevelWin", totalCompleteCount},
                            {"SkinUse", Skin(themeId)},
                            {"IsFirst", isFirst},
                            {"Mode", Mode(isInfinite)}});
}

void GameAnalytics::Level::LevelFail(int starCount, int totalPlayTimeThisLevel, int leftHP, bool isAddHP,
                                     float playDuration, int musicRate, FailLevelType failType, int score,
                                     int reviveCount, EnterLevelType enterType, int totalCompleteCount,
                                     int themeId, bool isInfinite) {
    // Type is cast to a number, so Quit becomes 0 and Drop 1. Rate and Type have no counterpart in
    // Level_Victory; the other eleven properties do.
    Track("Level_Fail", {{"Star", starCount},
                         {"Times", totalPlayTimeThisLevel},
                         {"Energy", leftHP},
                         {"IsEnergy", isAddHP},
                         {"Duration", playDuration},
                         {"Rate", musicRate},
                         {"Type", static_cast<int>(failType)},
                         {"Scores", score},
                         {"Revive", reviveCount},
                         {"InType", enterType},
                         {"LevelWin", totalCompleteCount},
                         {"SkinUse", Skin(themeId)},
                         {"Mode", Mode(isInfinite)}});
}

void GameAnalytics::Level::LevelRevive(ReviveType reviveType) {
    Track("Level_Revive", {{"ReviveType", reviveType}});
}

void GameAnalytics::Level::QuitGameplayEndUI(QuitGameType quitGameType, EnterLevelType enterLevelType) {
    Track("Settle_Quit", {{"SqType", quitGameType}, {"InType", enterLevelType}});
}

void GameAnalytics::LevelUnlock::Success(int id, string_view name, UnlockType unlockType, UnlockScene scene) {
    TrackUnlock("Unlock_Suc", id, name, unlockType, scene);
}

void GameAnalytics::LevelUnlock::Failed(int id, string_view name, UnlockType unlockType, UnlockScene scene) {
    TrackUnlock("Unlock_Fail", id, name, unlockType, scene);
}

void GameAnalytics::UI::HomeTabClick(int tabIndex) {
    // The order must follow the tabs, since the index picks the name. Both ends are checked: 2
    // gives Setting, while -1 and 3 give Unknown instead of reading outside the array. std::ssize
    // is signed, so the int is compared without a conversion to unsigned.
    constexpr std::array TABS{"Skin", "Home", "Setting"};
    Track("Home_Tab_Click",
          {{"Tab", tabIndex >= 0 && tabIndex < std::ssize(TABS) ? TABS[tabIndex] : "Unknown"}});
}

void GameAnalytics::MusicList::Show(int id, string_view name, Tag tag, bool isUnlocked, Unlock unlockType) {
    Track("Song_Show", CreateItemProperties(id, name, tag, isUnlocked, unlockType));
}

void GameAnalytics::MusicList::Select(int id, string_view name, Tag tag, bool isUnlocked, Unlock unlockType) {
    Track("Song_Play_Click", CreateItemProperties(id, name, tag, isUnlocked, unlockType));
}

void GameAnalytics::MusicList::Preview_Success(int id, string_view name, Tag tag, bool isUnlocked,
                                               Unlock unlockType) {
    Track("Song_Play", CreateItemProperties(id, name, tag, isUnlocked, unlockType));
}

void GameAnalytics::MusicList::Preview_Failed(int id, string_view name, Tag tag, bool isUnlocked,
                                              Unlock unlockType) {
    Track("Song_Play_Failed", CreateItemProperties(id, name, tag, isUnlocked, unlockType));
}

void GameAnalytics::MusicList::Click(int id, string_view name, Tag tag, bool isUnlocked, Unlock unlockType) {
    Track("Song_Click", CreateItemProperties(id, name, tag, isUnlocked, unlockType));
}

// Folds two arguments into Lock_Status: with isUnlocked true it is Unlocked and unlockType is
// dropped, with false it is the name of the unlock type. The five song events all build their list
// here, so a property added here reaches each of them.
AnalyticsProperties GameAnalytics::MusicList::CreateItemProperties(int id, string_view name, Tag tag,
                                                                   bool isUnlocked, Unlock unlockType) {
    return {{"Song_id", id},
            {"Song_Name", name},
            {"Ctype", tag},
            {"Lock_Status", isUnlocked ? "Unlocked" : EnumName(unlockType)}};
}

// A balance of 100 and a price of 30 are sent as CoinAll 100 and CoinNum 30, so 70 remain. The
// scene is cast to a number, Shop becoming 4, while the point stays an enum.
void GameAnalytics::Prop::ItemUse_Coin(int tatolCount, int useCount, ItemUsePoint point, ItemUseScene scene) {
    Track("Coins_Use", {{"CoinAll", tatolCount},
                        {"CoinNum", useCount},
                        {"Scene", static_cast<int>(scene)},
                        {"CType", point}});
}

// Unlike in Coins_Use, the total already includes the change: a gain of 30 that brings the balance
// to 130 is sent as CoinAll 130 and CoinNum 30.
void GameAnalytics::Prop::ItemGet_Coin(int tatolCount, int addCount, PropGetWay propGetWay) {
    TrackGain("Coins_Get", tatolCount, addCount, propGetWay);
}

void GameAnalytics::Prop::ItemGet_Star(int tatolCount, int addCount, PropGetWay propGetWay) {
    TrackGain("Star_Get", tatolCount, addCount, propGetWay);
}

// The reason is called UsePoint here and CType in Coins_Use, though both take an ItemUsePoint.
void GameAnalytics::Prop::ItemUse(data::PropType propType, int count, ItemUsePoint point) {
    Track("Item_Use", {{"ItemType", propType}, {"ItemNum", count}, {"UsePoint", point}});
}

void GameAnalytics::Prop::ItemGet(data::PropType propType, int count, PropGetWay propGetWay) {
    Track("Item_Get", {{"ItemType", propType}, {"ItemNum", count}, {"AcquisitionMethod", propGetWay}});
}

void GameAnalytics::Shop::RoleUse(int roleCount, int roleId, UsePage page) {
    Track("Skin_Use", {{"SkinNum", roleCount}, {"CType", "Normal"}, {"Skin", Skin(roleId)}, {"Page", page}});
}

void GameAnalytics::Shop::RoleGet(int roleCount, ShopGetType shopGetType, int roleId, GetPage page) {
    Track("Skin_Get",
          {{"SkinNum", roleCount}, {"CType", shopGetType}, {"Skin", Skin(roleId)}, {"Page", page}});
}

void GameAnalytics::Shop::ThemeStyleUse(int themeId) {
    Track("Skin_Use", {{"Scene", std::to_string(themeId)}, {"IsTry", false}});
}

void GameAnalytics::Shop::ThemeStyleShow(int themeCount, int themeId) {
    TrackTheme("Scene_Show", themeCount, themeId);
}

void GameAnalytics::Shop::ThemeStyleChoose(int themeCount, int themeId) {
    TrackTheme("Scene_Choose", themeCount, themeId);
}

void GameAnalytics::Shop::ThemeStyleUnlcokClick(int themeCount, int themeId) {
    TrackTheme("Scene_Unlcok_Click", themeCount, themeId);
}

// Builds its own list because it carries CType besides what TrackTheme sends; SceneAll and Scene
// keep the same form, so the four theme events named Scene line up.
void GameAnalytics::Shop::ThemeStyleGet(int themeCount, ShopGetType shopGetType, int themeId) {
    Track("Scene_Get",
          {{"SceneAll", themeCount}, {"CType", shopGetType}, {"Scene", std::to_string(themeId)}});
}

void GameAnalytics::Language::LanguageChange(string_view language) {
    Track("Language_Change", {{"After_Language", language}});
}

// The stage of a rewarded ad is in the event name, here and in the next two functions, and
// Ads_Type says what the reward is for.
void GameAnalytics::AD::Ads_Click(RewardedType rewardedType) {
    Track("Ads_Click", {{"Ads_Type", rewardedType}});
}

void GameAnalytics::AD::Ads_Suc(RewardedType rewardedType) {
    Track("Ads_Suc", {{"Ads_Type", rewardedType}});
}

void GameAnalytics::AD::Ads_Return(RewardedType rewardedType) {
    Track("Ads_Return", {{"Ads_Type", rewardedType}});
}

void GameAnalytics::AD::Ads_Interstitial_Req(InterType interType, std::optional<int> levelNumberOverride) {
    TrackInterstitial("Ads_Interstitial_Req", interType, levelNumberOverride);
}

void GameAnalytics::AD::Ads_Interstitial_Success(InterType interType,
                                                 std::optional<int> levelNumberOverride) {
    // The success event has no suffix, so its name is the common beginning of the request and
    // close events; a search by prefix finds all three.
    TrackInterstitial("Ads_Interstitial", interType, levelNumberOverride);
}

void GameAnalytics::AD::Ads_Interstitial_Close(InterType interType, std::optional<int> levelNumberOverride) {
    TrackInterstitial("Ads_Interstitial_Close", interType, levelNumberOverride);
}

void GameAnalytics::AD::AdRevenue(double revenue, string_view format, string_view adFormat,
                                  string_view adNetwork) {
    Track("ad_revenue",
          {{"revenue", revenue}, {"format", format}, {"adFormat", adFormat}, {"network", adNetwork}});
}

void GameAnalytics::AD::AdRequest(string_view format) {
    Track("ad_request", {{"format", format}});
}

void GameAnalytics::AD::AdResponseSuccess(string_view format, string_view adFormat, string_view adUnitId,
                                          double revenue, string_view adNetwork, string_view error) {
    TrackAdResponse(format, true, adFormat, adUnitId, revenue, adNetwork, error);
}

// Ad format and network go out as empty texts and revenue as 0, which keeps the keys present. An
// average of revenue therefore has to leave out the events with isSuccess false.
void GameAnalytics::AD::AdResponseFailed(string_view format, string_view adUnitId, string_view error) {
    TrackAdResponse(format, false, "", adUnitId, 0, "", error);
}

// Keyed by product_id like pay_validate_failed, while the purchase events below call the product
// Commodity_ID, so joining them needs both names.
void GameAnalytics::IAP::InvalidReceipt(string_view productId) {
    Track("invalid_receipt", {{"product_id", productId}});
}

// First of three steps that share Commodity_ID and Price: the click, the start as
// Shoping_Commodity_Buy and the success as Shoping_Commodity_Reward.
void GameAnalytics::IAP::PurchaseClick(string_view productId, double price) {
    Track("Shoping_Commodity_Click", {{"Commodity_ID", productId}, {"Price", price}});
}

void GameAnalytics::IAP::PurchaseStart(string_view productId, double price) {
    Track("Shoping_Commodity_Buy", {{"Commodity_ID", productId}, {"Price", price}});
}

// Adds the transaction id, as Dill_ID, and three numbers to the two common properties. The numbers
// are sent just as the caller gives them.
void GameAnalytics::IAP::PurchaseSuccess(string_view productId, double price, string_view transactionId,
                                         int64_t interval, int productPurchaseCount, int totalPurchaseCount) {
    Track("Shoping_Commodity_Reward", {{"Commodity_ID", productId},
                                       {"Price", price},
                                       {"Dill_ID", transactionId},
                                       {"Interval", interval},
                                       {"ProductPurchaseCount", productPurchaseCount},
                                       {"TotalPurchaseCount", totalPurchaseCount}});
}

void GameAnalytics::IAP::ClickRestore(bool isActionSuccess) {
    Track("Restore_Click", {{"IsActionSuccess", isActionSuccess}});
}

void GameAnalytics::Daily::UIOpen(int thisMonthCompleteDays, int nowDay) {
    Track("Daily_Open", {{"CompleteDays", thisMonthCompleteDays}, {"NowDay", nowDay}});
}

// isFree is sent as EnterType, Free for true and AD for false. The date is handed over as a time
// point and not turned into text here.
void GameAnalytics::Daily::EnterLevel(bool isFree, int totalCompletedDays, int levelNumber,
                                      std::chrono::system_clock::time_point date) {
    Track("Daily_Open", {{"EnterType", isFree ? "Free" : "AD"},
                         {"TotalCompleteDays", totalCompletedDays},
                         {"LevelNumber", levelNumber},
                         {"Date", date}});
}

}  // namespace game::analytics

// The user properties and super properties of GameAnalytics.

#include "engine/services/product_analytics.h"
#include "game/analytics/game_analytics.h"

namespace game::analytics {

using namespace engine;

namespace {

// Forms the property name from the enumerator's own name, so a type whose EnumName is "X" is
// reported as "PropX". The user property and the super property for a prop amount both take their
// name from here and therefore match. Renaming an enumerator changes the name that is reported.
std::string PropName(data::PropType propType) {
    return "Prop" + std::string(EnumName(propType));
}

// Wraps one name and amount as a single-entry list for the service. The callers pass what has to
// be added, such as 1 for one more ad, and not a total that they have counted themselves.
void UserAdd(std::string name, AnalyticsValue amount) {
    ProductAnalytics::Get().UserAdd({{std::move(name), std::move(amount)}});
}

}  // namespace

void GameAnalytics::InitUserSets(int64_t createTimestamp, std::string_view createVersion,
                                 std::string_view phoneModel, std::string_view osVersion) {
    // The four values go out in one UserSet call, because a braced list of pairs selects the
    // overload that takes Properties.
    UpdateUserSet({{"LoginTime", createTimestamp},
                   {"CreateVersion", createVersion},
                   {"PhoneModel", phoneModel},
                   {"OSVersion", osVersion}});
}

// Turns one pair into Properties with a single entry and passes it to the overload below. Two
// calls here mean two calls to the service, so values that belong together should use that
// overload directly.
void GameAnalytics::UpdateUserSet(std::string name, AnalyticsValue value) {
    UpdateUserSet({{std::move(name), std::move(value)}});
}

// The other UpdateUserSet methods end here, whereas the set-once values and the additions go to
// the service by calls of their own.
void GameAnalytics::UpdateUserSet(const Properties& sets) {
    ProductAnalytics::Get().UserSet(sets);
}

void GameAnalytics::UpdateUserSet_Version(std::string_view version) {
    UpdateUserSet("Version", version);
}

void GameAnalytics::UpdateUserSet_PlayDays(int playDays) {
    UpdateUserSet("PlayDays", playDays);
}

void GameAnalytics::UpdateUserSet_MaxLevel(int levelNumber) {
    UpdateUserSet("MaxLevel", levelNumber);
}

void GameAnalytics::UpdateUserSet_PropAmount(data::PropType propType, int amount) {
    UpdateUserSet(PropName(propType), amount);
}

void GameAnalytics::UpdateUserSet_UnlockedCollectionCount(int count) {
    UpdateUserSet("CollectionNum", count);
}

void GameAnalytics::UpdateUserSet_Layer(int layer) {
    UpdateUserSet("Layer", layer);
}

// Uses UserSetOnce, so a first value is kept and a later one does not replace it. That matters
// because AdjustInitializer can report a source more than once.
void GameAnalytics::UpdateUserSetOnce_Source(std::string_view source) {
    ProductAnalytics::Get().UserSetOnce({{"Source", source}});
}

void GameAnalytics::UpdateUserSetOnce_Campaign(std::string_view campaign) {
    ProductAnalytics::Get().UserSetOnce({{"Campaign", campaign}});
}

// Amount and currency travel in the same call, since the amount means nothing without its
// currency.
void GameAnalytics::UpdateUserSetOnce_Cost(double costAmount, std::string_view costCurrency) {
    ProductAnalytics::Get().UserSetOnce({{"CostAmount", costAmount}, {"CostCurrency", costCurrency}});
}

// Each ad format adds to a property of its own. The revenue arrives as a bare number without a
// currency, so callers must keep to one unit.
void GameAnalytics::UserAdd_AdRevenue_Banner(double revenue) {
    UserAdd("ad_revenue_banner", revenue);
}

void GameAnalytics::UserAdd_AdRevenue_Interstitial(double revenue) {
    UserAdd("ad_revenue_interstitial", revenue);
}

void GameAnalytics::UserAdd_AdRevenue_Rewarded(double revenue) {
    UserAdd("ad_revenue_rewarded", revenue);
}

void GameAnalytics::UserAdd_AdRevenue_Native(double revenue) {
    UserAdd("ad_revenue_native", revenue);
}

void GameAnalytics::UserAdd_AdRevenue_Splash(double revenue) {
    UserAdd("ad_revenue_splash", revenue);
}

// Adds 1 for each call, so the caller has to call it exactly once for each ad that counts.
void GameAnalytics::UserAdd_AdCount_Interstitial() {
    UserAdd("ad_count_interstitial", 1);
}

void GameAnalytics::UserAdd_AdCount_Rewarded() {
    UserAdd("ad_count_rewarded", 1);
}

void GameAnalytics::UserAdd_AdCount_Native() {
    UserAdd("ad_count_native", 1);
}

void GameAnalytics::UserAdd_AdCount_Splash() {
    UserAdd("ad_count_splash", 1);
}

// Keeps a count and a sum side by side: payments of 2 and 3 add 2 to "PayNum" and 5 to "PayMoney".
void GameAnalytics::IAP::UserAdd_Payment(double price) {
    UserAdd("PayNum", 1);
    UserAdd("PayMoney", price);
}

// Super properties accompany the events sent after they are set, while user properties describe
// the user. The other setters of super properties below come through here.
void GameAnalytics::UpdateSuperProperty(std::string name, AnalyticsValue value) {
    ProductAnalytics::Get().SetSuperProperties({{std::move(name), std::move(value)}});
}

void GameAnalytics::UnsetSuperProperty(std::string_view name) {
    ProductAnalytics::Get().UnsetSuperProperty(name);
}

void GameAnalytics::UpdateSuperPropertyIsNewPlayerToday(bool isNewPlayerToday) {
    UpdateSuperProperty("IsNew", isNewPlayerToday);
}

void GameAnalytics::UpdateSuperPropertyVersion(std::string_view version) {
    UpdateSuperProperty("Version", version);
}

void GameAnalytics::UpdateSuperPropertyMaxCountryCode(std::string_view countryCode) {
    UpdateSuperProperty("Max_country_code", countryCode);
}

void GameAnalytics::UpdateSuperPropertyPropAmount(data::PropType propType, int amount) {
    UpdateSuperProperty(PropName(propType), amount);
}

// The name is written out instead of coming from PropName, so renaming an enumerator does not
// alter it.
void GameAnalytics::UpdateSuperPropertyPropAmount_Life(int amount) {
    UpdateSuperProperty("PropLife", amount);
}

// Has a name apart from "PropLife", so that neither amount overwrites the other.
void GameAnalytics::UpdateSuperPropertyPropAmount_LifeInfinite(int amount) {
    UpdateSuperProperty("PropInf_Life", amount);
}

void GameAnalytics::UpdateSuperPropertyLayer(int layer) {
    UpdateSuperProperty("Layer", layer);
}

void GameAnalytics::SetSuperPropertyLevel(int id, std::string_view levelName) {
    UpdateSuperProperty("LevelID", id);
    UpdateSuperProperty("LevelName", levelName);
}

// Removes exactly the names that SetSuperPropertyLevel sets. A name added there must be added here
// too, or events after the level would still carry it.
void GameAnalytics::UnsetSuperPropertyLevel() {
    UnsetSuperProperty("LevelID");
    UnsetSuperProperty("LevelName");
}

// Home and Level write the same property, so entering one replaces the other and nothing has to be
// unset between them.
void GameAnalytics::SetSuperPropertyContext(std::string_view currentContext) {
    UpdateSuperProperty("Context", currentContext);
}

void GameAnalytics::SetSuperPropertyContext_Home() {
    SetSuperPropertyContext("Home");
}

void GameAnalytics::SetSuperPropertyContext_Level() {
    SetSuperPropertyContext("Level");
}

}  // namespace game::analytics

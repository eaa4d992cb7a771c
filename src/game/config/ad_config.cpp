/*
 * Registers the ad settings as an asset type and binds its three fields by name after the base
 * class's fields.
 */
#include "game/config/ad_config.h"

namespace game::config {

REGISTER_ASSET(ADConfig);

void ADConfig::Describe(engine::Fields& fields) {
    ConfigSO::Describe(fields);
    fields("_nativeTabSwitchInterval", _nativeTabSwitchInterval);
    fields("_rewardedGetCoinAmount", _rewardedGetCoinAmount);
    fields("_rewardedGetCoinDailyLimit", _rewardedGetCoinDailyLimit);
}

}  // namespace game::config

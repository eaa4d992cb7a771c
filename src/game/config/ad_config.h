#pragma once

#include "zelkan/config/config_so.h"

namespace game::config {

/// How often ads may show, and what they pay.
class ADConfig : public zelkan::config::ConfigSO {
public:
    /// Seconds between the native ads that follow a switch of the home screen's pages.
    float NativeTabSwitchInterval() const { return _nativeTabSwitchInterval; }
    int RewardedGetCoinAmount() const { return _rewardedGetCoinAmount; }
    int RewardedGetCoinDailyLimit() const { return _rewardedGetCoinDailyLimit; }

    void Describe(engine::Fields& fields) override;

private:
    float _nativeTabSwitchInterval = 0;
    int _rewardedGetCoinAmount = 0;
    int _rewardedGetCoinDailyLimit = 0;
};

}  // namespace game::config

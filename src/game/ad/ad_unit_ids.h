#pragma once

#include <string>
#include <vector>

#include "engine/host/settings.h"

namespace game::ad {

/// The ids of the ad units. They belong to an account, so they come from the settings.
struct ADUnitIDs {
    static const std::string& ADMOB_AD_UNIT_ID_SPLASH() { return Units().appOpen; }
    static const std::string& MAX_AD_UNIT_ID_SPLASH_NATIVE() { return Units().splashNative; }
    static const std::string& MAX_AD_UNIT_ID_BANNER() { return Units().banner; }
    static const std::string& MAX_AD_UNIT_ID_INTER() { return Units().interstitial; }
    static const std::string& MAX_AD_UNIT_ID_REWARD() { return Units().rewarded; }
    static const std::vector<std::string>& MAX_AD_UNIT_ID_NATIVES() { return Units().natives; }

private:
    static const engine::Settings::AdUnits& Units() { return engine::Settings::Get().adUnits; }
};

}  // namespace game::ad

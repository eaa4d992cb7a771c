#pragma once

#include <span>
#include <vector>

#include "engine/core/asset.h"

namespace game::config {

/// The tuning that holds for the whole game.
class GameConfig : public engine::Asset {
public:
    /// For each star, the progress from 0 to 1 that earns it.
    std::span<const float> StarPercentage() const { return _starPercentage; }
    /// How briskly the ball follows the finger.
    float SlideSpeed() const { return _slideSpeed; }
    /// Lives at the start of a run.
    int IntHp() const { return _intHp; }
    /// Lives after a revive.
    int ReviveHp() const { return _reviveHp; }
    /// Lives that a rewarded ad adds.
    int AddHPbyAds() const { return _addHpByAds; }
    /// Seconds in which to decide on a revive.
    float WaitRevieTime() const { return _waitReviveTime; }
    /// Seconds of safety after losing a life.
    float InvincibleTime() const { return _invincibleTime; }
    /// The camera's sideways damping.
    float CameraDamp() const { return _cameraDamp; }

    int DefaultThemeId() const { return _defaultThemeId; }
    int DefaultRoleId() const { return _defaultRoleId; }
    int GuideLevelId() const { return _guideLevelId; }

    /// The number of wins at which the player is asked for a rating.
    int RateUsUIPopLevelComplete() const { return _rateUsUIPopLevelComplete; }
    /// The end screen lists one song more than this.
    int EndUIMaxShowLevelCount() const { return _endUIMaxShowLevelCount; }
    /// The levels that it lists first.
    std::span<const int> EndUIHighPriorityShowLevelIds() const { return _endUIHighPriorityShowLevelIds; }

    void Describe(engine::Fields& fields) override;

private:
    std::vector<float> _starPercentage;
    float _slideSpeed = 0;
    int _intHp = 0;
    int _reviveHp = 0;
    int _addHpByAds = 0;
    float _waitReviveTime = 0;
    float _invincibleTime = 0;
    float _cameraDamp = 0;
    int _defaultThemeId = 0;
    int _defaultRoleId = 0;
    int _guideLevelId = 0;
    int _rateUsUIPopLevelComplete = 0;
    int _endUIMaxShowLevelCount = 0;
    std::vector<int> _endUIHighPriorityShowLevelIds;
};

}  // namespace game::config

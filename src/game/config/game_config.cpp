/*
 * Registers the game-wide settings as an asset and ties each member to the key that stands for it
 * in the described data.
 */
#include "game/config/game_config.h"

#include "engine/core/fields.h"

namespace game::config {

REGISTER_ASSET(GameConfig);

// The keys are plain strings, independent of the member names: renaming a member leaves its key
// alone, while editing a string changes the key that the data has to carry.
void GameConfig::Describe(engine::Fields& fields) {
    fields("_starPercentage", _starPercentage);
    fields("_slideSpeed", _slideSpeed);
    fields("_intHp", _intHp);
    fields("_reviveHp", _reviveHp);
    fields("_addHpByAds", _addHpByAds);
    fields("_waitReviveTime", _waitReviveTime);
    fields("_invincibleTime", _invincibleTime);
    fields("_cameraDamp", _cameraDamp);
    fields("_defaultThemeId", _defaultThemeId);
    fields("_defaultRoleId", _defaultRoleId);
    fields("_guideLevelId", _guideLevelId);
    fields("_rateUsUIPopLevelComplete", _rateUsUIPopLevelComplete);
    fields("_endUIMaxShowLevelCount", _endUIMaxShowLevelCount);
    fields("_endUIHighPriorityShowLevelIds", _endUIHighPriorityShowLevelIds);
}

}  // namespace game::config

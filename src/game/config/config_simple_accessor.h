#pragma once

#include "game/config/ad_config.h"
#include "game/config/game_config.h"
#include "game/config/level_config.h"
#include "game/config/role_config.h"
#include "game/config/task_config.h"
#include "game/config/theme_config.h"

namespace game::config {

/// The six configuration assets, each loaded on first use and kept. One that cannot be loaded raises
/// DataError, and is tried again the next time.
///
///     const RoleConfig::Row* role = ConfigSimpleAccessor::GetRoleConfig().Find(roleId);
struct ConfigSimpleAccessor {
    static const GameConfig& GetGameConfig();
    static const LevelConfig& GetLevelConfig();
    static const RoleConfig& GetRoleConfig();
    static const ThemeConfig& GetThemeConfig();
    static const TaskConfig& GetTaskConfig();
    static const ADConfig& GetADConfig();
};

}  // namespace game::config

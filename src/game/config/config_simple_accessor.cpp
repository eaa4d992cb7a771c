/*
 * Gives out the configuration tables by reference and loads each on first request. The getters
 * only pair a config type with its asset path, while Load finds the cache, fills it when empty and
 * turns a failed load into an exception.
 */
#include "game/config/config_simple_accessor.h"

#include "game/core/lasting_loader.h"
#include "game/generated/asset_script.h"

namespace game::config {

using namespace engine;

namespace {

template <class Config>
struct Cache {
    // Null until a load succeeds. It also keeps alive the object that the returned references
    // point to.
    std::shared_ptr<const Config> config;
};

// The cache is chosen by type alone, not by path, so a second path for the same Config would get
// the object loaded from the first.
template <class Config>
const Config& Load(std::string_view path) {
    // Taken by reference, so that the assignment below fills the cache itself and not a copy.
    auto& config = World::Get<Cache<Config>>().config;
    if (!config) config = LastingLoader<ConfigSimpleAccessor>().LoadAsset<Config>(path);
    if (!config) throw DataError(std::string(path) + " cannot be loaded");
    return *config;
}

}  // namespace

const GameConfig& ConfigSimpleAccessor::GetGameConfig() {
    return Load<GameConfig>(AssetScript::Asset::Config_GameConfig_yaml);
}

const LevelConfig& ConfigSimpleAccessor::GetLevelConfig() {
    return Load<LevelConfig>(AssetScript::Asset::Config_LevelConfig_yaml);
}

const RoleConfig& ConfigSimpleAccessor::GetRoleConfig() {
    return Load<RoleConfig>(AssetScript::Asset::Config_RoleConfig_yaml);
}

const ThemeConfig& ConfigSimpleAccessor::GetThemeConfig() {
    return Load<ThemeConfig>(AssetScript::Asset::Config_ThemeConfig_yaml);
}

const TaskConfig& ConfigSimpleAccessor::GetTaskConfig() {
    return Load<TaskConfig>(AssetScript::Asset::Config_TaskConfig_yaml);
}

const ADConfig& ConfigSimpleAccessor::GetADConfig() {
    return Load<ADConfig>(AssetScript::Asset::Config_ADConfig_yaml);
}

}  // namespace game::config

#include "game/config/config_simple_accessor.h"

#include "game/core/lasting_loader.h"

namespace game::config {

using namespace engine;

namespace {

template <class Config>
struct Cache {
    std::shared_ptr<const Config> config;
};

template <class Config>
const Config& Load(std::string_view path) {
    auto& config = World::Get<Cache<Config>>().config;
    if (!config) config = LastingLoader<ConfigSimpleAccessor>().LoadAsset<Config>(path);
    if (!config) throw DataError(std::string(path) + " cannot be loaded");
    return *config;
}

}  // namespace

const GameConfig& ConfigSimpleAccessor::GetGameConfig() {
    return Load<GameConfig>("Config/GameConfig");
}

const LevelConfig& ConfigSimpleAccessor::GetLevelConfig() {
    return Load<LevelConfig>("Config/LevelConfig");
}

const RoleConfig& ConfigSimpleAccessor::GetRoleConfig() {
    return Load<RoleConfig>("Config/RoleConfig");
}

const ThemeConfig& ConfigSimpleAccessor::GetThemeConfig() {
    return Load<ThemeConfig>("Config/ThemeConfig");
}

const TaskConfig& ConfigSimpleAccessor::GetTaskConfig() {
    return Load<TaskConfig>("Config/TaskConfig");
}

const ADConfig& ConfigSimpleAccessor::GetADConfig() {
    return Load<ADConfig>("Config/ADConfig");
}

}  // namespace game::config

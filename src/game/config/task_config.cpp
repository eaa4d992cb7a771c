/*
 * Describes the star tasks as nested lists: the table holds tasks and each task holds rewards.
 * Tasks carry no id, so only their place in the list tells them apart.
 */
#include "game/config/task_config.h"

#include "engine/core/fields.h"

namespace game::config {

REGISTER_ASSET(TaskConfig);

// All three fields are described whatever the reward type is.
void RewardData::Describe(engine::Fields& fields) {
    fields("_rewardType", _rewardType);
    fields("_coinAmount", _coinAmount);
    fields("_roleId", _roleId);
}

void TaskConfigData::Describe(engine::Fields& fields) {
    fields("_requireStarCount", _requireStarCount);
    fields("_rewards", _rewards);
}

void TaskConfig::Describe(engine::Fields& fields) {
    fields("_taskList", _taskList);
}

}  // namespace game::config

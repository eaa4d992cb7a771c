/*
 * Turns gained stars into progress along the list of tasks. Prop changes arrive at OnPropChanged,
 * which hands star gains to AddStar. Claiming pays the current task's rewards and moves the index
 * on but leaves the star total alone, so goals are running sums and surplus stars count towards
 * the next task. The index and the total live in the TaskData passed in, which is held by
 * reference.
 */
#include "game/model/task_model.h"

#include "game/data/saturate.h"
#include "game/model/player_model.h"
#include "game/model/prop_model.h"

namespace game::model {

using config::RewardType;
using data::PropType;

// An empty task list asks for the goal of index -1, which is 0, so the star limit is then 0 too.
TaskModel::TaskModel(data::TaskData& data, const config::TaskConfig& taskConfig, PropModel& propModel,
                     PlayerModel& playerModel)
    : _data(data),
      _taskConfig(taskConfig),
      _propModel(propModel),
      _playerModel(playerModel),
      _maxStarLimit(GetTaskRequirement(static_cast<int>(taskConfig.TaskList().size()) - 1)) {
    // Only a damaged save has an index below the first task.
    _data.currentTaskIndex = std::max(_data.currentTaskIndex, 0);
    propModel.OnPropChanged.Add(this, &TaskModel::OnPropChanged);
}

bool TaskModel::IsOutOfTask() const {
    return _data.currentTaskIndex >= std::ssize(_taskConfig.TaskList());
}

std::optional<TaskModel::CurrentTask> TaskModel::TryGetCurrentTask() const {
    if (IsOutOfTask()) return std::nullopt;
    const int index = _data.currentTaskIndex;
    return CurrentTask{&_taskConfig.TaskList()[index], _data.gainStarCount, GetTaskRequirement(index)};
}

// Requirements of 5, 10 and 15 give goals of 5, 15 and 30. A negative index gives 0, and one past
// the end throws.
int TaskModel::GetTaskRequirement(int index) const {
    const auto tasks = _taskConfig.TaskList();
    if (index >= std::ssize(tasks)) throw std::out_of_range("there is no task " + std::to_string(index));
    int stars = 0;
    for (int i = 0; i <= index; ++i) stars = data::SaturatingAdd(stars, tasks[i].RequireStarCount());
    return stars;
}

bool TaskModel::IsCompleted() const {
    const auto task = TryGetCurrentTask();
    return task && task->progress >= task->requirement;
}

std::optional<std::span<const config::RewardData>> TaskModel::TryClaimRewards() {
    if (!IsCompleted()) return std::nullopt;
    // Taken before the index moves on, since the current task is a different one afterwards.
    const auto rewards = TryGetCurrentTask()->row->Rewards();
    for (const config::RewardData& reward : rewards) {
        if (reward.GetRewardType() == RewardType::Coin)
            _propModel.AddProp(PropType::Coin, reward.CoinAmount(), PropModel::PropGetWay::StarTask);
        if (reward.GetRewardType() == RewardType::Role) _playerModel.UnlockRole(reward.RoleId());
    }
    ++_data.currentTaskIndex;
    return rewards;
}

// With a last goal of 30, a total of 28 and a gain of 5 gives 30, and the other 3 are dropped.
void TaskModel::AddStar(int count) {
    _data.gainStarCount =
        std::max(std::min(data::SaturatingAdd(_data.gainStarCount, count), _maxStarLimit), 0);
}

void TaskModel::OnPropChanged(PropType type, int amount) {
    // Spending stars arrives as a negative amount and must not undo progress.
    if (type == PropType::Star && amount > 0) AddStar(amount);
}

}  // namespace game::model

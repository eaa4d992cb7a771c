#pragma once

#include <optional>
#include <span>

#include "game/config/task_config.h"
#include "game/data/game_data.h"
#include "game/model/model.h"

namespace game::model {

class PlayerModel;
class PropModel;

/// The star tasks: one count of stars, against a row of ever higher goals.
class TaskModel : public Model {
public:
    struct CurrentTask {
        const config::TaskConfigData* row;
        int progress;     ///< The stars gained in all, which may be past the goal.
        int requirement;  ///< The goal, counted from the first task.
    };

    /// Counts every star that `propModel` gains from now on.
    TaskModel(data::TaskData& data, const config::TaskConfig& taskConfig, PropModel& propModel,
              PlayerModel& playerModel);

    const config::TaskConfig& GetTaskConfig() const { return _taskConfig; }

    /// Every task has been claimed.
    bool IsOutOfTask() const;
    /// Nothing when out of tasks.
    std::optional<CurrentTask> TryGetCurrentTask() const;
    /// The stars of the tasks up to and including that one.
    int GetTaskRequirement(int index) const;
    /// The current task's goal has been reached.
    bool IsCompleted() const;

    /// Pays the rewards of a completed task and moves on to the next. Nothing when it is not completed.
    std::optional<std::span<const config::RewardData>> TryClaimRewards();

    /// The count stays between 0 and the last goal.
    void AddStar(int count);

private:
    void OnPropChanged(data::PropType type, int amount);

    data::TaskData& _data;
    const config::TaskConfig& _taskConfig;
    PropModel& _propModel;
    PlayerModel& _playerModel;
    int _maxStarLimit;
};

}  // namespace game::model

#pragma once

#include <span>
#include <vector>

#include "engine/core/asset.h"

namespace game::config {

enum class RewardType { Coin, Role };

/// Coins or a role.
class RewardData {
public:
    RewardType GetRewardType() const { return _rewardType; }
    int CoinAmount() const { return _coinAmount; }
    int RoleId() const { return _roleId; }

    void Describe(engine::Fields& fields);

private:
    RewardType _rewardType{};
    int _coinAmount = 0;
    int _roleId = 0;
};

class TaskConfigData {
public:
    /// The stars that it asks for on top of the tasks before it.
    int RequireStarCount() const { return _requireStarCount; }
    std::span<const RewardData> Rewards() const { return _rewards; }

    void Describe(engine::Fields& fields);

private:
    int _requireStarCount = 0;
    std::vector<RewardData> _rewards;
};

/// The star tasks, in the order in which they are set.
class TaskConfig : public engine::Asset {
public:
    std::span<const TaskConfigData> TaskList() const { return _taskList; }

    void Describe(engine::Fields& fields) override;

private:
    std::vector<TaskConfigData> _taskList;
};

}  // namespace game::config

#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/asset.h"

namespace game::config {

/// The characters that the ball can be.
class RoleConfig : public engine::Asset {
public:
    enum class UnlockType { Free, Ads, Coin, Reward_Mission };
    enum class BuffType { None, AddCoinPercent };
    enum class TagType { None, Hot };

    /// Rows last as long as the game does, so a plain pointer to one may be kept.
    class Row {
    public:
        int Id() const { return _id; }
        /// Whether the role is offered at all.
        bool CanUse() const { return _canUse; }
        const std::string& IconPath() const { return _iconPath; }
        /// The template of the ball.
        const std::string& ModelPath() const { return _modelPath; }
        UnlockType GetUnlockType() const { return _unlockType; }
        int CoinCost() const { return _coinCost; }
        BuffType GetBuffType() const { return _buffType; }
        /// For AddCoinPercent, the percentage of extra coins.
        int BuffValue() const { return _buffValue; }
        TagType GetTagType() const { return _tagType; }

        void Describe(engine::Fields& fields);

    private:
        int _id = 0;
        bool _canUse = false;
        std::string _iconPath;
        std::string _modelPath;
        UnlockType _unlockType{};
        int _coinCost = 0;
        BuffType _buffType{};
        int _buffValue = 0;
        TagType _tagType{};
    };

    std::span<const Row> RoleInfos() const { return _roleInfos; }
    /// Null when no row has that id.
    const Row* Find(int id) const;

    void Describe(engine::Fields& fields) override;

private:
    void OnLoaded() override;

    std::vector<Row> _roleInfos;
};

}  // namespace game::config

#pragma once

#include "engine/core/event.h"
#include "game/analytics/game_analytics.h"
#include "game/data/game_data.h"
#include "game/model/model.h"

namespace game::model {

/// The player's coins and stars.
class PropModel : public Model {
public:
    using PropGetWay = analytics::GameAnalytics::Prop::PropGetWay;
    using ItemUsePoint = analytics::GameAnalytics::Prop::ItemUsePoint;
    using ItemUseScene = analytics::GameAnalytics::Prop::ItemUseScene;

    /// With the amount gained or spent, which is positive either way.
    engine::Event<data::PropType, int> OnPropChanged;

    explicit PropModel(data::PropData& data) : _data(data) {}

    int GetPropCount(data::PropType type) const { return _data.props.ValueOr(type); }
    bool IsEnough(data::PropType type, int count) const { return GetPropCount(type) >= count; }

    /// A count of 0 or less does nothing. The balance stops at the largest int.
    void AddProp(data::PropType type, int count, PropGetWay propGetWay);
    /// False, with nothing spent, when the player has too few.
    bool ConsumeProp(data::PropType type, int count, ItemUsePoint usePoint, ItemUseScene useScene);

private:
    data::PropData& _data;
};

}  // namespace game::model

/*
 * Changes the balances of coins and stars. Each change is written to the save first, then
 * announced, then reported to analytics, so listeners already read the new balance.
 */
#include "game/model/prop_model.h"

#include "game/data/saturate.h"

namespace game::model {

using analytics::GameAnalytics;
using data::PropType;

void PropModel::AddProp(PropType type, int count, PropGetWay propGetWay) {
    if (count <= 0) return;
    // At the largest int the balance stops, but the event and analytics still get the full count.
    const int total = data::SaturatingAdd(GetPropCount(type), count);
    _data.props[type] = total;
    OnPropChanged(type, count);
    if (type == PropType::Star) GameAnalytics::Prop::ItemGet_Star(total, count, propGetWay);
    if (type == PropType::Coin) GameAnalytics::Prop::ItemGet_Coin(total, count, propGetWay);
}

bool PropModel::ConsumeProp(PropType type, int count, ItemUsePoint usePoint, ItemUseScene useScene) {
    // A price of nothing succeeds without an event.
    if (count <= 0) return true;
    const int held = GetPropCount(type);
    if (held < count) return false;
    _data.props[type] = held - count;
    OnPropChanged(type, count);
    if (type == PropType::Coin) GameAnalytics::Prop::ItemUse_Coin(held, count, usePoint, useScene);
    return true;
}

}  // namespace game::model

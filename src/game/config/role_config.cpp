/*
 * Describes the role rows and their table, finds a role by id, and refuses a table in which two
 * roles share an id.
 */
#include "game/config/role_config.h"

#include "engine/core/fields.h"
#include "game/config/row_list.h"

namespace game::config {

REGISTER_ASSET(RoleConfig);

void RoleConfig::Row::Describe(engine::Fields& fields) {
    fields("_id", _id);
    fields("_canUse", _canUse);
    fields("_iconPath", _iconPath);
    fields("_modelPath", _modelPath);
    fields("_unlockType", _unlockType);
    fields("_coinCost", _coinCost);
    fields("_buffType", _buffType);
    // The one key here without a leading underscore, so it cannot be derived from the member's
    // name.
    fields("buffValue", _buffValue);
    fields("_tagType", _tagType);
}

// Returns a pointer into _roleInfos, valid only while that vector is left unchanged.
const RoleConfig::Row* RoleConfig::Find(int id) const {
    return FindRow(RoleInfos(), id);
}

void RoleConfig::Describe(engine::Fields& fields) {
    fields("_roleInfos", _roleInfos);
}

void RoleConfig::OnLoaded() {
    CheckUniqueIds(RoleInfos());
}

}  // namespace game::config

/*
 * Describes the theme rows and their table, and finds a theme by id, relying on the check made on
 * loading that no id occurs twice.
 */
#include "game/config/theme_config.h"

#include "engine/core/fields.h"
#include "game/config/row_list.h"

namespace game::config {

REGISTER_ASSET(ThemeConfig);

void ThemeConfig::Row::Describe(engine::Fields& fields) {
    fields("_id", _id);
    fields("_iconPath", _iconPath);
    fields("_previewPath", _previewPath);
    fields("_sceneName", _sceneName);
    fields("_unlockType", _unlockType);
    fields("_coinCost", _coinCost);
    fields("_tagType", _tagType);
}

// A linear search that ends at the first match; the pointer leads into _themeInfos and not to a
// copy.
const ThemeConfig::Row* ThemeConfig::Find(int id) const {
    return FindRow(ThemeInfos(), id);
}

void ThemeConfig::Describe(engine::Fields& fields) {
    fields("_themeInfos", _themeInfos);
}

void ThemeConfig::OnLoaded() {
    CheckUniqueIds(ThemeInfos());
}

}  // namespace game::config

/*
 * Describes the song rows and the table around them, and finds a row by its id. The search and the
 * id check are shared templates; the check on loading is what makes the first match in Find the
 * only one.
 */
#include "game/config/level_config.h"

#include "engine/core/fields.h"
#include "game/config/row_list.h"

namespace game::config {

REGISTER_ASSET(LevelConfig);

void LevelConfigData::Describe(engine::Fields& fields) {
    fields("_id", _id);
    fields("_musicName", _musicName);
    fields("_artName", _artName);
    fields("_musicPosterIconPath", _musicPosterIconPath);
    fields("_mapDataPath", _mapDataPath);
    fields("_difficultyType", _difficultyType);
    fields("_unlockType", _unlockType);
    fields("_coinCost", _coinCost);
    fields("_needStar", _needStar);
    fields("_musicType", _musicType);
    fields("_tagType", _tagType);
    fields("_startClipTime", _startClipTime);
    fields("_endClipTime", _endClipTime);
    fields("_changeTheme", _changeTheme);
    fields("_speedAdd", _speedAdd);
}

// Scans from the front, and the result points into _levelList, so that vector must not change
// while callers keep pointers.
const LevelConfigData* LevelConfig::Find(int id) const {
    return FindRow(LevelList(), id);
}

void LevelConfig::Describe(engine::Fields& fields) {
    fields("_levelList", _levelList);
}

// With the ids 1, 2, 2 the third row raises DataError.
void LevelConfig::OnLoaded() {
    CheckUniqueIds(LevelList());
}

}  // namespace game::config

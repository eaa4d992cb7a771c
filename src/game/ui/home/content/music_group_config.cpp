/*
 * Fills the song lists behind the tabs by filtering the level table. The all, hot and new groups
 * are filtered once, in their constructors. The favourites are filtered again at each Update,
 * because likes change while the game runs.
 */
#include "game/ui/home/content/music_group_config.h"

#include "game/config/config_simple_accessor.h"
#include "game/core/game.h"
#include "game/generated/i18n_script.h"
#include "game/model/models.h"

namespace game::ui {

using config::LevelConfigData;
using config::LevelTagType;

SongList SongsWhere(const std::function<bool(const LevelConfigData&)>& test) {
    SongList songs;
    for (const LevelConfigData& song : config::ConfigSimpleAccessor::GetLevelConfig().LevelList()) {
        // The list holds pointers to table rows, not copies, so it is good only while those rows
        // stay where they are.
        if (test(song)) songs.push_back(&song);
    }
    return songs;
}

SongList SongsTagged(LevelTagType tag) {
    return SongsWhere([tag](const LevelConfigData& song) { return song.TagType() == tag; });
}

MusicGroupConfig_All::MusicGroupConfig_All()
    : MusicGroupConfig(I18NScript::tag_all, SongsWhere([](const LevelConfigData&) { return true; })) {}

MusicGroupConfig_Hot::MusicGroupConfig_Hot()
    : MusicGroupConfig(I18NScript::tag_hot, SongsTagged(LevelTagType::Hot)) {}

MusicGroupConfig_New::MusicGroupConfig_New()
    : MusicGroupConfig(I18NScript::tag_new, SongsTagged(LevelTagType::New)) {}

MusicGroupConfig_Favorite::MusicGroupConfig_Favorite() : MusicGroupConfig(I18NScript::tag_favorite, {}) {
    Update();
}

void MusicGroupConfig_Favorite::Update() {
    const model::PlayerModel& player = Game::GetModels().GetPlayerModel();
    // Builds the list anew, in table order and not in the order of liking. Iterators into the old
    // list are no longer good after this.
    _songs = SongsWhere([&](const LevelConfigData& song) { return player.IsFavoriteMusic(song.Id()); });
}

}  // namespace game::ui

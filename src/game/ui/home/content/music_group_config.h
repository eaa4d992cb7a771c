#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/config/level_config.h"

namespace game::ui {

using SongList = std::vector<const config::LevelConfigData*>;

/// The rows of the level table that pass the test, in its order.
SongList SongsWhere(const std::function<bool(const config::LevelConfigData&)>& test);
SongList SongsTagged(config::LevelTagType tag);

/// The songs under one tab of the song page.
class MusicGroupConfig {
public:
    /// A localisation key.
    std::string_view Name() const { return _name; }
    const SongList& LevelConfigDataList() const { return _songs; }

protected:
    MusicGroupConfig(std::string_view name, SongList songs) : _name(name), _songs(std::move(songs)) {}

    std::string_view _name;
    SongList _songs;
};

struct MusicGroupConfig_All : MusicGroupConfig {
    MusicGroupConfig_All();
};

struct MusicGroupConfig_Hot : MusicGroupConfig {
    MusicGroupConfig_Hot();
};

struct MusicGroupConfig_New : MusicGroupConfig {
    MusicGroupConfig_New();
};

struct MusicGroupConfig_Favorite : MusicGroupConfig {
    MusicGroupConfig_Favorite();
    /// Catches up with the player's likes.
    void Update();
};

}  // namespace game::ui

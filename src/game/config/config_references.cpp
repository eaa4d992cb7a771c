/*
 * Checks that the ids and asset paths in the configuration tables lead to something that exists
 * and is of the right kind. The five tables are loaded first, and the checks go on only when all
 * are there, since rows in one refer to rows in another. Each problem becomes one line of text
 * naming the table, the row where there is one, and the field. An asset that is downloaded can be
 * checked only for being known.
 */
#include "game/config/config_references.h"

#include <fmt/format.h>

#include "engine/render/texture.h"
#include "engine/scene/prefab.h"
#include "game/config/game_config.h"
#include "game/config/level_config.h"
#include "game/config/role_config.h"
#include "game/config/task_config.h"
#include "game/config/theme_config.h"
#include "game/gameplay/map_data.h"
#include "game/gameplay/theme/theme_sequence.h"
#include "game/generated/asset_script.h"

namespace game::config {

using namespace engine;

namespace {

/// Where the tables are.
using Path = AssetScript::Asset;

/// The asset that ships at the path, if it is a T; null when it is downloaded, or faulty, which the content
/// check names.
template <class T>
std::shared_ptr<const T> Shipped(std::string_view path, const ContentReport& content) {
    return std::dynamic_pointer_cast<const T>(content.Shipped(path));
}

template <class Config>
std::shared_ptr<const Config> LoadTable(std::string_view path, const ContentReport& content,
                                        std::vector<std::string>& faults) {
    // Only a path that is unknown adds a fault here. A null result without one means that the path
    // is known but no table of this type ships there.
    if (!content.HasAsset(path)) {
        faults.push_back(fmt::format("{}: there is no such table", path));
        return nullptr;
    }
    return Shipped<Config>(path, content);
}

/// What the game loads a field as, by the name that a fault gives it.
template <class T>
struct Kind {
    std::string_view name;
};
// The type and its wording are tied together in one constant. Passing it to needAsset lets the
// compiler deduce T, so the cast and the message cannot disagree.
constexpr Kind<Texture> PICTURE{"a picture"};
constexpr Kind<Prefab> TEMPLATE{"a template"};
constexpr Kind<gameplay::MapData> LEVEL{"a level"};

}  // namespace

std::vector<std::string> FindBrokenReferences(const ContentReport& content) {
    std::vector<std::string> faults;
    const auto game = LoadTable<GameConfig>(Path::Config_GameConfig_yaml, content, faults);
    const auto levels = LoadTable<LevelConfig>(Path::Config_LevelConfig_yaml, content, faults);
    const auto roles = LoadTable<RoleConfig>(Path::Config_RoleConfig_yaml, content, faults);
    const auto themes = LoadTable<ThemeConfig>(Path::Config_ThemeConfig_yaml, content, faults);
    const auto tasks = LoadTable<TaskConfig>(Path::Config_TaskConfig_yaml, content, faults);
    // Tested after all five loads, so that a single run names every missing table.
    if (!game || !levels || !roles || !themes || !tasks) return faults;

    // There are three outcomes. An unknown path is a fault, a shipped asset that is not a T is a
    // fault, and a known path with nothing shipped passes, because there is no object whose type
    // could be tested.
    const auto needAsset = [&]<class T>(std::string_view where, std::string_view field,
                                        const std::string& path, Kind<T> kind) {
        if (!content.HasAsset(path))
            faults.push_back(fmt::format("{}: {}: there is no asset {}", where, field, path));
        else if (const auto asset = content.Shipped(path);
                 asset && !std::dynamic_pointer_cast<const T>(asset))
            faults.push_back(fmt::format("{}: {}: {} is not {}", where, field, path, kind.name));
    };
    // Takes the table's pointer and relies on Find giving something that tests as false when no
    // row has the id.
    const auto needRow = [&](std::string_view where, std::string_view field, const auto& rows, int id) {
        if (!rows->Find(id)) faults.push_back(fmt::format("{}: {}: there is no row {}", where, field, id));
    };

    constexpr std::string_view GAME = Path::Config_GameConfig_yaml;
    needRow(GAME, "_defaultRoleId", roles, game->DefaultRoleId());
    needRow(GAME, "_defaultThemeId", themes, game->DefaultThemeId());
    needRow(GAME, "_guideLevelId", levels, game->GuideLevelId());
    for (const int id : game->EndUIHighPriorityShowLevelIds())
        needRow(GAME, "_endUIHighPriorityShowLevelIds", levels, id);

    for (const LevelConfigData& song : levels->LevelList()) {
        const std::string where = fmt::format("{}: {}", Path::Config_LevelConfig_yaml, song.Id());
        needAsset(where, "_mapDataPath", song.MapDataPath(), LEVEL);
        needAsset(where, "_musicPosterIconPath", song.MusicPosterIconPath(), PICTURE);
        // The order names the looks of the track, not the theme scenes of the table.
        for (const int look : song.ChangeTheme()) {
            // Looks count from 0, so with a THEME_COUNT of 4, 3 would pass while 4 and -1 would
            // each be a fault.
            if (look < 0 || look >= gameplay::THEME_COUNT)
                faults.push_back(fmt::format("{}: _changeTheme: there is no look {} (they are 0 to {})",
                                             where, look, gameplay::THEME_COUNT - 1));
        }
        // The game keeps the order only with a look for each stretch of the track, and otherwise draws its
        // own. A track that is downloaded is not here to be counted.
        if (const auto map = song.ChangeTheme().empty()
                                 ? nullptr
                                 : Shipped<gameplay::MapData>(song.MapDataPath(), content)) {
            // Reached only for a row that has an order and whose track ships as map data; a track
            // of the wrong kind has already been named by needAsset above. A track of 3 stretches
            // needs exactly 3 looks, so an order of 2 or of 4 is a fault.
            const int stretches = map->CountThemeStretches();
            // std::ssize gives a signed size, which keeps the comparison with the int free of a
            // signed and unsigned mix.
            if (std::ssize(song.ChangeTheme()) != stretches)
                faults.push_back(fmt::format("{}: _changeTheme: {} looks for the {} stretches of {}", where,
                                             song.ChangeTheme().size(), stretches, song.MapDataPath()));
        }
    }
    for (const RoleConfig::Row& role : roles->RoleInfos()) {
        const std::string where = fmt::format("{}: {}", Path::Config_RoleConfig_yaml, role.Id());
        needAsset(where, "_iconPath", role.IconPath(), PICTURE);
        needAsset(where, "_modelPath", role.ModelPath(), TEMPLATE);
    }
    for (const ThemeConfig::Row& theme : themes->ThemeInfos()) {
        const std::string where = fmt::format("{}: {}", Path::Config_ThemeConfig_yaml, theme.Id());
        needAsset(where, "_iconPath", theme.IconPath(), PICTURE);
        needAsset(where, "_previewPath", theme.PreviewPath(), TEMPLATE);
        // The table holds only the scene's name, so "Beach" is looked up as "Scene/Beach", and a
        // fault shows that full path.
        needAsset(where, "_sceneName", "Scene/" + theme.SceneName(), TEMPLATE);
    }
    // Tasks are named in a fault by their position from 0, not by an id: the third task in the
    // list appears as 2.
    for (size_t i = 0; i < tasks->TaskList().size(); ++i) {
        for (const RewardData& reward : tasks->TaskList()[i].Rewards()) {
            // The role id is looked up only for rewards of type Role; other rewards are passed
            // over.
            if (reward.GetRewardType() == RewardType::Role)
                needRow(fmt::format("{}: {}", Path::Config_TaskConfig_yaml, i), "_roleId", roles,
                        reward.RoleId());
        }
    }
    return faults;
}

}  // namespace game::config

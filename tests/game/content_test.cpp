#include "engine/bundle/content_check.h"
#include "engine/host/application.h"
#include "game/config/config_references.h"
#include "game/core/game_content_check.h"
#include "game/localization/language_support.h"
#include "support/packed_content.h"
#include "support/world_test.h"

namespace {

using namespace testing;
using game::localization::LanguageSupport;
using ContentTest = support::WorldTest;

TEST_F(ContentTest, EveryShippedAssetLoads) {
    const engine::ContentReport report = game::CheckGameContent(engine::Application::AssetsFolder());
    for (const std::string& fault : report.faults) ADD_FAILURE() << fault;
    EXPECT_GT(report.assetCount, 0);
}

TEST_F(ContentTest, ALanguageFileThatTheGameWouldRefuseIsAFault) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"a=1\r\nb=2\r\n", {}},
        {"a=1\nb=2\na=3\n", {"I18N/en: the key a is there twice"}},
        {"", {"I18N/en: text is null or empty"}},
    };
    for (const auto& [text, faults] : cases) {
        const support::PackedContent content(support::ContentFiles{{"I18N/en.txt", text}});
        EXPECT_THAT(engine::CheckContent(content.Assets()).faults, IsEmpty());
        EXPECT_THAT(LanguageSupport::FindFaultyFiles(), ElementsAreArray(faults)) << text;
    }
}

TEST_F(ContentTest, TheTablesLeadOnlyToRowsAndAssetsThatAreThere) {
    // The first level ships and the other is downloaded; a third is named but is nowhere.
    const support::PackedContent content(
        {{"Config/GameConfig.yaml",
          "{type: GameConfig, _defaultRoleId: 1, _defaultThemeId: 5, _guideLevelId: 1, "
          "_endUIHighPriorityShowLevelIds: [2, 3]}"},
         {"Config/LevelConfig.yaml",
          "{type: LevelConfig, _levelList: ["
          "{_id: 1, _mapDataPath: Level/A/Map, _musicPosterIconPath: UI/poster, _changeTheme: [0, 2]},"
          "{_id: 2, _mapDataPath: Level/B/Map, _musicPosterIconPath: UI/poster},"
          "{_id: 4, _mapDataPath: Level/C/Map, _musicPosterIconPath: UI/poster, _changeTheme: [1, 3]}]}"},
         {"Config/RoleConfig.yaml",
          "{type: RoleConfig, _roleInfos: [{_id: 1, _iconPath: UI/role, _modelPath: Prefab/Gone}]}"},
         {"Config/ThemeConfig.yaml",
          "{type: ThemeConfig, _themeInfos: [{_id: 3, _iconPath: UI/poster, _previewPath: UI/role, "
          "_sceneName: Day}]}"},
         {"Config/TaskConfig.yaml",
          "{type: TaskConfig, _taskList: [{_rewards: [{_rewardType: Coin}, {_rewardType: Role, _roleId: 1}]},"
          "{_rewards: [{_rewardType: Role, _roleId: 9}]}]}"},
         {"Level/A/Map.txt", ""},
         {"Level/B/Map.txt", ""},
         {"Scene/Day.yaml", ""},
         {"UI/poster.txt", ""},
         {"UI/role.txt", ""}},
        1);
    const engine::ContentReport report = engine::CheckContent(content.Assets());
    EXPECT_THAT(report.faults, IsEmpty());
    EXPECT_THAT(game::config::FindBrokenReferences(report),
                ElementsAre("Config/GameConfig: _defaultThemeId: there is no row 5",
                            "Config/GameConfig: _endUIHighPriorityShowLevelIds: there is no row 3",
                            "Config/LevelConfig: 4: _mapDataPath: there is no asset Level/C/Map",
                            "Config/LevelConfig: 4: _changeTheme: there is no look 3 (they are 0 to 2)",
                            "Config/RoleConfig: 1: _modelPath: there is no asset Prefab/Gone",
                            "Config/TaskConfig: 1: _roleId: there is no row 9"));
}

}  // namespace

/*
 * Checks the content that ships and then the checkers themselves, on small packages built from a
 * map of paths to file texts. CheckContent reports what cannot be loaded, FindFaultyFiles the
 * language files that break the game's rules, and FindBrokenReferences takes the report of
 * CheckContent and follows the links in the config tables. The table tests first expect an empty
 * list of load faults, so that what follows comes from the links and not from an unreadable file.
 */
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
    // An empty or misplaced folder would have no faults either, so the count has to show that
    // something was looked at.
    EXPECT_GT(report.assetCount, 0);
}

TEST_F(ContentTest, ALanguageFileThatTheGameWouldRefuseIsAFault) {
    // Each case pairs a file's text with the faults expected of it. Windows line ends are
    // accepted, a repeated key is named in the fault, and an empty file is refused.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"a=1\r\nb=2\r\n", {}},
        {"a=1\nb=2\na=3\n", {"I18N/en: the key a is there twice"}},
        {"", {"I18N/en: text is null or empty"}},
    };
    for (const auto& [text, faults] : cases) {
        const support::PackedContent content(support::ContentFiles{{"I18N/en.txt", text}});
        // The general check finds nothing wrong with any of the three texts; the rules on keys and
        // emptiness belong to LanguageSupport.
        EXPECT_THAT(engine::CheckContent(content.Assets()).faults, IsEmpty());
        EXPECT_THAT(LanguageSupport::FindFaultyFiles(), ElementsAreArray(faults)) << text;
    }
}

/// The tables, with a track whose theme points, one by its mark and one by its name, make three stretches,
/// its song, a picture and two templates.
support::ContentFiles WithAssets(support::ContentFiles tables) {
    // A merge keeps the entries that are already there, so a table given under one of these paths
    // would win over the asset below. The theme points lie at 10 and 20 on a track that runs from
    // 0 to 30, which gives the stretches 0 to 10, 10 to 20 and 20 to 30. The empty Prefab and
    // Scene files still count as a template and a scene.
    tables.merge(support::ContentFiles{
        {"Level/A/Map.yaml",
         "{type: MapData, musicAsset: {type: MusicAsset, clip: $Level/A/Music}, forwardSpeed: 10, elements: ["
         "{id: 0, name: Start, jumpDistance: 10}, {id: 0, pos: [0, 0, 10], jumpDistance: 10, isTheme: true},"
         "{id: 0, name: Theme, pos: [0, 0, 20], jumpDistance: 10},"
         "{id: 1, name: FinishJump, pos: [0, 0, 30], jumpDistance: 5}]}"},
        {"Level/A/Music.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nzC|\n"},
        {"Prefab/Ball.yaml", ""},
        {"Scene/Day.yaml", ""},
        {"UI/poster.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)"}});
    return tables;
}

// Each table mixes links that hold with links that don't, and only the latter may be reported. The
// 1 passed to PackedContent is the number of levels that ship, so Level/B has to be downloaded;
// level 2 points to it and draws no fault.
TEST_F(ContentTest, TheTablesLeadOnlyToRowsAndAssetsThatAreThere) {
    // The first level ships and the other is downloaded; a third is named but is nowhere.
    const support::PackedContent content(
        WithAssets(
            {{"Config/GameConfig.yaml",
              "{type: GameConfig, _defaultRoleId: 1, _defaultThemeId: 5, _guideLevelId: 1, "
              "_endUIHighPriorityShowLevelIds: [2, 3]}"},
             {"Config/LevelConfig.yaml",
              "{type: LevelConfig, _levelList: ["
              "{_id: 1, _mapDataPath: Level/A/Map, _musicPosterIconPath: UI/poster, _changeTheme: [0, 1, 2]},"
              "{_id: 2, _mapDataPath: Level/B/Map, _musicPosterIconPath: UI/poster},"
              "{_id: 4, _mapDataPath: Level/C/Map, _musicPosterIconPath: UI/poster, _changeTheme: [1, 3]}]}"},
             {"Config/RoleConfig.yaml",
              "{type: RoleConfig, _roleInfos: [{_id: 1, _iconPath: UI/poster, _modelPath: Prefab/Gone}]}"},
             {"Config/ThemeConfig.yaml",
              "{type: ThemeConfig, _themeInfos: [{_id: 3, _iconPath: UI/poster, _previewPath: Prefab/Ball, "
              "_sceneName: Day}]}"},
             {"Config/TaskConfig.yaml",
              "{type: TaskConfig, _taskList: ["
              "{_rewards: [{_rewardType: Coin}, {_rewardType: Role, _roleId: 1}]},"
              "{_rewards: [{_rewardType: Role, _roleId: 9}]}]}"},
             {"Level/B/Map.txt", ""}}),
        1);
    const engine::ContentReport report = engine::CheckContent(content.Assets());
    EXPECT_THAT(report.faults, IsEmpty());
    // The one theme row is 3, so the default 5 is missing. Of the levels 2 and 3 only 3 is
    // reported, and of the looks 1 and 3 only 3, as looks run from 0 to 2. Level 4 has two looks,
    // but with its track missing there is no complaint about their number. Tasks have no id here
    // and are named by position from 0, so the 1 is the second task, whose role 9 does not exist;
    // the Coin reward names no role and passes.
    EXPECT_THAT(game::config::FindBrokenReferences(report),
                ElementsAre("Config/GameConfig: _defaultThemeId: there is no row 5",
                            "Config/GameConfig: _endUIHighPriorityShowLevelIds: there is no row 3",
                            "Config/LevelConfig: 4: _mapDataPath: there is no asset Level/C/Map",
                            "Config/LevelConfig: 4: _changeTheme: there is no look 3 (they are 0 to 2)",
                            "Config/RoleConfig: 1: _modelPath: there is no asset Prefab/Gone",
                            "Config/TaskConfig: 1: _roleId: there is no row 9"));
}

// Six links are wrong in kind while the rows they name exist, so no fault here says that something
// is missing. The scene name Day is right and stays out of the list, as do the empty task table
// and the level without a theme order.
TEST_F(ContentTest, AFieldLeadsToAnAssetOfTheKindThatTheGameLoads) {
    // Each field names a shipped asset of another kind; the game would load nothing from it.
    const support::PackedContent content(WithAssets(
        {{"Config/GameConfig.yaml",
          "{type: GameConfig, _defaultRoleId: 1, _defaultThemeId: 1, _guideLevelId: 1}"},
         {"Config/LevelConfig.yaml",
          "{type: LevelConfig, _levelList: [{_id: 1, _mapDataPath: Level/A/Music, _musicPosterIconPath: "
          "Prefab/Ball}]}"},
         {"Config/RoleConfig.yaml",
          "{type: RoleConfig, _roleInfos: [{_id: 1, _iconPath: Level/A/Map, _modelPath: UI/poster}]}"},
         {"Config/ThemeConfig.yaml",
          "{type: ThemeConfig, _themeInfos: [{_id: 1, _iconPath: Scene/Day, _previewPath: UI/poster, "
          "_sceneName: Day}]}"},
         {"Config/TaskConfig.yaml", "{type: TaskConfig}"}}));
    const engine::ContentReport report = engine::CheckContent(content.Assets());
    EXPECT_THAT(report.faults, IsEmpty());
    // ElementsAre also fixes the order of the faults, so a change in the order in which tables or
    // fields are visited breaks this test.
    EXPECT_THAT(game::config::FindBrokenReferences(report),
                ElementsAre("Config/LevelConfig: 1: _mapDataPath: Level/A/Music is not a level",
                            "Config/LevelConfig: 1: _musicPosterIconPath: Prefab/Ball is not a picture",
                            "Config/RoleConfig: 1: _iconPath: Level/A/Map is not a picture",
                            "Config/RoleConfig: 1: _modelPath: UI/poster is not a template",
                            "Config/ThemeConfig: 1: _iconPath: Scene/Day is not a picture",
                            "Config/ThemeConfig: 1: _previewPath: UI/poster is not a template"));
}

TEST_F(ContentTest, AThemeOrderHasALookForEachStretchOfTheTrackThatShips) {
    // The last level's track is downloaded, and cannot be counted.
    const std::string level = "_musicPosterIconPath: UI/poster, _changeTheme: ";
    // Levels 1 to 4 share the one track that ships and differ in their theme order alone.
    const support::PackedContent content(
        WithAssets(
            {{"Config/GameConfig.yaml",
              "{type: GameConfig, _defaultRoleId: 1, _defaultThemeId: 1, _guideLevelId: 1}"},
             {"Config/LevelConfig.yaml",
              "{type: LevelConfig, _levelList: [{_id: 1, _mapDataPath: Level/A/Map, " + level +
                  "[0, 1, 2]}," + "{_id: 2, _mapDataPath: Level/A/Map, " + level + "[0, 2]}," +
                  "{_id: 3, _mapDataPath: Level/A/Map, " + level + "[0, 1, 0, 2]}," +
                  "{_id: 4, _mapDataPath: Level/A/Map, _musicPosterIconPath: UI/poster}," +
                  "{_id: 5, _mapDataPath: Level/B/Map, " + level + "[0, 2]}]}"},
             {"Config/RoleConfig.yaml",
              "{type: RoleConfig, _roleInfos: [{_id: 1, _iconPath: UI/poster, _modelPath: Prefab/Ball}]}"},
             {"Config/ThemeConfig.yaml",
              "{type: ThemeConfig, _themeInfos: [{_id: 1, _iconPath: UI/poster, _previewPath: Prefab/Ball, "
              "_sceneName: Day}]}"},
             {"Config/TaskConfig.yaml", "{type: TaskConfig}"},
             {"Level/B/Map.txt", ""}}),
        1);
    const engine::ContentReport report = engine::CheckContent(content.Assets());
    EXPECT_THAT(report.faults, IsEmpty());
    // Level 1 has three looks for three stretches and passes. Level 2 has two. Level 3 uses just
    // three different looks but lists four, and it is the entries that are counted. Level 4 has no
    // theme order and is left alone, and level 5 is not reported although its two looks would be
    // too few for the shipped track.
    EXPECT_THAT(
        game::config::FindBrokenReferences(report),
        ElementsAre("Config/LevelConfig: 2: _changeTheme: 2 looks for the 3 stretches of Level/A/Map",
                    "Config/LevelConfig: 3: _changeTheme: 4 looks for the 3 stretches of Level/A/Map"));
}

}  // namespace

/*
 * Exercises the level, prop, task, player and setting models over small tables written in YAML.
 * The models work directly on the parts of one GameData, so a test can plant a saved value there
 * and later read what a model stored. They also act on one another: completing a level pays stars
 * into the props, and a gain of stars moves the tasks on and can unlock levels. A level or task
 * model is built inside its test, after the saved data has been arranged.
 */
#include "game/model/models.h"

#include "game/config/role_config.h"
#include "game/config/theme_config.h"
#include "game/core/vibration_manager.h"
#include "support/analytics.h"
#include "support/world_test.h"
#include "zelkan/audio/audio_mixer_manager.h"

namespace {

using namespace engine;
using namespace game::config;
using namespace game::data;
using namespace game::model;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class ModelsTest : public support::WorldTest {
protected:
    template <class T>
    T& Load(const std::string& yaml) {
        // The type's name serves both as the asset's name and as its type entry. The cast to a
        // reference throws if the asset turns out to be of another type.
        const std::string type = TypeName(typeid(T));
        return dynamic_cast<T&>(*assets->Add(type, "{type: " + type + ", " + yaml + "}"));
    }

    void Gain(PropType type, int count) { props.AddProp(type, count, PropModel::PropGetWay::Debug); }
    bool Spend(int coins) {
        return props.ConsumeProp(PropType::Coin, coins, PropModel::ItemUsePoint::UnlockRole,
                                 PropModel::ItemUseScene::Shop);
    }

    // The star thresholds are out of order on purpose of the tests below: the count is how many
    // are reached, so 0.59 gives 1 star, 0.6 gives 2 and 1 gives 3.
    const GameConfig& gameConfig =
        Load<GameConfig>("_starPercentage: [0.9, 0.3, 0.6], _defaultThemeId: 3, _defaultRoleId: 2");
    const LevelConfig& levelConfig = Load<LevelConfig>(R"(_levelList: [
        {_id: 1, _musicName: First, _unlockType: Free},
        {_id: 2, _unlockType: Coin},
        {_id: 5, _unlockType: StarOrAds, _needStar: 3},
        {_id: 4, _unlockType: StarOrCoin, _needStar: 3},
        {_id: 3, _unlockType: StarOrCoin, _needStar: 4}])");
    const TaskConfig& taskConfig = Load<TaskConfig>(R"(_taskList: [
        {_requireStarCount: 5, _rewards: [{_rewardType: Coin, _coinAmount: 30}]},
        {_requireStarCount: 10, _rewards: [{_rewardType: Role, _roleId: 9}, {_rewardType: Coin, _coinAmount: 5}]},
        {_requireStarCount: 20}])");

    // Declared before player and props, which are constructed from its parts.
    GameData data;
    PlayerModel player{data.player};
    PropModel props{data.prop};
};

TEST_F(ModelsTest, OnlyNewStarsArePaidAndTheyUnlockEveryLevelThatTheyReach) {
    MainLevelModel levels(data.mainLevel, levelConfig, gameConfig, props);
    std::vector<int> unlocked, bestWhilePaid;
    levels.OnLevelUnlocked.Add([&](int id) { unlocked.push_back(id); });
    props.OnPropChanged.Add(
        [&](PropType, int) { bestWhilePaid.push_back(levels.GetMaxStarCountByLevelId(1)); });

    EXPECT_EQ(levels.GetStarCount(0.59f), 1);
    // Two stars are paid for 0.6, one short of the three that levels 5 and 4 need.
    EXPECT_EQ(levels.CompleteLevel(1, 500, 0.6f), nullptr);
    EXPECT_EQ(props.GetPropCount(PropType::Star), 2);
    // The rate of 1 earns three stars, of which one is new. The total of 3 unlocks levels 5 and 4
    // in table order, and the first of them is returned.
    EXPECT_EQ(levels.CompleteLevel(1, 400, 1), levelConfig.Find(5));
    EXPECT_EQ(levels.CompleteLevel(1, 100, 0.3f), nullptr);

    EXPECT_THAT(unlocked, ElementsAre(5, 4));
    // The listener still sees the old best during each payment, 0 and then 2, so the stars are
    // paid before the new best is stored. The third run pays nothing and adds no entry.
    EXPECT_THAT(bestWhilePaid, ElementsAre(0, 2));
    EXPECT_EQ(props.GetPropCount(PropType::Star), 3);
    EXPECT_EQ(levels.GetMaxStarCountByLevelId(1), 3);
    EXPECT_EQ(levels.GetMaxScoreByLevelId(1), 500);
    // Three runs of the same level count as three completions but as one win.
    EXPECT_EQ(levels.CompletedLevelCount(), 3);
    EXPECT_EQ(levels.WinLevelCount(), 1);
}

TEST_F(ModelsTest, ALockedLevelCanBeNeitherStartedNorCompleted) {
    MainLevelModel levels(data.mainLevel, levelConfig, gameConfig, props);
    EXPECT_EQ(levels.StartLevel(2), nullptr);
    // Full marks on a locked level leave neither a completion nor stars behind.
    levels.CompleteLevel(2, 100, 1);
    EXPECT_EQ(levels.CompletedLevelCount(), 0);
    EXPECT_EQ(props.GetPropCount(PropType::Star), 0);

    EXPECT_TRUE(levels.UnlockLevel(2));
    EXPECT_FALSE(levels.UnlockLevel(2));
    EXPECT_EQ(levels.StartLevel(2), levelConfig.Find(2));
    EXPECT_EQ(levels.GetLevelInfoByLevelId(2).playCount, 1);
    // An id outside the table throws, unlike a second unlock, which just answers false.
    EXPECT_THROW(levels.UnlockLevel(99), std::out_of_range);
}

TEST_F(ModelsTest, ASaveFromAnotherLevelTableStillWorks) {
    // Levels 77 and 78 are not in the table, and level 1 is saved as locked although its unlock
    // type is Free.
    data.mainLevel.levelInfos[77] = {.isUnlock = false};
    data.mainLevel.levelInfos[78] = {.isUnlock = true};
    data.mainLevel.levelInfos[1] = {.isUnlock = false};
    data.mainLevel.lastPlayLevelId = 77;
    MainLevelModel levels(data.mainLevel, levelConfig, gameConfig, props);

    // The saved flag wins over the Free unlock type.
    EXPECT_FALSE(levels.IsUnlcok(1));
    EXPECT_EQ(levels.GetLevelConfigDataAdsLock(), levelConfig.Find(5));
    // Level 78 is unlocked in the save, so it passes the lock check and fails at the lookup of its
    // config.
    EXPECT_THAT([&] { levels.StartLevel(78); },
                testing::ThrowsMessage<std::out_of_range>("未找到Id为78的关卡配置"));
    // Until the guide is completed the name is New, whatever the last level was. After that, 77
    // has no config to take a name from and gives None.
    EXPECT_EQ(levels.GetLastPlayLevelName(), "New");
    levels.CompleteGuideLevel();
    EXPECT_EQ(levels.GetLastPlayLevelName(), "None");
    levels.SetLastPlayLevelId(1);
    EXPECT_EQ(levels.GetLastPlayLevelName(), "First");
}

TEST_F(ModelsTest, GainsReportTheBalanceAfterAndSpendsTheBalanceBefore) {
    data.prop.props[PropType::Coin] = 10;
    std::vector<int> amounts;
    props.OnPropChanged.Add([&](PropType, int amount) { amounts.push_back(amount); });

    // Negative amounts change nothing and notify nobody, though the spend still answers true.
    // Spending 11 of the 10 coins is refused.
    Gain(PropType::Coin, -3);
    EXPECT_TRUE(Spend(-3));
    EXPECT_FALSE(Spend(11));
    Gain(PropType::Coin, 5);
    EXPECT_TRUE(Spend(4));

    EXPECT_EQ(props.GetPropCount(PropType::Coin), 11);
    // Listeners get the size of the change, 5 and 4, for gains and spends alike. The records below
    // carry the balance instead: 10 + 5 = 15 after the gain, and the same 15 before the spend.
    EXPECT_THAT(amounts, ElementsAre(5, 4));
    EXPECT_THAT(support::AnalyticsRecords(),
                ElementsAre(R"(Coins_Get {"CoinAll":15,"CoinNum":5,"CType":"Debug"})",
                            R"(Coins_Use {"CoinAll":15,"CoinNum":4,"Scene":4,"CType":"UnlockRole"})"));
}

TEST_F(ModelsTest, CountsStopAtTheTopInPlaceOfTurningNegative) {
    // Not called below, but it must exist for the star gains to be counted in data.task.
    const TaskModel tasks(data.task, taskConfig, props, player);
    Gain(PropType::Star, 2);
    Gain(PropType::Star, INT32_MAX);
    EXPECT_EQ(props.GetPropCount(PropType::Star), INT32_MAX);
    // The tasks ask for 5 + 10 + 20 = 35 stars in all, and the count stops there.
    EXPECT_EQ(data.task.gainStarCount, 35);
}

TEST_F(ModelsTest, StarsCountTowardsLaterTasks) {
    // An index below zero is treated as the first task, whose 5 stars are not reached with 4.
    data.task.currentTaskIndex = -4;
    TaskModel tasks(data.task, taskConfig, props, player);
    Gain(PropType::Coin, 100);
    Gain(PropType::Star, 4);
    EXPECT_FALSE(tasks.TryClaimRewards());

    // Requirements add up from task to task: 5, 15 and 35. With 4 + 12 = 16 stars the first two
    // can be claimed, and the third stands at 16 of 35.
    Gain(PropType::Star, 12);
    EXPECT_EQ(tasks.TryClaimRewards().value().size(), 1);
    EXPECT_EQ(tasks.TryClaimRewards().value().size(), 2);
    EXPECT_FALSE(tasks.IsCompleted());
    EXPECT_EQ(tasks.TryGetCurrentTask().value().progress, 16);
    EXPECT_EQ(tasks.TryGetCurrentTask().value().requirement, 35);
    // The 100 coins from above plus the rewards of 30 and 5.
    EXPECT_EQ(props.GetPropCount(PropType::Coin), 135);
    EXPECT_TRUE(player.IsRoleUnlock(9));
    EXPECT_FALSE(player.IsInitCurrentRoleId());

    // 16 + 19 meets the 35 exactly. The last task has no rewards, yet its claim succeeds and moves
    // past the end of the list.
    Gain(PropType::Star, 19);
    EXPECT_TRUE(tasks.TryClaimRewards());
    EXPECT_TRUE(tasks.IsOutOfTask());
    EXPECT_FALSE(tasks.TryClaimRewards());
}

TEST_F(ModelsTest, ADayEndsAtMidnightUtc) {
    const auto midnight = std::chrono::floor<std::chrono::days>(Application::UtcNow()) + 24h;
    const auto logInAt = [&](Application::UtcTime time) {
        Application::SetUtcNow(time);
        const PlayerModel::Login login = player.UpdateLastLoginTimestamp();
        return std::tuple(login.activeDays, login.loginTimesToday, login.isNewDay, player.IsNewPlayerToday());
    };
    // Three logins around one UTC midnight: the second falls on the same day and raises the daily
    // count, and the one at midnight itself already opens day 2.
    EXPECT_EQ(logInAt(midnight - 11h), std::tuple(1, 1, true, true));
    EXPECT_EQ(logInAt(midnight - 1s), std::tuple(1, 2, false, true));
    EXPECT_EQ(logInAt(midnight), std::tuple(2, 1, true, false));
}

TEST_F(ModelsTest, PlayTimeGoesOnWhenAFrameIsTooShortForItsFloat) {
    data.player.playTime = 1'000'000;
    // Adds 600 / 60 = 10 seconds. Floats near 1,000,000 lie 0.0625 apart, so adding a frame of
    // about 0.0167 to a float total would round back to the same number each time.
    for (int frame = 0; frame < 600; ++frame) player.AddPlayTime(1.0f / 60);
    EXPECT_NEAR(player.PlayTime(), 1'000'010, 0.1);
}

TEST_F(ModelsTest, TheSelectedThemeAndRoleAreAlwaysUnlockedAndInTheTables) {
    const auto& themes = Load<ThemeConfig>("_themeInfos: [{_id: 1}, {_id: 3, _unlockType: Coin}]");
    const auto& roles =
        Load<RoleConfig>("_roleInfos: [{_id: 1, _canUse: true}, {_id: 2, _canUse: true}, {_id: 3}]");
    // Theme 66 is missing from the table, and the default theme 3 has Coin as its unlock type, so
    // the selection ends at theme 1.
    data.player.unlockThemes = {66};
    data.player.currentThemeId = 66;

    player.SetUpThemesAndRoles(gameConfig, themes, roles);
    EXPECT_EQ(player.GetCurrentThemeId(), 1);
    EXPECT_EQ(player.GetCurrentRoleId(), 2);

    player.ChangeRole(1);
    // Role 3 lacks _canUse, so role 1 remains the selection and 3 stays out of the unlocked list.
    player.ChangeRole(3);
    player.SetUpThemesAndRoles(gameConfig, themes, roles);
    EXPECT_EQ(player.GetCurrentRoleId(), 1);
    EXPECT_THAT(data.player.unlockRoles, ElementsAre(1, 2));
    // An id that occurs twice in a table is refused at load.
    EXPECT_THROW(Load<ThemeConfig>("_themeInfos: [{_id: 1}, {_id: 1}]"), DataError);
}

TEST_F(ModelsTest, TheSwitchesDriveTheMixerAndTheHaptics) {
    zelkan::audio::AudioMixerManager mixer(
        Load<AudioMixer>(
            "groups: {A: {exposed: MasterVolume}, B: {exposed: MusicVolume}, C: {exposed: SFXVolume}}")
            .shared_from_this());
    std::vector<Rumble> rumbles;
    Haptics::OnRumble().Add([&](Rumble rumble) { rumbles.push_back(rumble); });
    // The volume is stored apart from the switch: while the master is off the mixer gets 0, and
    // switching it on brings back the 0.5.
    data.setting = {.isMasterOn = false, .masterVolume = 0.5f, .isVibrateOn = false};

    // Construction alone applies the stored settings to the mixer and the haptics, before any
    // setter is called.
    SettingModel settings(data.setting, mixer);
    game::VibrationManager::Instance().Selection();
    EXPECT_NEAR(mixer.GetMixerParamAsVolume("MasterVolume"), 0, 0.001);
    EXPECT_THAT(rumbles, IsEmpty());

    settings.SetMasterOn(true);
    settings.SetVibrationOn(true);
    game::VibrationManager::Instance().Selection();
    EXPECT_NEAR(mixer.GetMixerParamAsVolume("MasterVolume"), 0.5, 0.001);
    // One rumble in all, from the second Selection; the first came while vibration was off.
    EXPECT_THAT(rumbles, ElementsAre(Haptics::RumbleOf(HapticType::LightImpact)));
}

}  // namespace

#pragma once

#include "engine/core/event.h"
#include "game/config/game_config.h"
#include "game/config/level_config.h"
#include "game/data/game_data.h"
#include "game/model/model.h"

namespace game::model {

class PropModel;

/// Progress through the songs: what is unlocked, the best of each, and the stars that they pay.
class MainLevelModel : public Model {
public:
    // Each with the level's id.

    engine::Event<int> OnLevelStart;
    engine::Event<int> OnLevelComplete;
    engine::Event<int> OnLevelUnlocked;

    /// Adds the levels that the save does not know yet, the free ones unlocked.
    MainLevelModel(data::MainLevelData& data, const config::LevelConfig& levelConfig,
                   const config::GameConfig& gameConfig, PropModel& propModel);

    bool IsUnlcok(int levelId) const { return GetLevelInfoByLevelId(levelId).isUnlock; }
    /// Whether the guide has yet to be completed.
    bool IsGuideLevel() const { return !_mainLevelData.isCompleteLevel; }
    /// Runs, however they ended.
    int CompletedLevelCount() const { return _mainLevelData.completedLevelCount; }
    int WinLevelCount() const { return _mainLevelData.winLevelCount; }

    /// Locked and all zero for an unknown level.
    data::LevelInfo GetLevelInfoByLevelId(int levelId) const {
        return _mainLevelData.levelInfos.ValueOr(levelId);
    }
    int GetMaxStarCountByLevelId(int levelId) const { return GetLevelInfoByLevelId(levelId).maxStarCount; }
    int GetMaxScoreByLevelId(int levelId) const { return GetLevelInfoByLevelId(levelId).maxScore; }

    /// Raises std::out_of_range when the table has no such level.
    const config::LevelConfigData& GetLevelConfigDataById(int id) const;
    /// The first locked level that an ad would unlock; null when there is none.
    const config::LevelConfigData* GetLevelConfigDataAdsLock() const;
    /// "New" before the guide is completed, and "None" when there is no such level.
    std::string GetLastPlayLevelName() const;
    /// The stars that a progress from 0 to 1 earns.
    int GetStarCount(float progress) const;

    void SetLastPlayLevelId(int levelId) { _mainLevelData.lastPlayLevelId = levelId; }
    void CompleteGuideLevel() { _mainLevelData.isCompleteLevel = true; }

    /// False when it was unlocked already. Raises std::out_of_range for an unknown level.
    bool UnlockLevel(int levelId);
    /// Unlocks every level whose stars the player has, and gives the first of them or null.
    const config::LevelConfigData* CheckUnlockNewLevel();
    /// Unlocks a locked level and counts a play, with no event. False when it was unlocked already.
    bool UnlockLevelAndStartLevel(int levelId);

    /// Counts a play and gives the level's row; null for a locked level.
    const config::LevelConfigData* StartLevel(int levelId);
    /// Records a run, however it ended, and pays the stars that are new. Gives the first level that those
    /// unlock, or null. Does nothing for a locked level.
    const config::LevelConfigData* CompleteLevel(int levelId, int score, float progress);

private:
    void InitLevelData();
    data::LevelInfo& InfoOf(int levelId);

    data::MainLevelData& _mainLevelData;
    const config::LevelConfig& _levelConfig;
    const config::GameConfig& _gameConfig;
    PropModel& _propModel;
};

}  // namespace game::model

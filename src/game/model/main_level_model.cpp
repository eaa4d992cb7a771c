/*
 * Keeps the record of the levels in step with the level table and moves a level from locked to
 * played to completed. Completing a level turns progress into stars, pays those beyond the level's
 * best into the prop model, and then unlocks the levels that the new total reaches. Listeners run
 * inside these calls, so the order of writes and events decides what they see.
 */
#include "game/model/main_level_model.h"

#include <fmt/format.h>

#include "game/data/saturate.h"
#include "game/model/prop_model.h"

namespace game::model {

using config::LevelConfigData;
using config::LevelUnlockType;
using data::Increment;

namespace {

bool StarsUnlock(const LevelConfigData& level) {
    return level.UnlockType() == LevelUnlockType::StarOrCoin ||
           level.UnlockType() == LevelUnlockType::StarOrAds;
}

bool AdsUnlock(const LevelConfigData& level) {
    return level.UnlockType() == LevelUnlockType::Ads || level.UnlockType() == LevelUnlockType::StarOrAds;
}

}  // namespace

MainLevelModel::MainLevelModel(data::MainLevelData& data, const config::LevelConfig& levelConfig,
                               const config::GameConfig& gameConfig, PropModel& propModel)
    : _mainLevelData(data), _levelConfig(levelConfig), _gameConfig(gameConfig), _propModel(propModel) {
    InitLevelData();
}

void MainLevelModel::InitLevelData() {
    for (const LevelConfigData& level : _levelConfig.LevelList()) {
        // Only missing levels are added; a level that the save knows keeps its lock and its
        // results.
        if (!_mainLevelData.levelInfos.Find(level.Id()))
            _mainLevelData.levelInfos[level.Id()] = {.isUnlock = level.UnlockType() == LevelUnlockType::Free};
    }
}

data::LevelInfo& MainLevelModel::InfoOf(int levelId) {
    data::LevelInfo* info = _mainLevelData.levelInfos.Find(levelId);
    // InitLevelData gives each level of the table a record, so this is met only by an id that
    // neither the table nor the save holds.
    if (!info) throw std::out_of_range(fmt::format("level {} is not in the save", levelId));
    return *info;
}

const LevelConfigData& MainLevelModel::GetLevelConfigDataById(int id) const {
    const LevelConfigData* level = _levelConfig.Find(id);
    if (!level) throw std::out_of_range(fmt::format("未找到Id为{0}的关卡配置", id));
    return *level;
}

const LevelConfigData* MainLevelModel::GetLevelConfigDataAdsLock() const {
    // Goes by the order of the save's records, not of the table. A record whose level has left the
    // table is skipped.
    for (const auto& [id, info] : _mainLevelData.levelInfos) {
        const LevelConfigData* level = _levelConfig.Find(id);
        if (level && !info.isUnlock && AdsUnlock(*level)) return level;
    }
    return nullptr;
}

std::string MainLevelModel::GetLastPlayLevelName() const {
    if (IsGuideLevel()) return "New";
    const int id = _mainLevelData.lastPlayLevelId;
    const LevelConfigData* level = id < 0 ? nullptr : _levelConfig.Find(id);
    return level ? level->MusicName() : "None";
}

int MainLevelModel::GetStarCount(float progress) const {
    // A threshold that is met exactly counts. With thresholds of 0.3, 0.6 and 0.9, a progress of
    // 0.6 earns 2 stars.
    const auto isReached = [progress](float threshold) { return threshold <= progress; };
    return static_cast<int>(std::ranges::count_if(_gameConfig.StarPercentage(), isReached));
}

bool MainLevelModel::UnlockLevel(int levelId) {
    // The flag is set before the event, so listeners find the level unlocked, and a repeated call
    // raises no second event.
    if (std::exchange(InfoOf(levelId).isUnlock, true)) return false;
    OnLevelUnlocked(levelId);
    return true;
}

const LevelConfigData* MainLevelModel::CheckUnlockNewLevel() {
    const int stars = _propModel.GetPropCount(data::PropType::Star);
    const LevelConfigData* first = nullptr;
    for (const LevelConfigData& level : _levelConfig.LevelList()) {
        // Stars are compared and not spent, so one total can open several levels: 10 stars open
        // those that need 5 and 10 together.
        if (!StarsUnlock(level) || level.NeedStar() > stars) continue;
        if (UnlockLevel(level.Id()) && !first) first = &level;
    }
    return first;
}

bool MainLevelModel::UnlockLevelAndStartLevel(int levelId) {
    data::LevelInfo& info = InfoOf(levelId);
    if (std::exchange(info.isUnlock, true)) return false;
    Increment(info.playCount);
    return true;
}

const LevelConfigData* MainLevelModel::StartLevel(int levelId) {
    if (!IsUnlcok(levelId)) return nullptr;
    // Fetched before the play is counted, so a level without a row throws and leaves the save
    // unchanged.
    const LevelConfigData& level = GetLevelConfigDataById(levelId);
    Increment(InfoOf(levelId).playCount);
    OnLevelStart(levelId);
    return &level;
}

const LevelConfigData* MainLevelModel::CompleteLevel(int levelId, int score, float progress) {
    if (!IsUnlcok(levelId)) return nullptr;
    const LevelConfigData* unlocked = nullptr;
    const int stars = GetStarCount(progress);
    // A negative saved best counts as 0, so a run never pays more stars than it earned. With a
    // best of 1, a run of 3 stars pays 2; a later run of 2 pays none.
    const int best = std::max(InfoOf(levelId).maxStarCount, 0);
    // The listeners of the payout and of the unlocks still see the level's best before this run.
    if (stars > best) {
        _propModel.AddProp(data::PropType::Star, stars - best, PropModel::PropGetWay::Vectroy);
        unlocked = CheckUnlockNewLevel();
    }
    data::LevelInfo& info = InfoOf(levelId);
    // The best only rises, which keeps the same stars from being paid again.
    info.maxStarCount = std::max(stars, info.maxStarCount);
    info.maxScore = std::max(info.maxScore, score);
    Increment(info.completeCount);

    Increment(_mainLevelData.completedLevelCount);
    if (progress >= 1) Increment(_mainLevelData.winLevelCount);
    OnLevelComplete(levelId);
    return unlocked;
}

}  // namespace game::model

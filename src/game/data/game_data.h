#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/application.h"
#include "game/data/ordered_table.h"
#include "game/data/prop_type.h"

/// The records of the save, with the values that a new player starts from. Only the models change them. Their
/// names are the names in the file; see save_fields.h.
namespace game::data {

struct VersionData {
    std::string createVersion{engine::Application::Version()};  ///< The version that made the save.
    std::string dataVersion{engine::Application::Version()};    ///< The version that last started with it.
};

struct SettingData {
    bool isMasterOn = true;
    bool isMusicOn = true;
    bool isSFXOn = true;
    float masterVolume = 1;
    float musicVolume = 1;
    float sfxVolume = 1;
    bool isVibrateOn = true;
};

/// Timestamps are whole seconds since 1970, and days go by UTC.
struct PlayerData {
    bool isNew = true;  ///< The first launch has yet to be set up.
    std::optional<std::string> mediaSource;
    std::optional<std::string> campaign;
    int64_t createTimestamp = engine::Application::UnixTime();
    int64_t lastLoginTimestamp = 0;
    float playTime = 0;  ///< Seconds.
    int activeDays = 0;
    int loginTimesToday = 0;
    bool isRated = false;
    std::vector<int> favoriteMusics;  ///< Level ids, each once.
    int currentThemeId = 0;           ///< 0 for none.
    std::vector<int> unlockThemes;    ///< In the order of unlocking.
    int currentRoleId = 0;            ///< 0 for none.
    std::vector<int> unlockRoles;     ///< In the order of unlocking.
};

struct PropData {
    OrderedTable<PropType, int> props;  ///< A missing entry counts as 0.
};

/// What the player has done in one level.
struct LevelInfo {
    bool isUnlock = false;
    int maxStarCount = 0;
    int maxScore = 0;
    int playCount = 0;
    int resetCount = 0;
    int quitCount = 0;
    int faildCount = 0;
    int completeCount = 0;
};

struct MainLevelData {
    bool isCompleteLevel = false;  ///< The guide level has been completed.
    int completedLevelCount = 0;   ///< Runs, however they ended.
    int winLevelCount = 0;
    OrderedTable<int, LevelInfo> levelInfos;  ///< By level id.
    int lastPlayLevelId = -1;                 ///< -1 for none.
};

/// Revenue is in US dollars.
struct ADData {
    int interstitialCount = 0;
    int rewardedCount = 0;
    int nativeCount = 0;
    int splashCount = 0;
    double revenueInterstitial = 0;
    double revenueRewarded = 0;
    double revenueBanner = 0;
    double revenueNative = 0;
    double revenueSplash = 0;
    OrderedTable<std::string, double> revenueAnalytics;  ///< What each milestone has gathered.
    int adRewardedRemainTodayGetCoin = 0;
    bool isRemoveAd = false;
};

struct TaskData {
    int currentTaskIndex = 0;
    int gainStarCount = 0;  ///< Stars counted towards the tasks.
};

struct GameData {
    VersionData version;
    SettingData setting;
    PlayerData player;
    PropData prop;
    MainLevelData mainLevel;
    ADData ad;
    TaskData task;
};

}  // namespace game::data

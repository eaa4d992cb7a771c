/*
 * Lists the fields of each save record once, so that writing and reading share the same names.
 * Each overload calls the given visitor with a name and a reference to the member, and the writer
 * and the reader in save_format.cpp pass different visitors. The order of the calls is the order
 * in the written file, while reading matches by name and accepts any order. A member of a record
 * that has no line here is neither saved nor loaded, and starts from its default on every launch.
 */
#pragma once

#include <concepts>
#include <type_traits>

#include "game/data/game_data.h"

/// The fields of each record, by their names and in their order in the save file. Players' files depend on
/// the names, so a field may be added but never renamed.
namespace game::data {

/// The record, to be read or written.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The constraint picks the overload by record type, const or not. A const record hands const
// references to the visitor, which suits writing; reading needs a record that can be changed.
void ForEachField(Is<VersionData> auto& version, auto field) {
    field("createVersion", version.createVersion);
    field("dataVersion", version.dataVersion);
}

void ForEachField(Is<SettingData> auto& setting, auto field) {
    field("isMasterOn", setting.isMasterOn);
    field("isMusicOn", setting.isMusicOn);
    field("isSFXOn", setting.isSFXOn);
    field("masterVolume", setting.masterVolume);
    field("musicVolume", setting.musicVolume);
    field("sfxVolume", setting.sfxVolume);
    field("isVibrateOn", setting.isVibrateOn);
}

// The two optional texts are written even when empty, as null, and a null leaves them empty on
// reading.
void ForEachField(Is<PlayerData> auto& player, auto field) {
    field("isNew", player.isNew);
    field("mediaSource", player.mediaSource);
    field("campaign", player.campaign);
    field("createTimestamp", player.createTimestamp);
    field("lastLoginTimestamp", player.lastLoginTimestamp);
    field("playTime", player.playTime);
    field("activeDays", player.activeDays);
    field("loginTimesToday", player.loginTimesToday);
    field("isRated", player.isRated);
    field("favoriteMusics", player.favoriteMusics);
    field("currentThemeId", player.currentThemeId);
    field("unlockThemes", player.unlockThemes);
    field("currentRoleId", player.currentRoleId);
    field("unlockRoles", player.unlockRoles);
}

// The table becomes a nested object keyed by the names of the currencies, such as
// {"props":{"Coin":5}}. Renaming a value of PropType therefore orphans its saved entry, just as
// renaming a field would.
void ForEachField(Is<PropData> auto& prop, auto field) {
    field("props", prop.props);
}

// Not a part of GameData directly: it is visited once for each entry of `levelInfos`.
void ForEachField(Is<LevelInfo> auto& level, auto field) {
    field("isUnlock", level.isUnlock);
    field("maxStarCount", level.maxStarCount);
    field("maxScore", level.maxScore);
    field("playCount", level.playCount);
    field("resetCount", level.resetCount);
    field("quitCount", level.quitCount);
    field("faildCount", level.faildCount);
    field("completeCount", level.completeCount);
}

// The keys of `levelInfos` are level ids in decimal text, since JSON has only text for keys.
void ForEachField(Is<MainLevelData> auto& mainLevel, auto field) {
    field("isCompleteLevel", mainLevel.isCompleteLevel);
    field("completedLevelCount", mainLevel.completedLevelCount);
    field("winLevelCount", mainLevel.winLevelCount);
    field("levelInfos", mainLevel.levelInfos);
    field("lastPlayLevelId", mainLevel.lastPlayLevelId);
}

void ForEachField(Is<ADData> auto& ad, auto field) {
    field("interstitialCount", ad.interstitialCount);
    field("rewardedCount", ad.rewardedCount);
    field("nativeCount", ad.nativeCount);
    field("splashCount", ad.splashCount);
    field("revenueInterstitial", ad.revenueInterstitial);
    field("revenueRewarded", ad.revenueRewarded);
    field("revenueBanner", ad.revenueBanner);
    field("revenueNative", ad.revenueNative);
    field("revenueSplash", ad.revenueSplash);
    field("revenueAnalytics", ad.revenueAnalytics);
    field("adRewardedRemainTodayGetCoin", ad.adRewardedRemainTodayGetCoin);
    field("isRemoveAd", ad.isRemoveAd);
}

void ForEachField(Is<TaskData> auto& task, auto field) {
    field("currentTaskIndex", task.currentTaskIndex);
    field("gainStarCount", task.gainStarCount);
}

// Each member is itself a record, so the visitor comes back to the overloads above for its fields.
void ForEachField(Is<GameData> auto& game, auto field) {
    field("version", game.version);
    field("setting", game.setting);
    field("player", game.player);
    field("prop", game.prop);
    field("mainLevel", game.mainLevel);
    field("ad", game.ad);
    field("task", game.task);
}

}  // namespace game::data

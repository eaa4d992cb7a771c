/*
 * Keeps the player's record: logins by day, play time, install source, favourites, and the themes
 * and roles unlocked and selected. Themes and roles share the same helpers, which work on a list
 * of unlocked ids and a current id where 0 means that none is selected. The setup at start must
 * follow the loading of the config tables, since it checks the selection against them.
 */
#include "game/model/player_model.h"

#include "game/config/game_config.h"
#include "game/config/role_config.h"
#include "game/config/theme_config.h"
#include "game/data/saturate.h"
#include "zelkan/util/date_time_util.h"
#include "zelkan/util/parse.h"

namespace game::model {

using config::RoleConfig;
using config::ThemeConfig;
using zelkan::util::DateTimeUtil;

namespace {

bool IsSameDay(int64_t first, int64_t second) {
    const auto day = [](int64_t timestamp) {
        // Whole UTC days are compared, not the time between: 23:59 and 00:01 are two days, though
        // two minutes apart.
        return std::chrono::floor<std::chrono::days>(DateTimeUtil::TimeStampToDateTimeUtc(timestamp));
    };
    return day(first) == day(second);
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

void AddOnce(std::vector<int>& ids, int id) {
    // Keeps ids unique and in the order they were added, so the size of an unlock list is a true
    // count.
    if (!Contains(ids, id)) ids.push_back(id);
}

void Select(int& current, const std::vector<int>& unlocked, int id) {
    if (Contains(unlocked, id)) current = id;
    // With 3 and 5 unlocked, asking for 9 leaves a current 5 alone, but turns a current 0 into 3.
    if (current == 0 && !unlocked.empty()) current = unlocked.front();
}

/// Ids that the table has lost stay unlocked, in case a later version brings them back.
template <class Table>
void SelectDefaultIfNeeded(int& current, std::vector<int> unlocked, const Table& table, int defaultId) {
    if (table.Find(current)) return;
    current = 0;
    // Works on a copy, so the saved list keeps its lost ids. With 7, 2 and 4 unlocked and 7 lost,
    // a default of 4 is selected; a default that is not unlocked gives 2.
    std::erase_if(unlocked, [&](int id) { return !table.Find(id); });
    Select(current, unlocked, defaultId);
}

}  // namespace

bool PlayerModel::IsNewPlayerToday() const {
    return IsSameDay(_data.createTimestamp, DateTimeUtil::UtcNowTimeStamp());
}

PlayerModel::Login PlayerModel::UpdateLastLoginTimestamp() {
    const int64_t now = DateTimeUtil::UtcNowTimeStamp();
    const bool isNewDay = !IsSameDay(now, _data.lastLoginTimestamp);
    if (isNewDay) {
        _data.loginTimesToday = 0;
        // Listeners run before this login is counted and stamped, so they see 0 logins today and
        // the earlier timestamp.
        onActiveDayChanged(data::Increment(_data.activeDays));
    }
    _data.lastLoginTimestamp = now;
    return {_data.activeDays, data::Increment(_data.loginTimesToday), isNewDay};
}

void PlayerModel::AddPlayTime(float seconds) {
    // A large float cannot take in a short frame: from 524,288 seconds on its steps are 1/16
    // second, and adding 1/60 would change nothing. The sum is made in double and the rounding
    // error carried to the next call; it is negative when the float was rounded up.
    const double total = _playTimeCarry + _data.playTime + seconds;
    _data.playTime = static_cast<float>(total);
    _playTimeCarry = total - _data.playTime;
}

void PlayerModel::SetMediaSource(std::string_view source) {
    if (!source.empty()) _data.mediaSource = source;
}

void PlayerModel::SetCampaign(std::string_view campaign) {
    if (!campaign.empty() && !zelkan::util::EqualsIgnoreCase(campaign, _data.campaign.value_or("")))
        _data.campaign = campaign;
}

bool PlayerModel::IsFavoriteMusic(int id) const {
    return Contains(_data.favoriteMusics, id);
}

void PlayerModel::AddToFavoriteMusic(int id) {
    AddOnce(_data.favoriteMusics, id);
}

void PlayerModel::RemoveFromFavoriteMusic(int id) {
    std::erase(_data.favoriteMusics, id);
}

bool PlayerModel::IsThemeUnlock(int id) const {
    return Contains(_data.unlockThemes, id);
}

void PlayerModel::UnlockTheme(int id) {
    AddOnce(_data.unlockThemes, id);
}

void PlayerModel::ChangeTheme(int id) {
    Select(_data.currentThemeId, _data.unlockThemes, id);
}

bool PlayerModel::IsRoleUnlock(int id) const {
    return Contains(_data.unlockRoles, id);
}

void PlayerModel::UnlockRole(int id) {
    AddOnce(_data.unlockRoles, id);
}

void PlayerModel::ChangeRole(int id) {
    Select(_data.currentRoleId, _data.unlockRoles, id);
}

void PlayerModel::SetUpThemesAndRoles(const config::GameConfig& game, const ThemeConfig& themes,
                                      const RoleConfig& roles) {
    for (const ThemeConfig::Row& theme : themes.ThemeInfos()) {
        if (theme.GetUnlockType() == ThemeConfig::UnlockType::Free) UnlockTheme(theme.Id());
    }
    // Comes after the unlocking, since a default is selected only if it is unlocked.
    SelectDefaultIfNeeded(_data.currentThemeId, _data.unlockThemes, themes, game.DefaultThemeId());

    for (const RoleConfig::Row& role : roles.RoleInfos()) {
        if (role.CanUse() && role.GetUnlockType() == RoleConfig::UnlockType::Free) UnlockRole(role.Id());
    }
    SelectDefaultIfNeeded(_data.currentRoleId, _data.unlockRoles, roles, game.DefaultRoleId());
}

}  // namespace game::model

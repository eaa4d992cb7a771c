#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "game/data/game_data.h"
#include "game/model/model.h"

namespace game::config {
class GameConfig;
class RoleConfig;
class ThemeConfig;
}  // namespace game::config

namespace game::model {

/// The player's history, favourites, themes and roles. Days go by UTC.
class PlayerModel : public Model {
public:
    struct Login {
        int activeDays;
        int loginTimesToday;
        bool isNewDay;
    };

    /// With the new count of active days.
    engine::Event<int> onActiveDayChanged;

    explicit PlayerModel(data::PlayerData& data) : _data(data) {}

    /// The first launch has yet to be set up.
    bool IsNewPlayer() const { return _data.isNew; }
    void MarkPlayerNotNew() { _data.isNew = false; }
    /// Whether the save was made today.
    bool IsNewPlayerToday() const;
    int64_t CreateTimestamp() const { return _data.createTimestamp; }

    /// Counts this start of the game.
    Login UpdateLastLoginTimestamp();
    int ActiveDay() const { return _data.activeDays; }
    void SetActiveDay(int day) { _data.activeDays = day; }

    /// In seconds.
    float PlayTime() const { return _data.playTime; }
    void AddPlayTime(float seconds);

    // Where the install came from. An empty text changes nothing.

    void SetMediaSource(std::string_view source);
    /// A campaign that differs only in case counts as the same.
    void SetCampaign(std::string_view campaign);
    const std::optional<std::string>& Campaign() const { return _data.campaign; }

    bool IsRated() const { return _data.isRated; }
    void MarkRated() { _data.isRated = true; }

    bool IsFavoriteMusic(int id) const;
    void AddToFavoriteMusic(int id);
    void RemoveFromFavoriteMusic(int id);

    /// Whether a theme is selected.
    bool IsInitCurrentThemeId() const { return _data.currentThemeId != 0; }
    int GetCurrentThemeId() const { return _data.currentThemeId; }
    int GetUnlockThemeCount() const { return static_cast<int>(_data.unlockThemes.size()); }
    bool IsThemeUnlock(int id) const;
    void UnlockTheme(int id);
    /// Selects the theme if it is unlocked. Should that leave none selected, takes the first unlocked one.
    void ChangeTheme(int id);

    // The same for roles.

    bool IsInitCurrentRoleId() const { return _data.currentRoleId != 0; }
    int GetCurrentRoleId() const { return _data.currentRoleId; }
    int GetUnlockRoleCount() const { return static_cast<int>(_data.unlockRoles.size()); }
    bool IsRoleUnlock(int id) const;
    void UnlockRole(int id);
    void ChangeRole(int id);

    /// Once at each start: unlocks what is free, and selects the default where nothing is selected or the
    /// table no longer holds what was. From then on the selected theme and role have a row.
    void SetUpThemesAndRoles(const config::GameConfig& game, const config::ThemeConfig& themes,
                             const config::RoleConfig& roles);

private:
    data::PlayerData& _data;
    double _playTimeCarry = 0;  ///< Time that is too little to show in the saved float as yet.
};

}  // namespace game::model

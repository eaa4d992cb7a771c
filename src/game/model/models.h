/*
 * Owns one instance of each model and hands out references, which hold as long as the owner lives.
 * The models share a single save, and some work through others: levels and tasks use the prop
 * model, and tasks the player model too.
 */
#pragma once

#include <memory>

#include "game/model/main_level_model.h"
#include "game/model/player_model.h"
#include "game/model/prop_model.h"
#include "game/model/setting_model.h"
#include "game/model/task_model.h"
#include "game/model/version_model.h"

namespace game::ad {
class ADManager;
class ADModel;
}  // namespace game::ad

namespace game::model {

/// The game's models, over one save: `Game::GetModels().GetPropModel()`.
class Models {
public:
    Models(data::GameData& gameData, ad::ADManager& adManager);
    ~Models();

    VersionModel& GetVersionModel() { return _versionModel; }
    SettingModel& GetSettingModel() { return _settingModel; }
    PlayerModel& GetPlayerModel() { return _playerModel; }
    PropModel& GetPropModel() { return _propModel; }
    MainLevelModel& GetMainLevelModel() { return _mainLevelModel; }
    ad::ADModel& GetADModel() { return *_adModel; }
    TaskModel& GetTaskModel() { return _taskModel; }

    void Update(float dt) { _playerModel.AddPlayTime(dt); }

private:
    // Members are constructed in this order and destroyed in reverse, so a model must stand below
    // those it is handed: _propModel above _mainLevelModel, and both _propModel and _playerModel
    // above _taskModel.
    VersionModel _versionModel;
    SettingModel _settingModel;
    PlayerModel _playerModel;
    PropModel _propModel;
    MainLevelModel _mainLevelModel;
    std::unique_ptr<ad::ADModel> _adModel;
    TaskModel _taskModel;
};

}  // namespace game::model

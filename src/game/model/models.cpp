/*
 * Builds the models over the records of one save and hands each what it works with. The config
 * tables and the audio mixer must be ready by then, as the setting and level models use theirs
 * while being constructed.
 */
#include "game/model/models.h"

#include "game/ad/ad_model.h"
#include "game/config/config_simple_accessor.h"
#include "game/core/game.h"

namespace game::model {

using config::ConfigSimpleAccessor;

Models::Models(data::GameData& gameData, ad::ADManager& adManager)
    : _versionModel(gameData.version),
      _settingModel(gameData.setting, Game::GetAudioMixerManager()),
      _playerModel(gameData.player),
      _propModel(gameData.prop),
      _mainLevelModel(gameData.mainLevel, ConfigSimpleAccessor::GetLevelConfig(),
                      ConfigSimpleAccessor::GetGameConfig(), _propModel),
      _adModel(std::make_unique<ad::ADModel>(gameData.ad, adManager)),
      _taskModel(gameData.task, ConfigSimpleAccessor::GetTaskConfig(), _propModel, _playerModel) {}

// Defined here because destroying the ad model needs its full type, which the header only
// declares.
Models::~Models() = default;

}  // namespace game::model

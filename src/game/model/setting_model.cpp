/*
 * Writes each setting to the save and passes it straight on, sounds to the mixer and vibration to
 * the shared vibration manager. The constructor runs the saved switches through the same setters,
 * so mixer and haptics match the save from the start.
 */
#include "game/model/setting_model.h"

#include "game/audio/audio_mixer_constant.h"
#include "game/core/vibration_manager.h"
#include "zelkan/audio/audio_mixer_manager.h"

namespace game::model {

using audio::AudioMixerConstant;

SettingModel::SettingModel(data::SettingData& data, zelkan::audio::AudioMixerManager& mixer)
    : _data(data), _mixer(mixer) {
    SetMasterOn(data.isMasterOn);
    SetMusicOn(data.isMusicOn);
    SetSFXOn(data.isSFXOn);
    SetVibrationOn(data.isVibrateOn);
}

void SettingModel::SetMasterOn(bool on) {
    _data.isMasterOn = on;
    _mixer.SetMixerParamAsVolume(AudioMixerConstant::PARAM_MASTER_VOLUME, on ? _data.masterVolume : 0);
}

void SettingModel::SetMusicOn(bool on) {
    _data.isMusicOn = on;
    // Off sends 0 to the mixer and leaves the saved volume alone: 0.7 stays 0.7 in the save and is
    // sent again when the music is switched on.
    _mixer.SetMixerParamAsVolume(AudioMixerConstant::PARAM_MUSIC_VOLUME, on ? _data.musicVolume : 0);
}

void SettingModel::SetSFXOn(bool on) {
    _data.isSFXOn = on;
    _mixer.SetMixerParamAsVolume(AudioMixerConstant::PARAM_SFX_VOLUME, on ? _data.sfxVolume : 0);
}

void SettingModel::SetVibrationOn(bool on) {
    _data.isVibrateOn = on;
    VibrationManager::Instance().Enable(on);
}

void SettingModel::SetMusicVolume(float volume) {
    _data.musicVolume = volume;
    _mixer.SetMixerParamAsVolume(AudioMixerConstant::PARAM_MUSIC_VOLUME, volume);
}

void SettingModel::SetSFXVolume(float volume) {
    _data.sfxVolume = volume;
    _mixer.SetMixerParamAsVolume(AudioMixerConstant::PARAM_SFX_VOLUME, volume);
}

}  // namespace game::model

#pragma once

#include "game/data/game_data.h"
#include "game/model/model.h"

namespace zelkan::audio {
class AudioMixerManager;
}

namespace game::model {

/// The switches for sound and vibration. It keeps the mixer and the haptics in line with them.
class SettingModel : public Model {
public:
    /// Applies the saved switches.
    SettingModel(data::SettingData& data, zelkan::audio::AudioMixerManager& mixer);

    bool IsMasterOn() const { return _data.isMasterOn; }
    bool IsMusicOn() const { return _data.isMusicOn; }
    bool IsSFXOn() const { return _data.isSFXOn; }
    bool IsVibrateOn() const { return _data.isVibrateOn; }

    // Switching a sound off keeps its volume for when it is switched on again.

    void SetMasterOn(bool on);
    void SetMusicOn(bool on);
    void SetSFXOn(bool on);
    void SetVibrationOn(bool on);

    // From 0 to 1.

    float GetMusicVolume() const { return _data.musicVolume; }
    float GetSFXVolume() const { return _data.sfxVolume; }
    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);

private:
    data::SettingData& _data;
    zelkan::audio::AudioMixerManager& _mixer;
};

}  // namespace game::model

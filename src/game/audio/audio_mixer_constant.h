/*
 * Holds the names by which code addresses the master mixer's volume parameters and snapshots; they
 * must match the names in the mixer itself.
 */
#pragma once

#include <string_view>

namespace game::audio {

/// The names in the master mixer.
struct AudioMixerConstant {
    static constexpr std::string_view PARAM_MASTER_VOLUME = "MasterVolume";
    static constexpr std::string_view PARAM_MUSIC_VOLUME = "MusicVolume";
    static constexpr std::string_view PARAM_SFX_VOLUME = "SFXVolume";

    static constexpr std::string_view SNAPSHOT_NORMAL = "Normal";
    static constexpr std::string_view SNAPSHOT_SUSPEND = "Suspend";
};

}  // namespace game::audio

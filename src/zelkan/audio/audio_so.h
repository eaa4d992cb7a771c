#pragma once

#include <memory>

#include "zelkan/audio/audio_clip_group.h"
#include "zelkan/audio/audio_config_so.h"

namespace zelkan::audio {

/// A sound: its clips and how they are played.
///
///     type: AudioSO
///     audioConfigSO: $Audio/Config/SFX
///     volume: 0.8
///     audioClipGroup: {audioClips: [$Audio/SFX/CoinClip]}
class AudioSO : public engine::Asset {
public:
    std::shared_ptr<AudioConfigSO> audioConfigSO;  ///< May be null.
    bool loop = false;
    bool mute = false;
    float volume = 1;
    float pitch = 1;
    float panStereo = 0;  ///< From -1, left, to 1, right.
    AudioClipGroup audioClipGroup;

    void ApplyConfigToSource(engine::AudioSource& source) const;

    /// Every play of the sound shares one sequence.
    std::shared_ptr<engine::AudioClip> GetNextClip() { return audioClipGroup.GetNextClip(); }

    void Describe(engine::Fields& fields) override;
};

}  // namespace zelkan::audio

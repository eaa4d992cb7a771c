#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace engine {

class Voice;

enum class AudioRolloffMode { Logarithmic, Linear };

/// Plays one clip at a time. Whatever is asked of it happens at the time of the asking step, to the sample,
/// and its position follows unscaled game time. It stops when it is disabled.
///
/// The stored fields are `clip`, `loop`, `pitch`, `playOnAwake` and the public members.
class AudioSource : public Component {
public:
    static constexpr float MAX_PITCH = 3;

    // These may be changed at any time, and are heard from the end of the step.

    AudioMixerGroup outputAudioMixerGroup;
    float volume = 1;  ///< From 0 to 1.
    bool mute = false;
    float panStereo = 0;  ///< From -1, left, to 1, right.
    int priority = 128;   ///< When too many sounds play, those with the highest numbers go unheard.
    bool ignoreListenerVolume = false;
    bool ignoreListenerPause = false;

    float spatialBlend = 0;  ///< From 0, the same everywhere, to 1, heard from where the object is.
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    float spread = 0;  ///< Degrees: at 0 a spatial sound comes from a point, at 180 from all round.

    // Kept for content that sets them. The mixer has no effects, reverb or Doppler shift for them to change.

    float reverbZoneMix = 1;
    float dopplerLevel = 1;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;

    /// Plays its clip, when it has one, whenever it is enabled.
    bool playOnAwake = false;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// Another clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);

    bool Loop() const { return _loop; }
    void SetLoop(bool loop);

    /// The speed of play, from 0 to MAX_PITCH.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);

    /// Plays from where it was paused or from a time that has just been set, and otherwise from the start.
    void Play();
    /// Plays from the start once this many more seconds have passed, to the sample, however long the steps in
    /// between. Until then it counts as playing at time 0.
    void PlayDelayed(double seconds);
    /// Also rewinds.
    void Stop();
    void Pause();
    /// Does nothing unless it is paused.
    void UnPause();
    /// False once a clip that does not loop has ended. A pause of the listener does not count.
    bool IsPlaying() const;

    /// The position in seconds, as of this step.
    double Time() const;
    /// Held within the clip.
    void SetTime(double seconds);
    int64_t TimeSamples() const;

    /// Where the mixer really is in the clip, by the audio device's clock; nothing while it is not mixing
    /// this source. For checking that game and sound agree.
    std::optional<double> MixerTime() const;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    enum class State { Stopped, Playing, Paused };

    /// Brings the position up to this step, before anything that changes how it goes on.
    void Settle();
    /// Keeps the position still while the listener or the game is held.
    void SetWaiting(bool isWaiting);
    void ReleaseVoice();
    /// Not yet wrapped or ended at the clip's length.
    double RawPosition() const;

    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;
    float _pitch = 1;

    State _state = State::Stopped;
    bool _isWaiting = false;
    double _position = 0;   ///< Seconds into the clip at `_settledAt`.
    double _settledAt = 0;  ///< Unscaled game time.
    double _delay = 0;      ///< Seconds from `_settledAt` until the clip begins.
    std::optional<uint64_t> _seekStep;
    std::shared_ptr<Voice> _voice;
};

}  // namespace engine

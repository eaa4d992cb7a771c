#pragma once

#include <memory>

#include "zelkan/audio/audio_so.h"

namespace zelkan::audio {

/// Plays one sound on the AudioSource of its object, and notices when it has ended.
class AudioPlayer : public engine::Component {
public:
    enum class Status { Stopped, Playing, Paused, Destroyed };

    /// The source may be silent for so many steps before the sound counts as ended.
    static constexpr int STOP_CHECK_FRAME_COUNT = 5;

    std::shared_ptr<AudioSO> audioSO;
    bool playOnAwake = false;

    Status CurrentStatus() const { return _status; }

    /// From 0 to 1; it scales the sound's own volume.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// Scales the sound's own volume without remembering the value.
    void ApplyVolume(float value);

    bool Loop() const { return _audioSource->Loop(); }
    void SetLoop(bool loop) { _audioSource->SetLoop(loop); }

    /// Plays the sound's next clip from its start.
    void Play();
    void Stop() { Control(&engine::AudioSource::Stop, Status::Stopped); }
    void Pause() { Control(&engine::AudioSource::Pause, Status::Paused); }
    void Resume() { Control(&engine::AudioSource::UnPause, Status::Playing); }

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { _status = Status::Destroyed; }

    void Control(void (engine::AudioSource::*operation)(), Status status);

    engine::Ref<engine::AudioSource> _audioSource;
    float _volume = 1;
    Status _status = Status::Stopped;
    int _stopCheckFrameCounter = 0;
};

}  // namespace zelkan::audio

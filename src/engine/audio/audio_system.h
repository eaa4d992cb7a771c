#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/system.h"

namespace engine {

class SoundMixer;

/// At the end of each step, tells the mixer what the sources have come to. In a world with no mixer the
/// sources keep time all the same.
class AudioSystem : public System {
public:
    static constexpr size_t MOST_HEARD_SOURCES = 32;

    static AudioSystem& Get();

    // For the host

    void SetMixer(std::shared_ptr<SoundMixer> mixer) { _mixer = std::move(mixer); }
    /// What the audio device's clock read at the start of this frame.
    double DeviceClock() const { return _deviceClock; }
    void SetDeviceClock(double time) { _deviceClock = time; }
    /// Has every source wait, whatever it ignores.
    void SetHeld(bool isHeld);

    void Step(Phase phase) override;

private:
    friend class AudioListener;
    friend class AudioSource;

    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    void UpdateWaiting();
    void UpdateVoice(AudioSource& source, bool isHeard);
    StereoSample GainOf(const AudioSource& source) const;

    std::shared_ptr<SoundMixer> _mixer;
    double _deviceClock = 0;
    bool _isHeld = false;

    std::vector<AudioSource*> _sources;  ///< The enabled ones, oldest first.
    std::vector<AudioSource*> _running;  ///< Kept from step to step only for its room.
    std::vector<AudioListener*> _listeners;
    float _listenerVolume = 1;
    bool _isListenerPaused = false;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/audio/sound_mixer.h"
#include "engine/host/window.h"

namespace engine {

/// Plays a mixer on the machine's audio device. When there is none, or it stops asking for sound, the mixer
/// runs on by the wall clock, unheard.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();

    const std::shared_ptr<SoundMixer>& Mixer() const { return _mixer; }

    /// The mixer's clock, running smoothly between the device's requests, and just far enough ahead that a
    /// sound which starts at this time is not late.
    double Clock();

private:
    /// What the mixer's clock read at a wall time.
    struct Reading {
        double mixed;
        double wallTime;
        double lastRequest;  ///< The wall time at which the device last asked for sound.
        double supply = 0;   ///< The seconds of sound that it took then, in one request or in a burst.
    };

    static void OnRequest(void* self, uint8_t* bytes, int size);

    Reading LastReading();
    void MixUnheard();

    SdlSubsystem _audio;
    const std::shared_ptr<SoundMixer> _mixer = std::make_shared<SoundMixer>();
    std::mutex _mixing;  ///< Contended only while the main thread stands in for a device that has stopped.
    std::mutex _readingMutex;
    Reading _reading;
    uint32_t _device = 0;
};

}  // namespace engine

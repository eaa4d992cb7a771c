#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/limiter.h"
#include "engine/audio/voice.h"

namespace engine {

/// Adds the voices up into what the audio device plays. Its clock is unscaled game time, and runs only as far
/// as the game allows: so when the game stalls or is minimised, the sound fades and waits for it.
///
/// The main thread makes and frees the voices, and `Render` neither waits for it nor frees them.
class SoundMixer {
public:
    SoundMixer();

    // For the main thread

    /// While it is not heard, new voices keep count but decode nothing. Off at first.
    bool IsHeard() const { return _isHeard; }
    void SetHeard(bool isHeard) { _isHeard = isHeard; }

    void Add(std::shared_ptr<Voice> voice);
    /// Frees the voices that have ended.
    void Sweep();
    /// Lets the clock run up to this time.
    void AllowUntil(double time) { _horizon = ToTicks(time); }

    /// The time up to which it has mixed.
    double Clock() const { return ToSeconds(_tick); }

    // For the audio thread, or whichever one thread stands in for it

    void Render(std::span<StereoSample> block);
    /// Renders this many samples for nobody to hear.
    void Discard(int64_t count);

private:
    void ExchangeVoices();
    void FadeAtHorizon(std::span<StereoSample> block, int64_t ticksLeft);

    std::atomic<bool> _isHeard = false;
    std::atomic<int64_t> _tick = 0;
    std::atomic<int64_t> _horizon = 0;

    std::mutex _mutex;
    std::vector<std::shared_ptr<Voice>> _arriving;
    std::vector<std::shared_ptr<Voice>> _leaving;

    struct Channel {
        std::shared_ptr<Voice> voice;
        bool hasEnded = false;
    };

    std::vector<Channel> _channels;
    Limiter _limiter;
    float _gate = 1;
};

}  // namespace engine

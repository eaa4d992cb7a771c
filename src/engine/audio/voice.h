#pragma once

#include <array>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "engine/audio/audio_clip.h"

namespace engine {

/// One unbroken stretch of a clip in the mix. A pause or a seek ends one voice and begins another, which fade
/// across each other. The main thread makes and steers it; the audio thread mixes it, and never waits.
class Voice {
public:
    static constexpr int64_t NEVER = std::numeric_limits<int64_t>::max();

    struct Controls {
        StereoSample gain;
        bool loop = false;
        float pitch = 1;
        int64_t pitchTick = 0;  ///< When `pitch` takes over from the one before.
        int64_t stopTick = NEVER;
    };

    /// At `startTick` it is `position` seconds into the clip. Unless it `isHeard` it only keeps count.
    Voice(std::shared_ptr<const AudioClip> clip, int64_t startTick, double position, Controls controls,
          bool isHeard);

    // For the main thread

    void SetGain(StereoSample gain);
    /// Refused while the mixer has still to reach the change before: it holds one at a time.
    bool SetPitch(float pitch, int64_t tick);
    void Stop(int64_t tick);

    /// Seconds into the clip when the mixer's clock reads `time`, going by what has been mixed.
    std::optional<double> PositionAt(double time) const;

    // For the audio thread

    /// Adds its part of the block that begins at `tick`. False when it has nothing more to add.
    bool Mix(std::span<StereoSample> block, int64_t tick);

private:
    struct Progress {
        int64_t tick;
        double position;
        float pitch;
    };

    void Begin(int64_t tick);
    void Render(std::span<StereoSample> block, int64_t tick);
    void KeepCount(int64_t tick, int64_t endTick);
    StereoSample Interpolate();
    void ReadNext();
    double Stride() const;

    const std::shared_ptr<const AudioClip> _clip;
    const int64_t _startTick;

    mutable std::mutex _mutex;
    Controls _wanted;
    std::optional<Progress> _progress;
    bool _isPitchDue = false;

    // The audio thread's own

    Controls _controls;
    std::unique_ptr<ClipReader> _reader;
    std::array<StereoSample, 4> _window;  ///< The last samples read, oldest first.
    int64_t _samplesRead;                 ///< Like `_cursor`, it counts on through every round of a loop.
    double _cursor;                       ///< In the clip's samples.
    int64_t _endOfRound;
    float _pitch;
    StereoSample _gain;
    float _envelope = 0;
    bool _hasBegun = false;
};

}  // namespace engine

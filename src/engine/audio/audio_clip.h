#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"

namespace engine {

/// One instant of sound, each side from -1 to 1.
struct StereoSample {
    float left = 0, right = 0;
};

/// Hands out a clip's samples in order. One thread at a time may use it.
class ClipReader {
public:
    virtual ~ClipReader() = default;

    virtual void Seek(int64_t sample) = 0;
    /// Silence past the end, and where the data is damaged.
    virtual StereoSample Next() = 0;
};

/// A recording. A short one is decoded as it loads, on a thread of its own, so that loading it costs a frame
/// nothing; the first reader waits for the samples. A song stays compressed and is decoded as it plays.
class AudioClip : public Asset {
public:
    AudioClip(std::vector<StereoSample> samples, int frequency);
    /// From the bytes of an Ogg Vorbis file of one or two channels. Raises DataError when they are damaged.
    explicit AudioClip(std::string ogg);

    static std::shared_ptr<AudioClip> Decode(std::string bytes);
    /// A clip with nothing to hear, where only the length matters.
    static std::shared_ptr<AudioClip> Silence(double seconds);

    /// In seconds.
    double Length() const { return static_cast<double>(_sampleCount) / _frequency; }
    /// The length in samples.
    int64_t Samples() const { return _sampleCount; }
    /// Samples a second.
    int Frequency() const { return _frequency; }
    bool IsStreamed() const { return !_ogg.empty(); }

    /// A reader at the first sample. It must not outlive the clip.
    std::unique_ptr<ClipReader> OpenReader() const;

    /// A decoded instant in 16 bits a side, as much as a recording holds, in half the room of floats.
    struct Pcm {
        int16_t left = 0, right = 0;
    };

private:
    std::string _ogg;
    std::shared_future<std::vector<Pcm>> _decoded;
    int64_t _sampleCount = 0;
    int _frequency = 1;
};

}  // namespace engine

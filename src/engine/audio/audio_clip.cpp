#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/ogg_reader.h"

namespace engine {

REGISTER_ASSET_FORMAT(AudioClip, ".ogg");

namespace {

constexpr double LONGEST_DECODED_SECONDS = 5;
constexpr int SILENCE_FREQUENCY = 1000;

class DecodedReader : public ClipReader {
public:
    explicit DecodedReader(const std::vector<StereoSample>& samples) : _samples(samples) {}

    void Seek(int64_t sample) override { _next = static_cast<size_t>(sample); }
    StereoSample Next() override { return _next < _samples.size() ? _samples[_next++] : StereoSample{}; }

private:
    const std::vector<StereoSample>& _samples;
    size_t _next = 0;
};

}  // namespace

AudioClip::AudioClip(std::vector<StereoSample> samples, int frequency)
    : _decoded(std::move(samples)), _sampleCount(std::ssize(_decoded)), _frequency(frequency) {
    if (_decoded.empty() || frequency <= 0)
        throw std::invalid_argument("a clip needs samples and a frequency");
}

AudioClip::AudioClip(std::string ogg) {
    CheckOggPages(ogg);
    {
        OggReader reader(ogg);
        _sampleCount = reader.SampleCount();
        _frequency = reader.Frequency();
        if (Length() <= LONGEST_DECODED_SECONDS) {
            _decoded.resize(_sampleCount);
            for (StereoSample& sample : _decoded) sample = reader.Next();
            return;
        }
    }
    _ogg = std::move(ogg);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string bytes) {
    return std::make_shared<AudioClip>(std::move(bytes));
}

std::shared_ptr<AudioClip> AudioClip::Silence(double seconds) {
    const auto count = std::max(1L, std::lround(seconds * SILENCE_FREQUENCY));
    return std::make_shared<AudioClip>(std::vector<StereoSample>(count), SILENCE_FREQUENCY);
}

std::unique_ptr<ClipReader> AudioClip::OpenReader() const {
    if (IsStreamed()) return std::make_unique<OggReader>(_ogg);
    return std::make_unique<DecodedReader>(_decoded);
}

}  // namespace engine

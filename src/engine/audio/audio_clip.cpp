/*
 * Keeps a recording either as 16-bit samples or as its compressed bytes, and opens a reader over
 * whichever it has. Clips of up to five seconds are decoded by a task behind a shared future;
 * longer ones are decoded by each reader as it goes.
 */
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
constexpr float PCM_SCALE = 32768;

AudioClip::Pcm ToPcm(StereoSample sample) {
    // A level of -1 fits exactly as -32768, but 1 would be 32768, one too many for 16 bits, and is
    // clamped to 32767.
    const auto side = [](float level) {
        return static_cast<int16_t>(std::clamp(std::lround(level * PCM_SCALE), -32768L, 32767L));
    };
    return {side(sample.left), side(sample.right)};
}

class DecodedReader : public ClipReader {
public:
    explicit DecodedReader(const std::vector<AudioClip::Pcm>& samples) : _samples(samples) {}

    // A negative place becomes a huge index, for which Next gives silence.
    void Seek(int64_t sample) override { _next = static_cast<size_t>(sample); }
    StereoSample Next() override {
        if (_next >= _samples.size()) return {};
        const AudioClip::Pcm sample = _samples[_next++];
        return {sample.left / PCM_SCALE, sample.right / PCM_SCALE};
    }

private:
    const std::vector<AudioClip::Pcm>& _samples;
    size_t _next = 0;
};

}  // namespace

AudioClip::AudioClip(std::vector<StereoSample> samples, int frequency)
    : _sampleCount(std::ssize(samples)), _frequency(frequency) {
    if (samples.empty() || frequency <= 0)
        throw std::invalid_argument("a clip needs samples and a frequency");
    std::vector<Pcm> decoded(samples.size());
    std::ranges::transform(samples, decoded.begin(), ToPcm);
    // A promise that is already kept lets OpenReader treat these samples like those of a decoding
    // task.
    std::promise<std::vector<Pcm>> ready;
    ready.set_value(std::move(decoded));
    _decoded = ready.get_future().share();
}

AudioClip::AudioClip(std::string ogg) {
    CheckOggPages(ogg);
    // The reader that reads the headers goes on to decode, and the bytes that it reads stay where they are.
    auto bytes = std::make_unique<std::string>(std::move(ogg));
    auto reader = std::make_unique<OggReader>(*bytes);
    _sampleCount = reader->SampleCount();
    _frequency = reader->Frequency();
    if (Length() > LONGEST_DECODED_SECONDS) {
        // The reader goes first, because moving the string takes away the bytes that it reads.
        reader.reset();
        _ogg = std::move(*bytes);
        return;
    }
    // The pages and headers are sound, so what is left cannot fail: damage past them decodes as silence.
    _decoded = std::async(std::launch::async, [bytes = std::move(bytes), reader = std::move(reader),
                                               count = _sampleCount] {
                   // The task owns its bytes, reader and count and does not touch the clip.
                   // Letting go of the last future of std::async still waits for it to finish.
                   std::vector<Pcm> decoded(static_cast<size_t>(count));
                   for (Pcm& sample : decoded) sample = ToPcm(reader->Next());
                   return decoded;
               }).share();
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string bytes) {
    return std::make_shared<AudioClip>(std::move(bytes));
}

std::shared_ptr<AudioClip> AudioClip::Silence(double seconds) {
    // A quarter of a second makes 250 samples. At least one is needed, as the constructor refuses
    // an empty clip.
    const auto count = std::max(1L, std::lround(seconds * SILENCE_FREQUENCY));
    return std::make_shared<AudioClip>(std::vector<StereoSample>(count), SILENCE_FREQUENCY);
}

std::unique_ptr<ClipReader> AudioClip::OpenReader() const {
    if (IsStreamed()) return std::make_unique<OggReader>(_ogg);
    // Blocks until the decoding is done. The reader refers to the samples inside the future's
    // shared state, which the clip holds on to.
    return std::make_unique<DecodedReader>(_decoded.get());
}

}  // namespace engine

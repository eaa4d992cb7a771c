/*
 * Voices travel from `_arriving` to `_channels` and, once ended, to `_leaving`. The two outer
 * lists are shared under `_mutex`, while `_channels`, the limiter and `_gate` belong to the
 * rendering thread alone. Each render exchanges voices if the lock is free, mixes as far as the
 * horizon allows and moves the clock by what it mixed. Sweep has to be called regularly, as
 * nothing else empties `_leaving`.
 */
#include "engine/audio/sound_mixer.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

/// Far more than ever play at once, so that the audio thread has no need to allocate.
constexpr size_t RESERVED_VOICES = 256;

}  // namespace

SoundMixer::SoundMixer() {
    _channels.reserve(RESERVED_VOICES);
    _leaving.reserve(RESERVED_VOICES);
}

void SoundMixer::Add(std::shared_ptr<Voice> voice) {
    const std::scoped_lock lock(_mutex);
    _arriving.push_back(std::move(voice));
}

void SoundMixer::Sweep() {
    const std::scoped_lock lock(_mutex);
    _leaving.clear();
}

void SoundMixer::Render(std::span<StereoSample> block) {
    std::ranges::fill(block, StereoSample{});
    ExchangeVoices();

    const int64_t tick = _tick;
    const int64_t ticksLeft = std::max<int64_t>(_horizon - tick, 0);
    // With 100 ticks left and a block of 512, only 100 samples are mixed and the clock moves by
    // 100; the rest stays silent.
    block = block.first(std::min(ticksLeft, std::ssize(block)));
    for (Channel& channel : _channels) {
        if (!channel.hasEnded && !block.empty()) channel.hasEnded = !channel.voice->Mix(block, tick);
    }
    if (_isHeard) {
        _limiter.Process(block);
        FadeAtHorizon(block, ticksLeft);
    }
    _tick = tick + std::ssize(block);
}

void SoundMixer::Discard(int64_t count) {
    std::array<StereoSample, 1024> scratch;
    for (; count > 0; count -= std::ssize(scratch))
        Render(std::span(scratch).first(std::min(count, std::ssize(scratch))));
}

void SoundMixer::ExchangeVoices() {
    const std::unique_lock lock(_mutex, std::try_to_lock);
    if (!lock) return;
    for (Channel& channel : _channels) {
        if (channel.hasEnded) _leaving.push_back(std::move(channel.voice));
    }
    std::erase_if(_channels, [](const Channel& channel) { return channel.hasEnded; });
    for (auto& voice : _arriving) _channels.push_back({std::move(voice)});
    _arriving.clear();
}

void SoundMixer::FadeAtHorizon(std::span<StereoSample> block, int64_t ticksLeft) {
    for (StereoSample& sample : block) {
        // The count of ticks left brings the gate to exactly 0 on the last sample before the
        // horizon; afterwards it climbs by one step a sample.
        _gate = std::min({_gate + 1.0f / FADE_TICKS, static_cast<float>(--ticksLeft) / FADE_TICKS, 1.0f});
        sample.left *= _gate;
        sample.right *= _gate;
    }
}

}  // namespace engine

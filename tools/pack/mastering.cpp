/*
 * Brings a rendered sound to a common loudness and turns it into 16-bit samples. Master works in
 * place: it settles the length, scales an effect by its peak or a song by its RMS with a limiter,
 * and fades the end. The conversion does not clamp, so it relies on the peaks below 1 that Master
 * leaves.
 */
#include "pack/mastering.h"

#include <algorithm>
#include <cmath>

#include "engine/core/value.h"

namespace tools::pack {

namespace {

constexpr float SONG_RMS = 0.126f;    // -18 dB
constexpr float SONG_CEILING = 0.8f;  // -2 dB, which leaves room for the encoder's overshoot
constexpr float EFFECT_PEAK = 0.71f;  // -3 dB
constexpr float TAIL_LEVEL = 0.001f;  // -60 dB below the peak
constexpr float SILENCE = 0.00001f;   // -100 dB
// Counted in frames: 220.5 for the attack and 3528 for the release.
constexpr float LIMITER_ATTACK = 0.005f * SAMPLE_RATE;
constexpr float LIMITER_RELEASE = 0.08f * SAMPLE_RATE;
constexpr size_t FADE_FRAMES = SAMPLE_RATE / 100;

float Level(const StereoFrame& frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

void Scale(StereoFrame& frame, float gain) {
    frame.left *= gain;
    frame.right *= gain;
}

float Peak(const Sound& sound) {
    float peak = 0;
    for (const StereoFrame& frame : sound) peak = std::max(peak, Level(frame));
    return peak;
}

float Rms(const Sound& sound) {
    double energy = 0;
    for (const auto& [left, right] : sound) energy += left * left + right * right;
    // An empty sound would divide zero by zero; Master raises before it gets here.
    return static_cast<float>(std::sqrt(energy / (2.0 * sound.size())));
}

void Amplify(Sound& sound, float gain) {
    for (StereoFrame& frame : sound) Scale(frame, gain);
}

void TrimTail(Sound& sound) {
    // Relative to the peak, so the loudest frame always stays and ends the loop.
    const float threshold = Peak(sound) * TAIL_LEVEL;
    while (!sound.empty() && Level(sound.back()) < threshold) sound.pop_back();
}

void FadeOut(Sound& sound) {
    // Counts back from the end: the last frame gets gain 0, the one 440 frames earlier 440/441.
    for (size_t i = 0; i < std::min(FADE_FRAMES, sound.size()); ++i)
        Scale(sound[sound.size() - 1 - i], static_cast<float>(i) / FADE_FRAMES);
}

/// The gain glides down ahead of each peak and recovers after it, so nothing is clipped and nothing delayed.
void Limit(Sound& sound) {
    std::vector<float> allowed(sound.size());
    float gain = 1;
    // Running backwards turns a rise into a descent ahead of the peak. A level of 1.6 allows 0.8 /
    // 1.6 = 0.5, and full gain is allowed again about 111 frames earlier. Levels up to the ceiling
    // give a ratio of 1.
    for (size_t i = sound.size(); i-- > 0;) {
        gain = std::min(gain + 1 / LIMITER_ATTACK, SONG_CEILING / std::max(Level(sound[i]), SONG_CEILING));
        allowed[i] = gain;
    }
    for (size_t i = 0; i < sound.size(); ++i) {
        // Going forwards, each frame closes 1/3528 of the distance to full gain, but never exceeds
        // what the first pass allows.
        gain = std::min(gain + (1 - gain) / LIMITER_RELEASE, allowed[i]);
        Scale(sound[i], gain);
    }
}

}  // namespace

void Master(Sound& sound, Loudness loudness, std::optional<double> seconds) {
    if (seconds) sound.resize(std::lround(*seconds * SAMPLE_RATE));
    // Also keeps the divisions by peak and RMS below away from zero.
    if (Peak(sound) < SILENCE) throw engine::DataError("it makes no sound");
    if (!seconds) TrimTail(sound);

    if (loudness == Loudness::Effect) {
        Amplify(sound, EFFECT_PEAK / Peak(sound));
    } else {
        // The second round makes up for what the limiter took in the first.
        for (int round = 0; round < 2; ++round) {
            Amplify(sound, SONG_RMS / Rms(sound));
            Limit(sound);
        }
    }
    FadeOut(sound);
}

std::vector<int16_t> ToSixteenBits(const Sound& sound) {
    std::vector<int16_t> samples;
    samples.reserve(2 * sound.size());
    for (const auto& [left, right] : sound) {
        for (const float sample : {left, right})
            samples.push_back(static_cast<int16_t>(std::lrint(sample * INT16_MAX)));
    }
    return samples;
}

}  // namespace tools::pack

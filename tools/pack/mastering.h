#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tools::pack {

inline constexpr int SAMPLE_RATE = 44100;

struct StereoFrame {
    float left = 0;
    float right = 0;
};

using Sound = std::vector<StereoFrame>;

enum class Loudness {
    Song,    ///< The same RMS as every other song, with a limiter on the peaks.
    Effect,  ///< The same peak as every other effect.
};

/// Brings a sound to its loudness and ends it: after `seconds` if given, otherwise where it has died away.
/// The start stays where it is, since levels are timed from it. Raises DataError for a silent sound.
void Master(Sound& sound, Loudness loudness, std::optional<double> seconds);

/// The samples of a mastered sound, left and right in turn.
std::vector<int16_t> ToSixteenBits(const Sound& sound);

}  // namespace tools::pack

#include "engine/host/game_clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// The clocks count as equal within this: the audio clock is rounded to samples.
constexpr double SLACK = 0.0001;
/// A gap up to this is mostly the jitter of the audio device, and is closed too slowly to see. Anything
/// beyond it would be heard, and is closed at once.
constexpr double WIDEST_GAP = 0.012;
constexpr double PULL_SECONDS = 0.25;

constexpr double SPEED_LEARNING_RATE = 2;
constexpr double LARGEST_SPEED_ERROR = 0.1;

}  // namespace

double GameClock::Advance(double frameSeconds, double audioClock) {
    const double frame = std::min(frameSeconds, LONGEST_FRAME);
    double seconds = frame * _speed;

    if (const double gap = audioClock - (_now + seconds); std::abs(gap) > SLACK) {
        const double small = std::clamp(gap, -WIDEST_GAP, WIDEST_GAP);
        seconds += small * (1 - std::exp(-frame / PULL_SECONDS)) + (gap - small);
        _speed = std::clamp(_speed + small * frame * SPEED_LEARNING_RATE, 1 - LARGEST_SPEED_ERROR,
                            1 + LARGEST_SPEED_ERROR);
    }
    seconds = std::clamp(seconds, 0.0, LONGEST_FRAME);
    _now += seconds;
    return seconds;
}

}  // namespace engine

#include "engine/host/game_clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// The clocks count as equal within this: the audio clock is rounded to samples.
constexpr double SLACK = 0.0001;
/// A gap up to this is mostly the jitter of the audio device, and is closed too slowly to see.
constexpr double JITTER = 0.008;
constexpr double GENTLE_PULL_SECONDS = 0.25;
/// What goes beyond it would be heard, and is closed within a few frames.
constexpr double FIRM_PULL_SECONDS = 0.03;

constexpr double SPEED_LEARNING_RATE = 2;
constexpr double LARGEST_SPEED_ERROR = 0.1;

double Closed(double gap, double seconds, double timeConstant) {
    return gap * (1 - std::exp(-seconds / timeConstant));
}

}  // namespace

double GameClock::Advance(double frameSeconds, double audioClock) {
    const double frame = std::min(frameSeconds, LONGEST_FRAME);
    double seconds = frame * _speed;

    if (const double gap = audioClock - (_now + seconds); std::abs(gap) > SLACK) {
        const double small = std::clamp(gap, -JITTER, JITTER);
        seconds += Closed(small, frame, GENTLE_PULL_SECONDS) + Closed(gap - small, frame, FIRM_PULL_SECONDS);
        _speed = std::clamp(_speed + small * frame * SPEED_LEARNING_RATE, 1 - LARGEST_SPEED_ERROR,
                            1 + LARGEST_SPEED_ERROR);
    }
    seconds = std::clamp(seconds, 0.0, LONGEST_FRAME);
    _now += seconds;
    return seconds;
}

}  // namespace engine

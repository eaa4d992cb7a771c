#pragma once

#include "chart/track.h"

namespace tools::chart {

/// What a track asks of its player.
struct Demands {
    double leastFlight = 0;   ///< Seconds.
    double greatestPace = 0;  ///< Units a second, sideways.
    double meanPace = 0;
};

Demands MeasureDemands(const Track& track);

/// Raises DataError, naming the bar, where the track asks more than its difficulty allows, where tiles would
/// touch, and where the ball would take off for a tile that is not yet in sight.
void CheckPlayable(const Track& track);

}  // namespace tools::chart

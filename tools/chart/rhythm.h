#pragma once

#include "chart/track.h"

namespace tools::chart {

/// Fills in the stops: which notes of the melody the player meets, and as what. Raises DataError when the
/// plan's bars are not the tune's, or a section has too few notes for what it asks.
void ChooseStops(Track& track);

}  // namespace tools::chart

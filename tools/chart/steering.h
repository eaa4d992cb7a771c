#pragma once

#include "chart/track.h"

namespace tools::chart {

/// Gives every stop its x: low notes to the left and high notes to the right, as on a keyboard, drawn in
/// wherever the section's pace would not carry the ball that far.
void PlaceSideways(Track& track);

}  // namespace tools::chart

#pragma once

#include <string>

#include "chart/track.h"

namespace tools::chart {

/// An SVG picture of the track from above, in columns of eight bars that are read upwards.
std::string DrawTopView(const Track& track);

}  // namespace tools::chart

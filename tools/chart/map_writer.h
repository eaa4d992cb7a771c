#pragma once

#include <string>

#include "chart/track.h"
#include "engine/core/value.h"

namespace tools::chart {

/// The track as the description of a MapData asset (game/gameplay/map_data.h). `musicPath` is the asset path
/// of the song.
engine::Value WriteMapData(const Track& track, const std::string& musicPath);

}  // namespace tools::chart

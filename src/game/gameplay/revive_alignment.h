#pragma once

#include <span>

namespace game::gameplay {

class BaseElement;
class Tile;

/// Straightens the track round the tile that the ball revives on, so that the run restarts down the centre
/// line. A group that the stretch cuts through is straightened whole. `all` is in the order of the records.
void AlignTrackForRevive(std::span<BaseElement* const> all, Tile& reviveTile);

}  // namespace game::gameplay

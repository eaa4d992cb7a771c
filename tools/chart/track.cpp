/*
 * Builds a track in a fixed order: steering needs the kinds and held times, and the check needs
 * the positions.
 */
#include "chart/track.h"

#include "chart/playability.h"
#include "chart/rhythm.h"
#include "chart/steering.h"

namespace tools::chart {

Track MakeTrack(Melody melody, Plan plan) {
    Track track{.melody = std::move(melody), .plan = std::move(plan)};
    ChooseStops(track);
    PlaceSideways(track);
    CheckPlayable(track);
    return track;
}

}  // namespace tools::chart

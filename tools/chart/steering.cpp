#include "chart/steering.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tools::chart {

namespace {

/// A change of pitch moves the track at least this far, so that even a semitone shows...
constexpr double LEAST_MOVE = 0.8;
/// ...and as far as the section's pace goes in this time, so that quick levels are also wide.
constexpr double LEAST_MOVE_SECONDS = 0.19;
constexpr double ZIGZAG_MOVE = 2.4;
/// Move-forward tiles overlap by enough for the ball to roll from one to the next.
constexpr double GLIDE_MOVE = 0.5;
constexpr double FOLLOWER_WIDTH = 2;
/// Units sideways for each unit along a slanted hold.
constexpr double SLANT = 0.25;

/// Where the note stands among the different pitches of its section, which are spread evenly over its width.
double PlaceOfPitch(const Track& track, const Stop& stop) {
    std::set<int> pitches;
    for (const Stop& other : track.stops) {
        if (other.section.firstBar == stop.section.firstBar) pitches.insert(other.note.pitch);
    }
    if (pitches.size() == 1) return 0;
    const auto rank = static_cast<double>(std::distance(pitches.begin(), pitches.find(stop.note.pitch)));
    return stop.section.width * (2 * rank / static_cast<double>(pitches.size() - 1) - 1);
}

double Inwards(double x) {
    return x > 0 ? -1 : 1;
}

double WantedX(const Track& track, const Stop& before, const Stop& stop) {
    const double place = PlaceOfPitch(track, stop);
    const bool zigzags = stop.section.hops == Hops::Zigzag && before.Launches();
    const double move = zigzags ? ZIGZAG_MOVE : std::max(LEAST_MOVE, LEAST_MOVE_SECONDS * stop.section.pace);
    if (stop.note.pitch > before.note.pitch) return std::max(place, before.x + move);
    if (stop.note.pitch < before.note.pitch) return std::min(place, before.x - move);
    return zigzags ? before.x + Inwards(before.x) * move : before.x;
}

/// How far from the centre line a stop of its kind may stand.
double WidthOf(const Stop& stop) {
    using enum Kind;
    if (stop.kind == FollowStart || stop.kind == FollowEnd || stop.kind == Finish) return 0;
    if (stop.kind == Follower) return std::min(stop.section.width, FOLLOWER_WIDTH);
    if (stop.kind == Hop && stop.section.hops == Hops::Sway) return std::min(stop.section.width, SWAY);
    return stop.section.width;
}

/// How far the ball can be steered between leaving a stop and reaching the next.
double Reach(const Track& track, const Stop& stop, const Stop& next) {
    const double reach = next.section.pace * track.melody.Seconds(next.note.start - stop.LeaveTick());
    return stop.kind == Kind::Glide ? std::min(reach, GLIDE_MOVE) : reach;
}

/// For each stop, how far out it may stand and still leave time to get back for the narrower ones after it.
std::vector<double> Limits(const Track& track) {
    const std::vector<Stop>& stops = track.stops;
    std::vector<double> limits(stops.size());
    for (size_t i = stops.size() - 1; i-- > 0;)
        limits[i] = std::min(WidthOf(stops[i]), limits[i + 1] + Reach(track, stops[i], stops[i + 1]));
    return limits;
}

/// A slanted hold leans towards the next note, or to the middle when that note is straight ahead.
double EndOfHold(const Track& track, const Stop& hold, const Stop& next) {
    if (hold.section.longNotes != LongNotes::Slant) return hold.x;
    const double most =
        std::min(SLANT * track.Length(hold.held), hold.section.pace * track.melody.Seconds(hold.held));
    const double move = WantedX(track, hold, next) - hold.x;
    return hold.x + std::clamp(std::abs(move) < LEAST_MOVE ? Inwards(hold.x) * most : move, -most, most);
}

}  // namespace

void PlaceSideways(Track& track) {
    const std::vector<double> limits = Limits(track);
    // The first landing stays straight ahead of the start.
    for (size_t i = 0; i + 1 < track.stops.size(); ++i) {
        Stop& stop = track.stops[i];
        Stop& next = track.stops[i + 1];
        stop.leaveX = stop.kind == Kind::Hold
                          ? std::clamp(EndOfHold(track, stop, next), -limits[i], limits[i])
                          : stop.x;

        const double reach = Reach(track, stop, next);
        const double x = std::clamp(WantedX(track, stop, next), stop.leaveX - reach, stop.leaveX + reach);
        next.x = std::clamp(x, -limits[i + 1], limits[i + 1]);
    }
}

}  // namespace tools::chart

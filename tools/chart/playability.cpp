/*
 * Breaks a placed track into the moves between its stops, then either sums them up or holds them
 * to the limits of the plan's difficulty. Both go through the same list of flights and rolls, so
 * what is measured is also what is checked. The stops need their kinds, held times and sideways
 * places first, and the check needs at least one stop.
 */
#include "chart/playability.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/value.h"

namespace tools::chart {

using engine::DataError;

namespace {

/// Along the track, so that the ball leaves one tile before it meets the next.
constexpr double LEAST_JUMP = 2.2;
constexpr double LEAST_ROLL = 1.6;
constexpr double ROUNDING = 1e-6;

/// The way from one stop to the next.
struct Move {
    int bar;
    bool isFlight;
    double seconds;
    double along;
    double sideways;

    double Pace() const { return sideways / seconds; }
};

// A held stop yields two moves: the roll along it, charged to its own bar, and then the way on
// from where it ends, charged to the bar of the next stop. A stop held for 4 of the 6 ticks before
// the next gives a roll of 4 and a flight of 2.
std::vector<Move> MovesOf(const Track& track) {
    std::vector<Move> moves;
    const auto add = [&](const Stop& to, bool isFlight, int ticks, double sideways) {
        moves.push_back({track.melody.BarOf(to.note), isFlight, track.melody.Seconds(ticks),
                         track.Length(ticks), std::abs(sideways)});
    };
    for (size_t i = 0; i + 1 < track.stops.size(); ++i) {
        const Stop& stop = track.stops[i];
        const Stop& next = track.stops[i + 1];
        if (stop.held > 0) add(stop, false, stop.held, stop.leaveX - stop.x);
        add(next, stop.Launches(), next.note.start - stop.LeaveTick(), next.x - stop.leaveX);
    }
    return moves;
}

void CheckSight(double along) {
    if (along > SIGHT)
        throw DataError(fmt::format("a jump of {:.1f} units ends out of sight, which is {}", along, SIGHT));
}

// The slack keeps rounding from failing a track that just meets a limit: where 0.4 s is needed,
// 0.3999995 s passes.
void Check(const Move& move, const Difficulty& difficulty) {
    if (move.isFlight && move.seconds < difficulty.leastFlight - ROUNDING)
        throw DataError(fmt::format("landings are {:.2f} s apart, and {} needs {}", move.seconds,
                                    difficulty.name, difficulty.leastFlight));
    if (move.Pace() > difficulty.greatestPace + ROUNDING)
        throw DataError(fmt::format("the ball must move {:.1f} units a second sideways, and {} allows {}",
                                    move.Pace(), difficulty.name, difficulty.greatestPace));
    if (const double least = move.isFlight ? LEAST_JUMP : LEAST_ROLL; move.along < least - ROUNDING)
        throw DataError(fmt::format("tiles are {:.2f} units apart, and need {}", move.along, least));
    if (move.isFlight) CheckSight(move.along);
}

}  // namespace

Demands MeasureDemands(const Track& track) {
    Demands demands{.leastFlight = track.plan.leadIn};
    double sideways = 0;
    // The lead-in counts as time without steering, and so lowers the mean.
    double seconds = track.plan.leadIn;
    for (const Move& move : MovesOf(track)) {
        if (move.isFlight) demands.leastFlight = std::min(demands.leastFlight, move.seconds);
        demands.greatestPace = std::max(demands.greatestPace, move.Pace());
        sideways += move.sideways;
        seconds += move.seconds;
    }
    demands.meanPace = sideways / seconds;
    return demands;
}

void CheckPlayable(const Track& track) {
    // No move leads to the first landing, so its distance from the start is checked apart.
    DataError::Within("leadIn", [&] { CheckSight(track.Z(track.stops.front().note.start)); });
    for (const Move& move : MovesOf(track))
        DataError::Within(fmt::format("bar {}", move.bar), [&] { Check(move, track.plan.difficulty); });
}

}  // namespace tools::chart

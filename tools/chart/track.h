#pragma once

#include <vector>

#include "chart/melody.h"
#include "chart/plan.h"

namespace tools::chart {

/// Tiles drop in this many units ahead of the ball.
constexpr double SIGHT = 20;
/// How far from the centre line a swaying tile swings.
constexpr double SWAY = 1.5;

enum class Kind {
    Hop,
    BigJump,
    Trigger,  ///< Releases the Sliders after it.
    Slider,
    Hold,
    Glide,  ///< A move-forward tile that carries the ball to the next.
    GlideEnd,
    FollowStart,
    Follower,
    FollowEnd,
    Finish,
};

/// A note that the player meets on the track.
struct Stop {
    Kind kind = Kind::Hop;
    Note note;
    Section section;
    bool isTheme = false;
    int held = 0;  ///< Ticks for which the ball stays on it.
    double x = 0;
    double leaveX = 0;  ///< Differs from `x` on a slanted hold.

    int LeaveTick() const { return note.start + held; }
    /// Whether the ball flies from here to the next stop, rather than rolls.
    bool Launches() const {
        return kind != Kind::Glide && kind != Kind::FollowStart && kind != Kind::Follower;
    }
};

/// A level, still in musical terms.
struct Track {
    Melody melody;
    Plan plan;
    std::vector<Stop> stops;  ///< In order. The last is the finish.

    /// How far the ball travels in that time.
    double Length(int ticks) const { return plan.speed * melody.Seconds(ticks); }
    /// Where the ball is when the music reaches the tick.
    double Z(int tick) const { return plan.speed * plan.leadIn + Length(tick); }
};

/// Makes the track for a tune. Raises DataError, naming the bar, when the plan does not fit the tune or asks
/// more of the player than its difficulty allows.
Track MakeTrack(Melody melody, Plan plan);

}  // namespace tools::chart

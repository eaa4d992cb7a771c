#pragma once

#include <string>
#include <vector>

#include "chart/difficulty.h"

namespace tools::chart {

/// What a note of two beats or more becomes.
enum class LongNotes { Leap, Hold, Slant, Drift, Sled };
/// What becomes of the notes that are too quick to land on.
enum class Runs { Skip, Glide };
/// How the ordinary tiles behave. `Follow` puts a follow section in their place.
enum class Hops { Plain, Tilt, Sway, Zigzag, Follow };

/// How some bars of the song are played. docs/adding-a-song.md explains each choice.
struct Section {
    int firstBar = 0;
    int lastBar = 0;

    double step = 2;   ///< The least time between landings, in eighth notes.
    double width = 2;  ///< How far from the centre line the lowest and the highest note stand.
    double pace = 3;   ///< The quickest steering, in units a second.
    LongNotes longNotes = LongNotes::Leap;
    Runs runs = Runs::Skip;
    Hops hops = Hops::Plain;
    int coins = 0;       ///< Sliding jumps, with a coin each, in every phrase that has room for them.
    bool theme = false;  ///< Its first landing is a theme point.
};

/// The hand-written half of a level; the score is the other.
struct Plan {
    Difficulty difficulty{};
    double speed = 0;
    double leadIn = 1.5;
    std::vector<Section> sections;  ///< From bar 1, without gaps.
};

/// Reads the YAML of a plan. Raises DataError for an unknown key or word, a number out of range, and bars
/// that do not follow on.
Plan ParsePlan(const std::string& text);

}  // namespace tools::chart

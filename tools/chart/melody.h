#pragma once

#include <string>
#include <vector>

namespace tools::chart {

/// Musical time is counted in ticks. This many make an eighth note, so that triplets come out whole.
constexpr int EIGHTH = 24;

struct Note {
    int start = 0;
    int length = 0;
    int pitch = 0;  ///< In semitones.
};

/// The tune of a song: what the player hears on top, and what the track follows.
struct Melody {
    std::vector<Note> notes;  ///< In order, one at a time, and never none.
    int bar = 8 * EIGHTH;
    int beat = 2 * EIGHTH;  ///< What a foot taps: a dotted quarter in 6/8.
    double secondsPerTick = 0;

    double Seconds(int ticks) const { return ticks * secondsPerTick; }
    /// The first bar is 1.
    int BarOf(const Note& note) const { return note.start / bar + 1; }
};

/// Reads channel 1 of a MIDI file; of a chord it takes the top note. Raises DataError when that channel is
/// silent, when the tempo or the metre changes, and for a metre whose unit is no whole number of ticks.
Melody ReadMelody(const std::string& midi);

}  // namespace tools::chart

#pragma once

namespace engine {

/// Decides how much game time each frame brings. The frame's own length keeps motion smooth, and a gentle
/// pull towards the audio clock keeps the game with its music.
class GameClock {
public:
    /// The most that one frame brings. A longer stall holds game and sound together.
    static constexpr double LONGEST_FRAME = 0.25;

    /// Never negative. `frameSeconds` have passed on the host, and its audio clock now reads `audioClock`.
    double Advance(double frameSeconds, double audioClock);

    double Now() const { return _now; }

private:
    double _now = 0;
    double _speed = 1;  ///< Of the audio clock against the host's, as learnt so far.
};

}  // namespace engine

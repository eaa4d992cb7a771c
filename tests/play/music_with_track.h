#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

#include "drive/game_view.h"

namespace play {

/// Holds the music to the track, a frame at a time, while a run is under way: within 20 ms while the run
/// goes, and silent while it stands.
class MusicWithTrack {
public:
    static constexpr double ALLOWED_GAP = 0.020;

    /// Takes in a frame of the run; false when the music is not with the track in it.
    bool IsInTime(const drive::RunView& run) {
        // The mixer has worked through a frame before the game does, so it follows a start or a stop in the
        // next.
        const bool mustSound = run.playing && run.trackTime > ALLOWED_GAP && run.progress < 1;
        const bool isOutOfStep = run.musicTime ? !run.playing : mustSound;
        const bool staysOutOfStep = std::exchange(_wasOutOfStep, isOutOfStep) && isOutOfStep;

        const bool isHeard = run.playing && run.musicTime;
        const double gap = isHeard ? std::abs(*run.musicTime - run.trackTime) : 0;
        _framesHeard += isHeard;
        _worstGap = std::max(_worstGap, gap);
        return !staysOutOfStep && gap <= ALLOWED_GAP;
    }

    int FramesHeard() const { return _framesHeard; }
    double WorstGap() const { return _worstGap; }

private:
    int _framesHeard = 0;
    double _worstGap = 0;
    bool _wasOutOfStep = false;
};

}  // namespace play

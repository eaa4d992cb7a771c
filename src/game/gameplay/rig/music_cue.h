#pragma once

#include <optional>

#include "game/gameplay/rig/audio_utility.h"

namespace game::gameplay {

/// Where in the song the run is. It advances exactly when the rig does, so a lead-in waits out a pause, and
/// the music comes in at the right place however often it is stopped.
class MusicCue {
public:
    /// The run goes on from `songTime`; a negative one is a lead-in.
    void Start(double songTime) {
        _songTime = songTime;
        _isDue = true;
    }

    /// Silences the music until `Resume`.
    void Pause() {
        AudioUtility::PauseAudio();
        _isDue = false;
    }
    void Resume() { _isDue = _songTime.has_value(); }

    /// Silences the music until the next `Start`.
    void Cancel() {
        Pause();
        _songTime.reset();
    }

    /// The rig has advanced by `seconds`.
    void Advance(double seconds) {
        if (!_songTime) return;
        *_songTime += seconds;
        if (!_isDue || *_songTime < 0) return;
        AudioUtility::SetTimeAndPlay(*_songTime);
        _isDue = false;
    }

private:
    std::optional<double> _songTime;
    bool _isDue = false;
};

}  // namespace game::gameplay

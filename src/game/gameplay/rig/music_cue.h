#pragma once

#include <algorithm>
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

    /// The song plays `pace` seconds for each second of the run, as it does at a raised pitch. A lead-in is
    /// counted in the run's seconds all the same.
    void SetPace(double pace) { _pace = pace; }
    double Pace() const { return _pace; }

    /// Silences the music until the next `Start`.
    void Cancel() {
        Pause();
        _songTime.reset();
    }

    /// The rig has advanced by `seconds`.
    void Advance(double seconds) {
        if (!_songTime) return;
        const double leadIn = std::clamp(-*_songTime, 0.0, seconds);
        *_songTime += leadIn + (seconds - leadIn) * _pace;
        if (!_isDue || *_songTime < -CUE_AHEAD) return;
        // A lead-in that ends inside the next step is left to the mixer, which starts the song on its very
        // sample: begun at the end of that step, and so already that far into the song, the music would come
        // in without its first attack.
        if (*_songTime < 0) {
            AudioUtility::PlayDelayed(-*_songTime);
        } else {
            AudioUtility::SetTimeAndPlay(*_songTime);
        }
        _isDue = false;
    }

private:
    /// How long before the end of a lead-in the song is handed to the mixer: longer than any step.
    static constexpr double CUE_AHEAD = 0.05;

    std::optional<double> _songTime;
    bool _isDue = false;
    double _pace = 1;
};

}  // namespace game::gameplay

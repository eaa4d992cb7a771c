#pragma once

#include "play/music_with_track.h"
#include "play/play_test.h"

namespace play {

/// A level of the overlay, for a player who has done the tutorial. Whenever a run is under way the music must
/// be with the track, and otherwise silent.
class LevelTest : public PlayTest {
protected:
    /// The song whose level holds every kind of element.
    static constexpr std::string_view EVERY_KIND = "Minuet in G";
    static constexpr std::string_view SHORT_SONG = "Ode to Joy";
    static constexpr int FULL_HP = 3;

    LevelTest() { GivenTutorialDone(); }
    void TearDown() override;

    /// Enters the level and starts listening.
    void Enter(std::string_view song);
    void Listen();

    static game::gameplay::GameplayController& Level() { return *drive::CurrentLevel(); }

    /// Steers well until `isThere`.
    void PlayUntil(const std::function<bool()>& isThere);
    /// Steers off the track on the last life.
    void FallNow();
    /// Steers well until the ball reaches `z`, then, on the last life, jerks the finger a window's width to
    /// the right and holds it there: a quicker way off the track than the autopilot's.
    void SteerOffAt(float z);
    void ReviveByAd();
    void PauseFor(double seconds);
    void PlayToTheWin();
    /// By way of the pause screen.
    void GiveUp();
    /// From the end screen.
    void Retry();

private:
    void CompareMusicWithTrack();

    MusicWithTrack _music;
    int _framesOutOfTime = 0;
};

}  // namespace play

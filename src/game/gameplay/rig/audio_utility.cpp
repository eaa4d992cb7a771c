/*
 * Passes playback commands to the music source kept in the world's `LevelAudio`, which
 * `InitializeAudio` fills. Most commands fetch the source through `Source`, and do nothing when it
 * answers null. `PrepareToPlay` leaves the source running muted, and `SetTimeAndPlay` or
 * `PlayDelayed` makes it audible again.
 */
#include "game/gameplay/rig/audio_utility.h"

#include "engine/audio/music_player.h"
#include "engine/scene/world.h"
#include "game/gameplay/gameplay_controller.h"

namespace game::gameplay {

using namespace engine;

namespace {

struct LevelAudio {
    Ref<AudioSource> _uas;
    Ref<MusicPlayer> _smp;
    Ref<GameplayController> _gameplayController;
};

/// Null while commands are to be ignored.
AudioSource* Source() {
    const auto& audio = World::Get<LevelAudio>();
    return audio._gameplayController && audio._gameplayController->MuteAudio() ? nullptr : audio._uas.Get();
}

}  // namespace

void AudioUtility::InitializeAudio(AudioSource& uas, MusicPlayer& smp,
                                   GameplayController& gameplayController) {
    auto& audio = World::Get<LevelAudio>();
    // Stored before the mute test, so that `Source` can ask the controller even when the source
    // itself is not taken over.
    audio._gameplayController = gameplayController;
    if (gameplayController.MuteAudio()) return;
    audio._uas = uas;
    audio._smp = smp;
}

void AudioUtility::SetPitch(float p) {
    if (AudioSource* source = Source()) source->SetPitch(p);
}

void AudioUtility::PauseAudio() {
    if (AudioSource* source = Source()) source->Pause();
}

void AudioUtility::ResumeAudio() {
    if (AudioSource* source = Source()) source->Play();
}

void AudioUtility::StopAudio() {
    if (AudioSource* source = Source()) source->Stop();
}

void AudioUtility::SetTimeAndPlay(double offsetTime) {
    AudioSource* source = Source();
    if (!source) return;
    source->SetTime(offsetTime);
    // Undoes the mute of `PrepareToPlay`, without which the song would run silently. `ResumeAudio`
    // does not do this.
    source->mute = false;
    source->Play();
}

void AudioUtility::PlayDelayed(double delay) {
    AudioSource* source = Source();
    if (!source) return;
    source->mute = false;
    source->PlayDelayed(delay);
}

void AudioUtility::PrepareToPlay() {
    // Reads the source directly, so `MuteAudio` is not consulted here.
    AudioSource* source = World::Get<LevelAudio>()._uas;
    if (!source || !source->Clip()) return;
    source->SetTime(0);
    source->mute = true;
    source->Play();
}

}  // namespace game::gameplay

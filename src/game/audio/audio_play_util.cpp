/*
 * Plays effects and music by asset path, with the state shared by all callers kept in the world.
 * An effect must pass AdmitEffect, then is loaded and played within the call. Music loads in a
 * coroutine and fades in afterwards; at most one such load is pending, since both PlayMusic and
 * StopMusic cancel the earlier one.
 */
#include "game/audio/audio_play_util.h"

#include "engine/core/time.h"
#include "game/audio/audio_mixer_constant.h"
#include "game/core/lasting_loader.h"
#include "zelkan/audio/audio_mixer_manager.h"
#include "zelkan/audio/music_manager.h"
#include "zelkan/routine/coroutine_updater.h"

namespace game::audio {

using namespace engine;
using zelkan::audio::AudioManager;
using zelkan::audio::AudioSO;
using zelkan::routine::CoroutineUpdater;

namespace {

struct State {
    // Runs the music coroutine, as AudioPlayUtil has only static functions and no object to run it
    // on.
    Ref<CoroutineUpdater> runner = CoroutineUpdater::Get("AudioPlayUtil");
    std::map<std::string, double, std::less<>> sfxPlayTimes;
    RoutineHandle musicLoad;
    bool disableSfx = false;
};

/// Notes the time when the effect may play.
bool AdmitEffect(std::string_view assetPath) {
    State& state = World::Get<State>();
    if (state.disableSfx || assetPath.empty()) return false;
    // A path seen for the first time skips the interval test. A refused effect leaves the noted
    // time alone, so the wait counts from the last admitted one. With the interval at 0, a repeat
    // in the same instant gives 0 < 0, which is false, and is admitted.
    const auto [played, isFirst] = state.sfxPlayTimes.try_emplace(std::string(assetPath));
    if (!isFirst && Time::Now() - played->second < AudioPlayUtil::SFX_DUPLICATION_INTERVAL) return false;
    played->second = Time::Now();
    return true;
}

Routine LoadAndPlayMusic(std::string assetPath) {
    const auto request = LastingLoader<AudioPlayUtil>().LoadAssetAsync<AudioSO>(assetPath);
    co_await request;
    Game::GetMusicManager().Play(request->GetAsset<AudioSO>(), AudioPlayUtil::MUSIC_FADE_DURATION);
}

}  // namespace

int AudioPlayUtil::PlaySFX(std::string_view assetPath, std::optional<Vec3> position) {
    return PlaySFX(assetPath, nullptr, position);
}

int AudioPlayUtil::PlaySFX(std::string_view assetPath, GameObject* parent, std::optional<Vec3> position) {
    if (!AdmitEffect(assetPath)) return AudioManager::NO_PLAY;
    const auto sound = LastingLoader<AudioPlayUtil>().LoadAsset<AudioSO>(assetPath);
    AudioManager& manager = Game::GetAudioManager();
    return parent ? manager.Play(sound, *parent, position) : manager.Play(sound, position);
}

void AudioPlayUtil::Stop(int id) {
    Game::GetAudioManager().Stop(id);
}

void AudioPlayUtil::DisableSFX(bool disable) {
    World::Get<State>().disableSfx = disable;
}

void AudioPlayUtil::PlayMusic(std::string_view assetPath) {
    if (assetPath.empty()) return;
    State& state = World::Get<State>();
    // Without this, an older and slower load could finish last and replace the newer music.
    state.musicLoad.Stop();
    state.musicLoad = state.runner->StartRoutine(LoadAndPlayMusic(std::string(assetPath)));
}

void AudioPlayUtil::StopMusic() {
    // The pending load is stopped too, or its music would start after the stop.
    World::Get<State>().musicLoad.Stop();
    Game::GetMusicManager().Stop(MUSIC_FADE_DURATION);
}

void AudioPlayUtil::MuteMaster(bool mute) {
    Game::GetAudioMixerManager().SetMixerParamAsVolume(AudioMixerConstant::PARAM_MASTER_VOLUME, mute ? 0 : 1);
}

}  // namespace game::audio

/*
 * Cues a music asset on the object's AudioSource and, on every update, copies the source's
 * position back into the asset. Waking and playing by name both go through LoadSong, which also
 * registers the music.
 */
#include "engine/audio/music_player.h"

#include "engine/audio/music_registry.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {

REGISTER_COMPONENT(MusicPlayer);

void MusicPlayer::LoadSong(std::shared_ptr<MusicAsset> music, int64_t startSample, bool autoPlay) {
    _music = std::move(music);
    AudioSource& source = Source();
    // SetClip returns early for the clip it already has, so without this the same music would play
    // on when autoPlay is false.
    source.Stop();
    source.SetClip(_music ? _music->Clip() : nullptr);
    if (!source.Clip()) return;

    MusicRegistry::Get().Load(_music);
    // Comes after SetClip, which rewinds when the clip changes. Sample 88200 of a 44100 Hz clip
    // becomes 2 s.
    source.SetTime(static_cast<double>(startSample) / source.Clip()->Frequency());
    _music->_latestSampleTime = SampleTime();
    if (autoPlay) source.Play();
}

void MusicPlayer::Play(std::string_view name) {
    // The player's own music is tried first, so it is found even after the registry has unloaded
    // it.
    auto music = _music && _music->IsNamed(name) ? _music : MusicRegistry::Get().Find(name);
    music ? LoadSong(std::move(music)) : Log::Error("no music named {} is loaded", name);
}

int64_t MusicPlayer::TotalSampleTime() const {
    return _music && _music->Clip() ? _music->Clip()->Samples() : 0;
}

AudioSource& MusicPlayer::Source() const {
    return Owner().GetOrAddComponent<AudioSource>();
}

void MusicPlayer::Describe(Fields& fields) {
    fields("music", _music);
}

void MusicPlayer::Awake() {
    if (_music) LoadSong(_music, 0, false);
}

void MusicPlayer::Update() {
    if (_music) _music->_latestSampleTime = SampleTime();
}

}  // namespace engine

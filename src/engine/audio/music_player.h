#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/audio/music_asset.h"

namespace engine {

/// Plays music assets on the AudioSource of its object, which it adds when there is none. The stored field
/// `music` is loaded, without playing, when it wakes.
class MusicPlayer : public Component {
public:
    /// Stops what plays, and registers and cues `music` in its place. Null leaves the player empty.
    void LoadSong(std::shared_ptr<MusicAsset> music, int64_t startSample = 0, bool autoPlay = true);
    const std::shared_ptr<MusicAsset>& Music() const { return _music; }

    /// As for AudioSource.
    void Play() { Source().Play(); }
    void Pause() { Source().Pause(); }
    void Stop() { Source().Stop(); }
    bool IsPlaying() const { return Source().IsPlaying(); }

    /// Plays from its start the music, its own or the registry's, that has this name or whose clip has. Logs
    /// an error when there is none.
    void Play(std::string_view name);

    /// The position and the length of the loaded music, in samples; 0 when there is none.
    int64_t SampleTime() const { return Source().TimeSamples(); }
    int64_t TotalSampleTime() const;

    AudioSource& Source() const;

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<MusicAsset> _music;
};

}  // namespace engine

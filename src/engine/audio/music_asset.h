#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

/// A piece of music.
///
///     type: MusicAsset
///     clip: $Level/Song01/Music
class MusicAsset : public Asset {
public:
    MusicAsset() = default;
    explicit MusicAsset(std::shared_ptr<AudioClip> clip) : _clip(std::move(clip)) {}

    /// Never null in an asset that was loaded.
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }

    /// Whether it, or its clip, has the name.
    bool IsNamed(std::string_view name) const { return Name() == name || (_clip && _clip->Name() == name); }

    /// The sample at which a music player last had it.
    int64_t LatestSampleTime() const { return _latestSampleTime; }

    void Describe(Fields& fields) override;

protected:
    void OnLoaded() override;

private:
    friend class MusicPlayer;

    std::shared_ptr<AudioClip> _clip;
    int64_t _latestSampleTime = 0;
};

}  // namespace engine

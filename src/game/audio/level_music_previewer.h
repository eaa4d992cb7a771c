#pragma once

#include "game/config/level_config.h"
#include "zelkan/routine/scene_singleton.h"

namespace engine {
class AudioSource;
}

namespace game::audio {

/// Loops the song that the player is looking at.
class LevelMusicPreviewer : public zelkan::routine::SceneSingleton<LevelMusicPreviewer> {
public:
    /// Plays the song from its start once it has loaded; until then, and if it cannot be loaded, the one
    /// before plays on. Does nothing for the row that it has already.
    void Play(const config::LevelConfigData& levelConfigData);
    void Stop();

private:
    engine::Routine LoadAndPlay(const config::LevelConfigData& level);
    engine::AudioSource& Source();

    engine::Ref<engine::AudioSource> _audioSource;
    engine::RoutineHandle _currentRequest;
    const config::LevelConfigData* _currentLevelConfigData = nullptr;
};

}  // namespace game::audio

#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"
#include "zelkan/audio/audio_player.h"

namespace zelkan::audio {

/// Plays sounds on pooled players, and knows each play by an id. Ids count up from 0 and are never used
/// again; one that is unknown, or whose sound has ended, is ignored.
class AudioManager {
public:
    static constexpr int NO_PLAY = -1;
    static constexpr std::string_view INACTIVE_NAME = "[Inactive]";

    explicit AudioManager(int capacity);
    AudioManager(const AudioManager&) = delete;

    /// Gives the play's id, or NO_PLAY for a null sound. `position` is in the world.
    int Play(const std::shared_ptr<AudioSO>& audioSO, std::optional<engine::Vec3> position = {});
    /// The sound moves with `parent`, and ends with it.
    int Play(const std::shared_ptr<AudioSO>& audioSO, engine::GameObject& parent,
             std::optional<engine::Vec3> position = {});

    void Stop(int id);
    void Pause(int id);
    void Resume(int id);

    /// From 0 to 1; 0 for an unknown id.
    float GetVolume(int id) const;
    void SetVolume(int id, float value);

    /// The owner calls this every step. Takes back the players whose sounds have ended.
    void Update();

    /// Destroys its object, with every player below it.
    void Dispose();

    /// The next play id.
    static int GetUniqueID();

private:
    struct Playing {
        int id;
        engine::Ref<AudioPlayer> player;
    };

    AudioPlayer* FindPlayer(int id) const;
    AudioPlayer& GetInstance();
    void ReleaseInstance(AudioPlayer& player);

    std::vector<Playing> _playingPlayers;
    std::vector<engine::Ref<AudioPlayer>> _playerPool;
    engine::Ref<engine::GameObject> _defaultParent;
};

}  // namespace zelkan::audio

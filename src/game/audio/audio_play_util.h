#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace game::audio {

/// Plays sound assets by path.
struct AudioPlayUtil {
    static constexpr float MUSIC_FADE_DURATION = 1;
    /// Seconds before the same effect may play again.
    static constexpr float SFX_DUPLICATION_INTERVAL = 0;

    /// Gives the play id, or -1 when nothing plays.
    static int PlaySFX(std::string_view assetPath, std::optional<engine::Vec3> position = {});
    /// The same for a sound that moves with `parent`.
    static int PlaySFX(std::string_view assetPath, engine::GameObject* parent,
                       std::optional<engine::Vec3> position = {});
    static void Stop(int id);
    /// While disabled, no new effect plays.
    static void DisableSFX(bool disable);

    /// Fades over to the music once it has loaded.
    static void PlayMusic(std::string_view assetPath);
    static void StopMusic();

    static void MuteMaster(bool mute);
};

}  // namespace game::audio

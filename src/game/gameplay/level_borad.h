#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class MusicAsset;
class MusicPlayer;
}  // namespace engine

namespace game::gameplay {

class CameraUtility;
class Railway;

/// What a theme scene hands the level controller.
class LevelBorad : public engine::Component {
public:
    engine::Ref<engine::GameObject> volume;  ///< Activated when the level loads.
    engine::Ref<engine::MusicPlayer> musicPlayer;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::GameObject> endPlatform;  ///< Each map takes a copy.
    engine::Ref<Railway> railway;
    engine::Ref<engine::GameObject> goLeftTrailing;
    engine::Ref<CameraUtility> cameraUtility;

    int theme = 0;  ///< Which of the three visual themes shows.
    std::shared_ptr<engine::MusicAsset> musicAsset;

    void Describe(engine::Fields& fields) override;
};

}  // namespace game::gameplay

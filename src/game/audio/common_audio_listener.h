#pragma once

#include "zelkan/routine/scene_singleton.h"

namespace engine {
class AudioListener;
}

namespace game::audio {

/// The listener for everywhere but a level, which brings its own.
class CommonAudioListener : public zelkan::routine::SceneSingleton<CommonAudioListener> {
public:
    void Enable();
    void Disable();

    void Describe(engine::Fields& fields) override;

private:
    void OnAwake() override;

    engine::Ref<engine::AudioListener> _audioListener;  ///< When left out, one on its own object.
};

}  // namespace game::audio

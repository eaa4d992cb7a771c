#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The ears of the scene, from which the distance and direction of a spatial sound are measured. The one
/// enabled last counts. While there is none, every sound plays as if it were not spatial.
class AudioListener : public Component {
public:
    /// Scales every sound that does not ignore it; from 0 to 1.
    static float Volume();
    static void SetVolume(float volume);

    /// While paused, every sound that does not ignore it waits where it is.
    static bool IsPaused();
    static void SetPaused(bool paused);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

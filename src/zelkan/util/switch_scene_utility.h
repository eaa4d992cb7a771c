#pragma once

#include <string>

#include "engine/core/action.h"
#include "engine/scene/component.h"

namespace zelkan::util {

/// Switches from the active scene to another: loads the new one, then unloads the old one unless that is the
/// start scene.
class SwitchSceneUtility : public engine::Component {
public:
    using SceneCallback = engine::Action<const std::string&>;
    using ProgressCallback = engine::Action<const std::string&, float>;

    /// The first one that woke, which outlasts scene changes; null before that.
    static SwitchSceneUtility* Instance();

    /// Ignored while a switch runs. When there is no such scene the switch ends without `finish`.
    void SwitchTo(std::string name, SceneCallback start = nullptr, ProgressCallback loading = nullptr,
                  SceneCallback finish = nullptr);

    /// Makes the new scene the active one, reports it and resets.
    void LoadFinish();
    /// Forgets the switch and its callbacks.
    void Re();

    SceneCallback onStart;
    ProgressCallback onLoading;
    SceneCallback onFinish;
    std::string curName;  ///< The scene being switched to; empty when idle.
    bool isLoading = false;

private:
    void Awake() override;
    engine::Routine Load();
};

}  // namespace zelkan::util

#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/scene_manager.h"

namespace zelkan::util {

/// Scenes by name, side by side. For a scene that is not there the engine logs an error, the operation is
/// null and the callback never runs.
struct CustomSceneManager {
    using Operation = std::shared_ptr<engine::SceneOperation>;
    using Callback = engine::Action<engine::SceneOperation&>;

    /// Adds the scene to the loaded ones.
    static Operation LoadSceneAsync(std::string_view sceneName, Callback callback = nullptr);
    static Operation UnloadSceneAsync(std::string_view sceneName, Callback callback = nullptr);

    /// Makes it the scene in which new objects are made and whose lighting applies.
    static void SetActiveScene(std::string_view sceneName);
};

}  // namespace zelkan::util

#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/async_operation.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/scene/system.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

/// The load or unload of a scene.
class SceneOperation : public AsyncOperation {
public:
    /// While this is false a load stops just short of its end.
    bool AllowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }

private:
    bool _allowSceneActivation = true;
};

/// Owns the loaded scenes, and through them every scene object.
class SceneManager : public System {
public:
    static SceneManager& Get();

    /// Loads the scene now. `Single` unloads the others at the end of the step and makes this one active.
    Scene& LoadScene(const std::shared_ptr<Prefab>& scene, LoadSceneMode mode);
    /// The same for the asset "Scene/<name>". Logs an error and gives null when there is none.
    Scene* LoadScene(std::string_view name, LoadSceneMode mode);

    /// Loads the scene at the beginning of the next step.
    std::shared_ptr<SceneOperation> LoadSceneAsync(std::shared_ptr<Prefab> scene, LoadSceneMode mode);
    std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode);

    /// Unloads the scene at the end of this step. Logs an error and gives null when it is not loaded.
    std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name);

    /// Null when no scene of that name is loaded, or it is on its way out.
    Scene* FindScene(std::string_view name) const;
    /// Oldest first, without the persistent scene.
    std::span<const std::unique_ptr<Scene>> Scenes() const { return _scenes; }

    /// Where new objects go, and whose lighting applies. Falls back on the oldest scene.
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene) { _active = scene; }
    /// Holds the objects that outlast every scene change.
    Scene& PersistentScene() { return _persistent; }

    /// Every T on an active object, in any scene.
    template <class T>
    std::vector<T*> FindComponents() {
        std::vector<T*> found = _persistent.Root().GetComponentsInChildren<T>();
        for (const auto& scene : _scenes) {
            for (T* component : scene->Root().GetComponentsInChildren<T>()) found.push_back(component);
        }
        return found;
    }

    /// Calls `callback` for every component that is active and enabled; for the application's events.
    void Broadcast(const std::function<void(Component&)>& callback);

    /// How many scene objects are alive.
    int ObjectCount();

    void Destroy(GameObject& object) { _doomedObjects.emplace_back(object); }
    void Destroy(Component& component) { _doomedComponents.emplace_back(component); }
    /// Destroys every object of every scene now.
    void DestroyEverything();

    void Step(Phase phase) override;

private:
    struct Load {
        std::shared_ptr<Prefab> scene;
        LoadSceneMode mode;
        std::shared_ptr<SceneOperation> operation;
    };

    void FinishLoads();
    void FinishUnloads();
    void DestroyDoomed();

    Scene _persistent{"DontDestroyOnLoad"};
    std::vector<std::unique_ptr<Scene>> _scenes;
    Ref<Scene> _active;
    bool _hasLoadedAny = false;
    std::vector<Load> _loads;
    std::vector<std::shared_ptr<SceneOperation>> _unloads;
    std::vector<Ref<GameObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace engine

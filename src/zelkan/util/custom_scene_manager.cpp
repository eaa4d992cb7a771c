#include "zelkan/util/custom_scene_manager.h"

#include "engine/core/log.h"

namespace zelkan::util {

using namespace engine;

namespace {

CustomSceneManager::Operation Attach(CustomSceneManager::Operation operation,
                                     CustomSceneManager::Callback callback) {
    if (operation && callback)
        operation->OnCompleted([callback, done = operation.get()] { callback(*done); });
    return operation;
}

}  // namespace

CustomSceneManager::Operation CustomSceneManager::LoadSceneAsync(std::string_view sceneName,
                                                                 Callback callback) {
    return Attach(SceneManager::Get().LoadSceneAsync(sceneName, LoadSceneMode::Additive),
                  std::move(callback));
}

CustomSceneManager::Operation CustomSceneManager::UnloadSceneAsync(std::string_view sceneName,
                                                                   Callback callback) {
    return Attach(SceneManager::Get().UnloadSceneAsync(sceneName), std::move(callback));
}

void CustomSceneManager::SetActiveScene(std::string_view sceneName) {
    if (Scene* scene = SceneManager::Get().FindScene(sceneName)) {
        SceneManager::Get().SetActiveScene(*scene);
    } else {
        Log::Error("the scene {} is not loaded", sceneName);
    }
}

}  // namespace zelkan::util

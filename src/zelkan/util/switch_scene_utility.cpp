#include "zelkan/util/switch_scene_utility.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "zelkan/util/custom_scene_manager.h"

namespace zelkan::util {

using namespace engine;

REGISTER_COMPONENT(SwitchSceneUtility);

namespace {

struct First {
    Ref<SwitchSceneUtility> instance;
};

}  // namespace

SwitchSceneUtility* SwitchSceneUtility::Instance() {
    return World::Get<First>().instance;
}

void SwitchSceneUtility::Awake() {
    if (Instance()) return;
    World::Get<First>().instance = this;
    DontDestroyOnLoad(Owner());
}

void SwitchSceneUtility::SwitchTo(std::string name, SceneCallback start, ProgressCallback loading,
                                  SceneCallback finish) {
    if (isLoading) return;
    curName = name;
    onStart = start;
    onLoading = std::move(loading);
    onFinish = std::move(finish);
    start(name);
    isLoading = true;
    StartRoutine(Load());
}

Routine SwitchSceneUtility::Load() {
    const auto load = CustomSceneManager::LoadSceneAsync(curName);
    if (!load) co_return Re();
    while (!load->IsDone()) {
        LogExceptions([&] { onLoading(curName, load->Progress()); });
        co_await NextFrame();
    }

    const Scene& left = SceneManager::Get().ActiveScene();
    if (!left.IsStartScene()) {
        const auto unload = CustomSceneManager::UnloadSceneAsync(left.Name());
        co_await unload;
    }
    LoadFinish();
}

void SwitchSceneUtility::LoadFinish() {
    // There is nothing to sweep up: the old scene's assets went with their last holders.
    CustomSceneManager::SetActiveScene(curName);
    LogExceptions([&] { onFinish(curName); });
    Re();
}

void SwitchSceneUtility::Re() {
    isLoading = false;
    curName.clear();
    onStart = onFinish = nullptr;
    onLoading = nullptr;
}

}  // namespace zelkan::util

/*
 * Loads and unloads scenes, chooses the active one and carries out postponed destruction.
 * Asynchronous loads wait in _loads for the Begin phase. Unloading only sets _isUnloading at
 * first, which hides the scene from FindScene and ActiveScene at once, while the scene itself
 * stays in _scenes until the Destruction phase. Operations are completed after the work they stand
 * for.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/instantiator.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// Both a missing scene and one with bad data are logged and give null, so callers need only one
// test.
std::shared_ptr<Prefab> FindSceneAsset(std::string_view name) {
    try {
        if (auto scene = World::Assets().Load<Prefab>("Scene/" + std::string(name))) return scene;
        Log::Error("there is no scene {}", name);
    } catch (const DataError& error) {
        Log::Error("the scene {} cannot be loaded: {}", name, error.what());
    }
    return nullptr;
}

// Leaves out the object itself, so a scene's hidden root is not counted. A root with two children,
// one of which has three, gives 2 + 3 = 5.
int CountBelow(const GameObject& object) {
    int count = object.ChildCount();
    for (const auto& child : object.Children()) count += CountBelow(*child);
    return count;
}

}  // namespace

SceneManager& SceneManager::Get() {
    return World::Get<SceneManager>();
}

Scene& SceneManager::LoadScene(const std::shared_ptr<Prefab>& asset, LoadSceneMode mode) {
    if (!asset) throw NullReferenceError();
    if (mode == LoadSceneMode::Single) {
        // Done before the new scene joins the list, so that it is not marked as well. The old
        // scenes live on beside it until the Destruction phase.
        for (const auto& other : _scenes) other->_isUnloading = true;
    }
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(asset->Name()));
    // The exchange returns false only the first time, so just the first scene loaded becomes the
    // start scene.
    scene._isStartScene = !std::exchange(_hasLoadedAny, true);

    // Objects that the scene's components make as they wake belong to it, and go when it goes.
    const Ref<Scene> previous = std::exchange(_active, scene);
    Instantiator(asset->Root()).PlaceChildrenUnder(scene.Root());
    if (mode == LoadSceneMode::Additive) _active = previous;
    return scene;
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const auto asset = FindSceneAsset(name);
    return asset ? &LoadScene(asset, mode) : nullptr;
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::shared_ptr<Prefab> scene,
                                                             LoadSceneMode mode) {
    if (!scene) return nullptr;
    return _loads.emplace_back(Load{std::move(scene), mode, std::make_shared<SceneOperation>()}).operation;
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return LoadSceneAsync(FindSceneAsset(name), mode);
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene* scene = FindScene(name);
    if (!scene) {
        Log::Error("the scene {} is not loaded", name);
        return nullptr;
    }
    scene->_isUnloading = true;
    // The operation is not tied to its scene: FinishUnloads removes all marked scenes and then
    // completes all waiting operations.
    return _unloads.emplace_back(std::make_shared<SceneOperation>());
}

Scene* SceneManager::FindScene(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (!scene->_isUnloading && scene->Name() == name) return scene.get();
    }
    return nullptr;
}

Scene& SceneManager::ActiveScene() {
    if (_active && !_active->_isUnloading) return *_active;
    // New scenes are appended, so the first one that is not unloading is the oldest. With none
    // left, the persistent scene stands in.
    const auto oldest =
        std::ranges::find(_scenes, false, [](const auto& scene) { return scene->_isUnloading; });
    return oldest == _scenes.end() ? _persistent : **oldest;
}

void SceneManager::Broadcast(const std::function<void(Component&)>& callback) {
    for (Component* component : FindComponents<Component>()) {
        // Tested right before each call, because an earlier callback may have switched this
        // component off. An exception is logged and the others still get their turn.
        if (component->IsActiveAndEnabled()) LogExceptions([&] { callback(*component); });
    }
}

int SceneManager::ObjectCount() {
    int count = CountBelow(_persistent.Root());
    for (const auto& scene : _scenes) count += CountBelow(scene->Root());
    return count;
}

void SceneManager::Step(Phase phase) {
    if (phase == Phase::Begin) FinishLoads();
    if (phase == Phase::Destruction) {
        DestroyDoomed();
        FinishUnloads();
        // Again, for whatever the scenes doomed while they shut down.
        DestroyDoomed();
    }
}

void SceneManager::FinishLoads() {
    // The list is emptied first, so that loads put back here, or requested by a waking scene,
    // collect in a new one and wait for the next Begin phase.
    for (Load& load : std::exchange(_loads, {})) {
        if (!load.operation->AllowSceneActivation()) {
            _loads.push_back(std::move(load));
            continue;
        }
        LoadScene(load.scene, load.mode);
        LogExceptions([&] { load.operation->Complete(); });
    }
}

void SceneManager::FinishUnloads() {
    const auto operations = std::exchange(_unloads, {});
    // Backwards, because erasing shifts the later scenes down: when scene 1 of three goes, scene 2
    // takes its place, and it has been seen already.
    for (size_t i = _scenes.size(); i-- > 0;) {
        if (!_scenes[i]->_isUnloading) continue;
        _scenes[i]->Root().Shutdown();
        // Taken out of the list before it is destroyed, so that its destructor runs when _scenes
        // no longer holds an empty entry.
        const std::unique_ptr<Scene> scene = std::move(_scenes[i]);
        _scenes.erase(_scenes.begin() + i);
    }
    for (const auto& operation : operations) LogExceptions([&] { operation->Complete(); });
}

void SceneManager::DestroyDoomed() {
    // One destruction may doom more.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            // The reference may be empty by now, if the component went with an earlier
            // destruction.
            if (component) component->Owner().Remove(*component);
        }
        for (const Ref<GameObject>& object : std::exchange(_doomedObjects, {})) {
            if (!object || !object->_parent) continue;
            object->Shutdown();
            // Read before Detach, whose result is dropped here: the object is destroyed with it.
            GameObject* parent = object->_parent;
            object->Detach();
            parent->NotifyChildrenChanged();
        }
    }
}

// Queued operations are dropped without being completed. The loop repeats because objects may make
// others, or load scenes, while they shut down; it ends when no scene and no persistent object is
// left.
void SceneManager::DestroyEverything() {
    _loads.clear();
    _unloads.clear();
    while (!_scenes.empty() || _persistent.Root().ChildCount() > 0) {
        for (const auto& scene : _scenes) scene->_isUnloading = true;
        FinishUnloads();
        for (const auto& object : _persistent.Root().Children()) Destroy(*object);
        DestroyDoomed();
    }
}

}  // namespace engine

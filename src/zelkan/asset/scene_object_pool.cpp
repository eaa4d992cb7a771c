/*
 * Lends out objects by asset path and takes them back for reuse. Instantiate prefers an idle
 * object and otherwise has the loader make one, whose Tag records the path; Destroy reads that Tag
 * to find the list to return it to. Objects in use are not in the pool, so Dispose leaves them
 * alone.
 */
#include "zelkan/asset/scene_object_pool.h"

#include <algorithm>

#include "engine/core/fields.h"

namespace zelkan::asset {

using namespace engine;

void SceneObjectPool::Tag::Describe(Fields& fields) {
    fields("assetPath", assetPath);
}

GameObject* SceneObjectPool::Instantiate(const std::string& assetPath, Vec3 position, Quat rotation,
                                         GameObject* parent) {
    if (GameObject* idle = TakeIdle(assetPath)) {
        idle->SetParent(parent);
        idle->SetRotation(rotation);
        idle->SetPosition(position);
        // Activated last, so that the object wakes up already in place.
        idle->SetActive(true);
        return idle;
    }
    GameObject* made = _assetLoader.Instantiate(assetPath, position, rotation, parent);
    if (made) {
        made->AddComponent<Tag>().assetPath = assetPath;
    } else {
        Log::Error("Instantiate error :{}", assetPath);
    }
    return made;
}

GameObject* SceneObjectPool::TakeIdle(const std::string& assetPath) {
    // Idle objects may have gone with their scene.
    for (auto& idle = _pool[assetPath]; !idle.empty();) {
        GameObject* newest = idle.back();
        idle.pop_back();
        // A destroyed object reads as null here and is dropped from the list.
        if (newest) return newest;
    }
    return nullptr;
}

void SceneObjectPool::Destroy(GameObject* object) {
    const Tag* tag = object ? object->GetComponent<Tag>() : nullptr;
    if (!tag) return engine::Destroy(object);

    object->SetActive(false);
    object->SetParent(_cacheParent);
    auto& idle = _pool[tag->assetPath];
    // An object destroyed twice is listed once; otherwise two later calls could be given the same
    // object.
    if (!std::ranges::count(idle, object, &Ref<GameObject>::Get)) idle.emplace_back(object);
}

void SceneObjectPool::Dispose() {
    for (const auto& [path, idle] : _pool) {
        for (GameObject* object : idle) engine::Destroy(object);
    }
    _pool.clear();
}

}  // namespace zelkan::asset

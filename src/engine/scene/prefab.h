#pragma once

#include <memory>

#include "engine/core/asset.h"
#include "engine/scene/game_object.h"

namespace engine {

/// An object template: a tree of objects that sleeps outside every scene and is there to be copied. A scene
/// is a template whose root's children become the scene's top objects. The notation is in docs/content.md.
class Prefab : public Asset {
public:
    GameObject& Root() const { return *_root; }

    void Load(const Value& description, LoadContext& context) override;

private:
    std::unique_ptr<GameObject> _root;
};

/// Copies an object with everything below it: names, poses, components and their stored fields. References
/// within the original lead to the matching parts of the copy. The copy keeps the original's name and local
/// pose, and wakes under `parent`, or at the top of the active scene.
GameObject& Instantiate(GameObject& original, GameObject* parent = nullptr);

/// The same, placed in the world before it wakes.
GameObject& Instantiate(GameObject& original, Vec3 position, Quat rotation, GameObject* parent = nullptr);

/// Raises NullReferenceError for a template that is missing.
GameObject& Instantiate(const std::shared_ptr<Prefab>& prefab, GameObject* parent = nullptr);

}  // namespace engine

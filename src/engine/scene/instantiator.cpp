/*
 * Copies an object tree in two passes, then hands the copy to a parent. CopyTree makes the objects
 * and components and notes in _copies which copy stands for which original. The constructor fills
 * in the component fields afterwards with that map, so a reference may lead to a part that comes
 * later in the tree. Until it is placed the copy has no parent, which is when Instantiate sets its
 * pose.
 */
#include "engine/scene/instantiator.h"

#include "engine/scene/prefab.h"
#include "engine/scene/scene_manager.h"

namespace engine {

// CopyTree fills _copies and _components while _copy is being initialised, so both must stay
// declared before it.
Instantiator::Instantiator(GameObject& original) : _copy(CopyTree(original)) {
    for (const auto& [copy, source] : _components) Fields::Of(*copy).CopyFrom(Fields::Of(*source), _copies);
}

std::unique_ptr<GameObject> Instantiator::CopyTree(GameObject& original) {
    auto copy = std::make_unique<GameObject>(original._name);
    copy->_layer = original._layer;
    copy->_isActiveSelf = original._isActiveSelf;
    copy->_localPosition = original._localPosition;
    copy->_localRotation = original._localRotation;
    copy->_localAngles = original._localAngles;
    copy->_localScale = original._localScale;
    _copies.emplace(&original, copy.get());

    for (const auto& component : original._components) {
        Component& twin = copy->AddComponent(component->_factory);
        twin.SetEnabled(component->IsEnabled());
        _copies.emplace(component.get(), &twin);
        _components.emplace_back(&twin, component.get());
    }
    copy->_children.reserve(original._children.size());
    for (const auto& child : original._children)
        copy->_children.emplace_back(CopyTree(*child))->_parent = copy.get();
    return copy;
}

GameObject& Instantiator::PlaceUnder(GameObject* parent) {
    return (parent ? *parent : SceneManager::Get().ActiveScene().Root()).Adopt(std::move(_copy));
}

void Instantiator::PlaceChildrenUnder(GameObject& parent) {
    // Lowered while the children move over, so that none wakes before its siblings are there;
    // SyncActivation then settles the whole group.
    parent._isActiveInHierarchy = false;
    while (_copy->ChildCount() > 0) parent.Adopt(_copy->Child(0).Detach());
    parent.SyncActivation();
}

GameObject& Instantiate(GameObject& original, GameObject* parent) {
    return Instantiator(original).PlaceUnder(parent);
}

GameObject& Instantiate(GameObject& original, Vec3 position, Quat rotation, GameObject* parent) {
    Instantiator instantiator(original);
    // The copy has no parent yet, so SetPosition would store the world position as a local one.
    // The conversion has to go through the future parent.
    instantiator.Copy().SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    instantiator.Copy().SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
    return instantiator.PlaceUnder(parent);
}

GameObject& Instantiate(const std::shared_ptr<Prefab>& prefab, GameObject* parent) {
    if (!prefab) throw NullReferenceError();
    return Instantiate(prefab->Root(), parent);
}

}  // namespace engine

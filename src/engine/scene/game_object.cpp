/*
 * Keeps the tree of scene objects and carries changes of parent or activity to the components in
 * it. A change first updates the links and active flags, and only then runs callbacks, which may
 * themselves alter the tree. `SetParent` passes ownership through `Detach` and `Adopt`; activation
 * goes through `UpdateActiveFlags` and `SyncComponents`. Walks that run callbacks therefore use
 * indices and revision counts instead of iterators.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"

namespace engine {

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    if (!parent) parent = &SceneManager::Get().ActiveScene().Root();
    auto object = std::make_unique<GameObject>(std::move(name));
    // Copied before `Adopt`, whose callbacks may already read it. Later changes to the parent's
    // layer do not reach the child.
    object->_layer = parent->_layer;
    return parent->Adopt(std::move(object));
}

std::string GameObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("a layer is a number from 0 to 31");
    _layer = layer;
}

/// Callbacks may add components and move children as the walk goes, hence the indices. When the children
/// changed under a walk that may visit a component twice, it goes over them again from the first, since a
/// reordering or a removal ahead of its place would make it miss one that is still here.
template <class Visit>
void GameObject::ForEachComponentBelow(const Visit& visit, bool mayRepeat) {
    for (size_t i = 0; i < _components.size(); ++i) visit(*_components[i]);
    for (size_t i = 0; i < _children.size();) {
        GameObject* child = _children[i].get();
        const uint32_t revision = _childrenRevision;
        child->ForEachComponentBelow(visit, mayRepeat);
        if (mayRepeat && revision != _childrenRevision) {
            // Starting over ends only once a full pass leaves the children alone, so the visit
            // must settle down when repeated.
            i = 0;
        } else if (i < _children.size() && _children[i].get() == child) {
            // If the child has left, its successor now holds this index: when A leaves A, B, C,
            // index 0 is B and must not be skipped.
            ++i;
        }
    }
}

void GameObject::SetActive(bool active) {
    if (active == _isActiveSelf) return;
    _isActiveSelf = active;
    SyncActivation();
    if (_parent) _parent->NotifyChildrenChanged();
}

void GameObject::SyncActivation() {
    // When this object's flag stays the same, so do those below it, and no component needs a call.
    if (UpdateActiveFlags()) SyncComponents();
}

void GameObject::SyncComponents() {
    // Waking is a walk of its own, ahead of enabling, so that an `OnEnable` can rely on the other
    // components below having had their `Awake`.
    std::vector<Ref<Component>> woken;
    if (_isActiveInHierarchy) {
        ForEachComponentBelow(
            [&](Component& component) {
                if (!component._isAwake) woken.emplace_back(component);
                component.Wake();
            },
            true);
    }
    ForEachComponentBelow(
        [](Component& component) {
            component.SyncLife();
            // `SyncLife` alone is not enough: a disabled component may have routines running, yet
            // has no change of state to react to.
            if (!component.Owner().IsActiveInHierarchy()) component.StopAllRoutines();
        },
        true);
    // One that moved away as it woke, to outlast its scene perhaps, was missed by that walk.
    for (Component* component : woken) {
        if (component) component->SyncLife();
    }
}

bool GameObject::UpdateActiveFlags() {
    // A scene's hidden root is active by itself. An object with neither scene nor parent is
    // inactive, which keeps templates asleep.
    const bool isActive = _scene || (_isActiveSelf && _parent && _parent->_isActiveInHierarchy);
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return false;
    // The whole subtree gets its flags before any callback runs, so no callback sees a
    // half-updated tree.
    for (const auto& child : _children) child->UpdateActiveFlags();
    return true;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    if (!GetScene()) throw std::logic_error("the template object " + Path() + " cannot be moved");
    if (!parent) parent = &GetScene()->Root();
    // Naming the current parent changes nothing, not even the order among siblings.
    if (parent == _parent) return;
    // Moving an object below itself would make a ring that owns itself and is cut off from the
    // scene.
    if (parent->IsWithin(*this)) throw std::invalid_argument(Path() + " cannot be put below itself");

    if (keepWorldPose) {
        const Vec3 outer = parent->LossyScale();
        // The world scale and rotation are read before any local field is overwritten, since they
        // are computed from those fields.
        const Vec3 scale = LossyScale();
        const Quat rotation = Rotation();
        _localPosition = parent->InverseTransformPoint(Position());
        _localRotation = glm::inverse(parent->Rotation()) * rotation;
        // Angles set earlier describe the old rotation, and `LocalEulerAngles` would go on
        // returning them.
        _localAngles.reset();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scaled by 2 becomes 3. Where the parent's scale is
            // 0 no value would do, so the local scale stays.
            if (outer[axis] != 0) _localScale[axis] = scale[axis] / outer[axis];
        }
    }
    // Kept here because `Detach` clears `_parent`. The old parent hears of the loss only after the
    // new one has taken the object in.
    GameObject* previous = _parent;
    parent->Adopt(Detach());
    previous->NotifyChildrenChanged();
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
    GameObject& adopted = *_children.emplace_back(std::move(child));
    ++_childrenRevision;
    adopted._parent = this;
    adopted.MarkPoseChanged();
    // This walk does not repeat, as a second visit would call `OnParentChanged` again.
    adopted.ForEachComponentBelow([](Component& component) {
        if (component._isAwake) LogExceptions([&] { component.OnParentChanged(); });
    });
    // Even when its flags stay as they were: a callback may have taken it out of a walk that was waking or
    // putting to sleep the tree that it was in, before the walk reached it.
    adopted.UpdateActiveFlags();
    adopted.SyncComponents();
    NotifyChildrenChanged();
    return adopted;
}

// Requires a parent. The active flags are left as they were, so a move between two active parents
// does not disable and enable the components.
std::unique_ptr<GameObject> GameObject::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    // Ownership is taken out before the erase, which would otherwise destroy the object.
    std::unique_ptr<GameObject> self = std::move(*place);
    _parent->_children.erase(place);
    ++_parent->_childrenRevision;
    _parent = nullptr;
    return self;
}

void GameObject::NotifyChildrenChanged() {
    for (size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_isAwake) LogExceptions([&] { _components[i]->OnChildrenChanged(); });
    }
}

bool GameObject::IsWithin(const GameObject& other) const {
    return this == &other || (_parent && _parent->IsWithin(other));
}

Scene* GameObject::GetScene() const {
    return _parent ? _parent->GetScene() : _scene;
}

GameObject* GameObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // Siblings may share a name: if the first "Hit" has no "Animation" below it, the search
        // goes on to the next "Hit".
        if (GameObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int GameObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) -
                            siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    const auto from = _parent->_children.begin() + SiblingIndex();
    const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from == to) return;
    // Only the objects between the two places shift by one. In A, B, C, D, moving A to 2 gives B,
    // C, A, D, and moving D to 1 gives A, D, B, C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    ++_parent->_childrenRevision;
    _parent->NotifyChildrenChanged();
}

Component& GameObject::AddComponent(Component::Factory factory) {
    Component& component = *_components.emplace_back(factory());
    // The owner must be set before `Wake`, which asks it whether the object is active.
    component._owner = this;
    component._factory = factory;
    component.Wake();
    component.SyncLife();
    return component;
}

void GameObject::Remove(Component& component) {
    // The last callbacks run while the component is still on its object. The erase then destroys
    // it, so the reference is dead afterwards.
    component.Shutdown();
    std::erase_if(_components, [&](const auto& held) { return held.get() == &component; });
}

void GameObject::Shutdown() {
    // Twice, for whatever the first round's callbacks moved in here.
    for (int round = 0; round < 2; ++round) {
        // Repeating is harmless because `Component::Shutdown` returns at once the second time.
        ForEachComponentBelow([](Component& component) { component.Shutdown(); }, true);
    }
}

void Destroy(GameObject* object) {
    if (object) SceneManager::Get().Destroy(*object);
}

void Destroy(Component* component) {
    if (component) SceneManager::Get().Destroy(*component);
}

void DontDestroyOnLoad(GameObject& object) {
    // The object keeps its place in the world, and a template object throws, both by way of
    // `SetParent`.
    object.SetParent(&SceneManager::Get().PersistentScene().Root());
}

}  // namespace engine

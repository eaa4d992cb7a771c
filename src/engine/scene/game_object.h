#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {

class Scene;

/// A thing in a scene: a name, a place, components and children. Its parent owns it (its scene, at the top),
/// and everything else holds a `Ref`. It is its own transform.
class GameObject final : public Object {
public:
    /// A new, active, empty object under `parent`, or at the top of the active scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    /// An object outside every scene, as the root of a template is. Nothing in it ever wakes.
    explicit GameObject(std::string name) : _name(std::move(name)) {}
    GameObject(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top down to this object, divided by "/".
    std::string Path() const;

    /// From 0 to 31; cameras and physics queries pick objects by a mask of these bits.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    // Activation

    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Active, as are all the objects above it, and in a scene.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool active);

    // Hierarchy

    /// Null at the top of a scene.
    GameObject* Parent() const { return _parent && !_parent->_scene ? _parent : nullptr; }
    /// Makes it the last child of `parent`, or with null moves it to the top of its scene.
    void SetParent(GameObject* parent, bool keepWorldPose = true);
    /// Whether it is `other` or lies anywhere below it.
    bool IsWithin(const GameObject& other) const;
    /// Null inside a template.
    Scene* GetScene() const;

    std::span<const std::unique_ptr<GameObject>> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    GameObject& Child(int index) const { return *_children.at(index); }
    /// Makes room for this many children, so that taking up to that many in allocates nothing.
    void ReserveChildren(size_t count) { _children.reserve(count); }
    /// The object at a path of child names such as "Hit/Animation", active or not; null when there is none.
    GameObject* Find(std::string_view path) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(_parent ? _parent->ChildCount() - 1 : 0); }

    // Components

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// On an active object the component has woken by the time this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(MakeComponent<T>));
    }
    Component& AddComponent(Component::Factory factory);

    /// The first component that is a T (a class or an interface); null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// The first T on the object at `path` (as for `Find`); null when either is missing.
    template <class T>
    T* FindComponent(std::string_view path) const {
        const GameObject* found = Find(path);
        return found ? found->GetComponent<T>() : nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    /// On this object or the nearest one above it.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    /// On this object or below it, depth first. Passes over inactive children unless asked not to.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = GetComponent<T>();
        for (const auto& child : _children) {
            if (found) break;
            if (includeInactive || child->_isActiveSelf)
                found = child->GetComponentInChildren<T>(includeInactive);
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Collect(found, includeInactive);
        return found;
    }

    // Pose relative to the parent

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    /// The angles as they were set, when the rotation was last set by angles.
    Vec3 LocalEulerAngles() const { return _localAngles ? *_localAngles : ToEuler(_localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalEulerAngles(Vec3 degrees);
    void SetLocalPositionX(float x) { SetLocalPosition({x, _localPosition.y, _localPosition.z}); }
    void SetLocalPositionY(float y) { SetLocalPosition({_localPosition.x, y, _localPosition.z}); }
    void SetLocalPositionZ(float z) { SetLocalPosition({_localPosition.x, _localPosition.y, z}); }

    // Pose in the world

    const Mat4& LocalToWorld() const;
    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales from the top down.
    Vec3 LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPositionX(float x) { SetPosition({x, Position().y, Position().z}); }
    void SetPositionY(float y) { SetPosition({Position().x, y, Position().z}); }
    void SetPositionZ(float z) { SetPosition({Position().x, Position().y, z}); }

    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(_localRotation * FromEuler(degrees))); }

    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    friend class Instantiator;
    friend class Scene;
    friend class SceneManager;

    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const auto& child : _children) {
            if (includeInactive || child->_isActiveSelf) child->Collect(found, includeInactive);
        }
    }

    /// Takes ownership of `child`, and wakes it when that makes it active.
    GameObject& Adopt(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> Detach();
    void Remove(Component& component);
    /// Runs the last callbacks of every component here and below.
    void Shutdown();

    void SyncActivation();
    /// Wakes, enables and disables the components here and below as the flags now ask.
    void SyncComponents();
    bool UpdateActiveFlags();
    /// `mayRepeat` for a visit that does nothing the second time, which makes the walk reach every component
    /// that stays below even when callbacks reorder or move the children.
    template <class Visit>
    void ForEachComponentBelow(const Visit& visit, bool mayRepeat = false);
    void NotifyChildrenChanged();
    void MarkPoseChanged();

    std::string _name;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;  ///< Set only on the hidden object that holds a scene's top objects.
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    uint32_t _childrenRevision = 0;  ///< Changes whenever a child comes, goes or moves.
    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    std::optional<Vec3> _localAngles;
    mutable Mat4 _localToWorld{1};
    mutable bool _isPoseStale = true;
};

/// Destroys the object with everything below it, or the one component, at the end of the step. Null is fine.
void Destroy(GameObject* object);
void Destroy(Component* component);

/// Moves the object to the top of the scene that is never unloaded.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine

#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Fields;
class GameObject;

/// One ability of a scene object. Derive from it, declare the stored fields in `Describe`, override the
/// callbacks that matter, and put `REGISTER_COMPONENT(Type);` in the source file. An exception from a
/// callback is logged, and the step goes on.
class Component : public Object {
public:
    using Factory = std::unique_ptr<Component> (*)();

    Component() = default;
    Component(const Component&) = delete;

    /// The scene object that carries it. Not yet known in the constructor: do set-up in `Awake`.
    GameObject& Owner() const { return *_owner; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy: between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isLive; }

    /// Runs the routine to its first wait, and from there on once a step. It stops when the object is
    /// deactivated or the component destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Declares the stored fields; see Fields. An override calls its base class's first.
    virtual void Describe(Fields&) {}
    /// The stored fields have been read from content: the place to expand shorthands, or to raise a
    /// DataError.
    virtual void OnLoaded() {}
    /// An animation has written to stored fields, past any setter.
    virtual void OnFieldsChanged() {}

    /// A trigger contact of a collider on the same object began or ended.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    /// Once, when the object first becomes active, with every field set and before any `OnEnable`.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}

    /// Every step while active and enabled. These base versions take the component off the list for good, so
    /// a component that does not override them costs nothing; an override must not call them.
    virtual void FixedUpdate() { StopCalling(Tick::Fixed); }
    virtual void Update() { StopCalling(Tick::Normal); }
    virtual void LateUpdate() { StopCalling(Tick::Late); }

    /// Lower comes first; components of equal order go in the order in which they were enabled.
    virtual int UpdateOrder() const { return 0; }
    /// Turns the three updates off and on again, for a component that is idle most of the time.
    void SetUpdating(bool updating);

    /// The object's place in the world changed since it was last read. Called on inactive objects too; do no
    /// more here than take note.
    virtual void OnPoseChanged() {}
    /// The object, or one above it, got another parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    friend class GameObject;
    friend class Instantiator;
    friend class UpdateLoop;

    enum Tick { Fixed, Normal, Late, COUNT };

    void Wake();
    /// Runs `OnEnable` or `OnDisable` when the flags now ask for it.
    void SyncLife();
    void Shutdown();
    void StopCalling(Tick tick);

    GameObject* _owner = nullptr;
    Factory _factory = nullptr;
    std::vector<RoutineHandle> _routines;
    std::array<bool, COUNT> _wantsTick{true, true, true};
    std::array<bool, COUNT> _isListed{};
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isLive = false;
    bool _hasStarted = false;
    bool _isUpdating = true;
    bool _isShutDown = false;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

bool RegisterComponent(std::string_view name, Component::Factory factory);

}  // namespace engine

/// Lets content name the component. Goes in its source file, inside its namespace.
#define REGISTER_COMPONENT(Type) REGISTER_COMPONENT_AS(Type, #Type)

/// The same under another name, for two classes that differ only in their namespaces.
#define REGISTER_COMPONENT_AS(Type, name)                       \
    [[maybe_unused]] static const bool IS_##Type##_REGISTERED = \
        ::engine::RegisterComponent(name, ::engine::MakeComponent<Type>)

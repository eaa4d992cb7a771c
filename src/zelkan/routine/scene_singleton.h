#pragma once

#include "engine/core/names.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace zelkan::routine {

/// The base of a component of which there is one, which outlasts scene changes:
/// `class Jukebox : public SceneSingleton<Jukebox>`. The first to wake wins; a later one destroys its object.
template <class T>
class SceneSingleton : public engine::Component {
public:
    /// Makes the object "[T]" when there is no instance yet.
    static T& Instance() {
        if (!Slot()) engine::GameObject::Create("[" + engine::TypeName(typeid(T)) + "]").AddComponent<T>();
        return *Slot();
    }

protected:
    /// Takes the place of `Awake`, for the one instance only.
    virtual void OnAwake() {}

private:
    struct Holder {
        engine::Ref<T> instance;
    };

    static engine::Ref<T>& Slot() { return engine::World::Get<Holder>().instance; }

    void Awake() final {
        if (Slot()) {
            SetEnabled(false);  // Destruction waits for the end of the step, and a copy must not update.
            return engine::Destroy(&Owner());
        }
        Slot() = static_cast<T*>(this);
        engine::DontDestroyOnLoad(Owner());
        OnAwake();
    }
};

}  // namespace zelkan::routine

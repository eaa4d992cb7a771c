#pragma once

#include <functional>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {

/// The component as a `Handler`, when it is one and is enabled.
template <class Handler>
Handler* AsLiveHandler(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The nearest object, from `object` upwards, with an enabled `Handler`.
template <class Handler>
GameObject* FindEventHandler(GameObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (AsLiveHandler<Handler>(*component)) return object;
        }
    }
    return nullptr;
}

/// Calls every enabled `Handler` on the object, which may be null, and logs what they raise.
template <class Handler, class Function, class... Args>
void ExecuteEvent(GameObject* object, Function function, const Args&... args) {
    // By index, because a handler may add components.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        if (Handler* handler = AsLiveHandler<Handler>(*object->Components()[i]))
            LogExceptions([&] { std::invoke(function, *handler, args...); });
    }
}

}  // namespace engine

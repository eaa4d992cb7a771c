#pragma once

#include "engine/scene/game_object.h"

namespace zelkan::util {

struct ObjectLayerExtensions {
    /// Puts the object and everything below it on the layer.
    static void SetLayerRecursively(engine::GameObject& object, int layer) {
        object.SetLayer(layer);
        for (const auto& child : object.Children()) SetLayerRecursively(*child, layer);
    }
};

using LayerUtil = ObjectLayerExtensions;

struct GetComponentExtensions {
    /// Looks on the object and above it. `target` is null when there is none.
    template <class T>
    static bool TryGetComponentInParent(const engine::GameObject& object, T*& target) {
        target = object.GetComponentInParent<T>();
        return target != nullptr;
    }
    template <class T>
    static bool TryGetComponentInParent(const engine::Component& component, T*& target) {
        return TryGetComponentInParent(component.Owner(), target);
    }
};

}  // namespace zelkan::util

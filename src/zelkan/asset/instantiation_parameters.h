#pragma once

#include <optional>

#include "engine/scene/prefab.h"

namespace zelkan::asset {

/// Where the copy of a template goes. By default: to the top of the active scene, posed as the template is.
class InstantiationParameters {
public:
    InstantiationParameters() = default;
    /// With `worldPositionStays` the template's pose is taken as a world pose, otherwise as a local one.
    InstantiationParameters(engine::GameObject* parent, bool worldPositionStays);
    InstantiationParameters(engine::Vec3 position, engine::Quat rotation, engine::GameObject* parent);

    bool IsSetPositionRotation() const { return _position || _rotation; }

    /// Null when the parent has been destroyed in the meantime: the copy would have gone with it.
    engine::GameObject* Instantiate(const engine::Prefab& prefab) const;

private:
    engine::Ref<engine::GameObject> _parent;
    bool _hasParent = false;
    bool _worldPositionStays = false;
    std::optional<engine::Vec3> _position;
    std::optional<engine::Quat> _rotation;
};

}  // namespace zelkan::asset

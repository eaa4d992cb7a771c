/*
 * Picks one of three ways to copy a template: at a given pose, at the template's pose below the
 * parent, or at the template's pose kept in the world.
 */
#include "zelkan/asset/instantiation_parameters.h"

namespace zelkan::asset {

using namespace engine;

namespace {

/// The local scale that comes to `scale` in the world. A flattened parent leaves nothing to make up for.
Vec3 ScaleUnder(const GameObject& parent, Vec3 scale) {
    // With a wanted scale of 3 and an inherited scale of 2, the local scale becomes 1.5, as 1.5 *
    // 2 = 3.
    const Vec3 inherited = parent.LossyScale();
    for (int axis = 0; axis < 3; ++axis) {
        if (inherited[axis] != 0) scale[axis] /= inherited[axis];
    }
    return scale;
}

}  // namespace

InstantiationParameters::InstantiationParameters(GameObject* parent, bool worldPositionStays)
    : _parent(parent), _hasParent(parent != nullptr), _worldPositionStays(worldPositionStays) {}

InstantiationParameters::InstantiationParameters(Vec3 position, Quat rotation, GameObject* parent)
    : _parent(parent), _hasParent(parent != nullptr), _position(position), _rotation(rotation) {}

GameObject* InstantiationParameters::Instantiate(const Prefab& prefab) const {
    // The reference reads as null once the parent is destroyed; _hasParent tells that from never
    // having had one.
    if (_hasParent && !_parent) return nullptr;
    GameObject& original = prefab.Root();
    // Both optionals can be read, since the constructors set both or neither.
    if (IsSetPositionRotation()) return &engine::Instantiate(original, *_position, *_rotation, _parent);
    if (!_parent || !_worldPositionStays) return &engine::Instantiate(original, _parent);

    GameObject& copy = engine::Instantiate(original, original.Position(), original.Rotation(), _parent);
    copy.SetLocalScale(ScaleUnder(*_parent, original.LocalScale()));
    return &copy;
}

}  // namespace zelkan::asset

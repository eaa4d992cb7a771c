#pragma once

#include <cstdint>
#include <optional>

#include "engine/physics/shape.h"
#include "engine/scene/game_object.h"

namespace engine {

/// A trigger volume. When two begin or cease to overlap, and one has a Rigidbody, the components of both
/// objects get `OnTriggerEnter` or `OnTriggerExit`.
///
/// A collider that is disabled, inactive or scaled to nothing touches nothing. Disabling or deactivating it
/// ends its contacts without an exit, and it enters afresh when it is back.
class Collider : public Component {
public:
    /// Relative to the object, like every measure of a collider.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);

    virtual Shape WorldShape() const = 0;
    /// The axis-aligned box around it, in the world.
    Bounds WorldBounds() const { return WorldShape().GetBounds(); }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { MarkChanged(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override { MarkChanged(); }

    void MarkChanged();

private:
    friend class Physics;

    Vec3 _center;

    std::optional<Shape> _indexed;  ///< As the index knows it.
    uint64_t _serial = 0;           ///< New each time it is enabled.
    bool _isChanged = false;
};

class BoxCollider : public Collider {
public:
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

    Shape WorldShape() const override;
    void Describe(Fields& fields) override;

private:
    Vec3 _size{1};
};

/// Stays round under any scale, by taking the largest of the three.
class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    Shape WorldShape() const override;
    void Describe(Fields& fields) override;

private:
    float _radius = 0.5f;
};

/// Marks the colliders of its own object as a moving party, which looks for contacts. It moves nothing.
class Rigidbody : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

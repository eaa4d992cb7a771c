/*
 * Keeps the physics system informed of colliders and bodies. A change of shape or pose only queues
 * the collider, and Physics works out its world shape at the next reindexing; disabling takes it
 * out of the index at once.
 */
#include "engine/physics/collider.h"

#include "engine/core/fields.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(Rigidbody);

void Collider::Describe(Fields& fields) {
    fields("center", _center);
}

void Collider::SetCenter(Vec3 center) {
    _center = center;
    MarkChanged();
}

void Collider::OnEnable() {
    // Counts from 1, as 0 marks a disabled collider. With a new number, contacts from before no
    // longer match.
    _serial = ++World::Get<Physics>()._lastSerial;
    MarkChanged();
}

void Collider::OnDisable() {
    _serial = 0;
    World::Get<Physics>().Place(*this, std::nullopt);
}

void Collider::MarkChanged() {
    // The flag keeps a collider from being queued twice before the next reindexing.
    if (IsActiveAndEnabled() && !std::exchange(_isChanged, true))
        World::Get<Physics>()._changed.emplace_back(this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", _size);
}

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    MarkChanged();
}

Shape BoxCollider::WorldShape() const {
    // The box takes half extents: a size of 2 under a scale of 3 gives 3.
    return Shape::Box(Owner().TransformPoint(Center()), _size * Owner().LossyScale() * 0.5f,
                      Owner().Rotation());
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    MarkChanged();
}

Shape SphereCollider::WorldShape() const {
    // With a radius of 0.5, a scale of (1, -4, 2) gives 2.
    const Vec3 scale = glm::abs(Owner().LossyScale());
    return Shape::Sphere(Owner().TransformPoint(Center()), _radius * std::max({scale.x, scale.y, scale.z}));
}

void Rigidbody::OnEnable() {
    World::Get<Physics>()._bodies.push_back(this);
}

void Rigidbody::OnDisable() {
    std::erase(World::Get<Physics>()._bodies, this);
}

}  // namespace engine

/*
 * Lays the patterns end to end once, in the first step, and then in each late update moves every
 * piece by whole lengths of the loop, so that it stays within one loop from a line behind the
 * camera.
 */
#include "engine/render/scenery_loop.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/prefab.h"

namespace engine {

REGISTER_COMPONENT(SceneryLoop);

void SceneryLoop::Describe(Fields& fields) {
    fields("period", _period);
    fields("copies", _copies);
    fields("behind", _behind);
    fields("follow", _follow);
    fields("drift", _drift);
    fields("rise", _rise);
}

void SceneryLoop::Start() {
    if (_period <= 0) throw DataError(Owner().Path() + ": the period must be positive");
    // Counted before any copy is made, because the copies join the same parent.
    const int count = Owner().ChildCount();
    for (int copy = 0; copy < _copies; ++copy) {
        for (int i = 0; i < count; ++i) {
            GameObject& original = Owner().Child(i);
            _pieces.push_back({copy == 0 ? original : Instantiate(original, &Owner()),
                               original.LocalPosition().z + static_cast<float>(copy) * _period});
        }
    }
}

void SceneryLoop::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const double cameraZ = camera->Owner().Position().z;
    const double span = _period * static_cast<double>(_copies);
    const double shift = cameraZ * _follow + Time::Now() * _drift;
    for (const Piece& piece : _pieces) {
        const double z = piece.home + shift;
        // The fewest laps that bring the piece level with the line or past it. With the camera at
        // 100, 10 behind, a span of 40 and z at 5, that is ceil(85 / 40) = 3, so it lands at 125,
        // between 90 and 130.
        const double laps = std::ceil((cameraZ - _behind - z) / span);
        if (!piece.object) continue;
        const double placed = z + laps * span;
        piece.object->SetPositionZ(static_cast<float>(placed));
        if (_rise <= 0) continue;
        Vec3 scale = piece.object->LocalScale();
        // Measured from the far end: at 125 of 130 with a rise of 10, the height is half.
        scale.y = glm::smoothstep(0.0f, _rise, static_cast<float>(cameraZ - _behind + span - placed));
        piece.object->SetLocalScale(scale);
    }
}

}  // namespace engine

/*
 * Puts a mesh in the world, culls it against the view and queues it for drawing. The drawing and
 * the bounds both rest on the virtual Place, so the skinned kind needs only its own placement,
 * made from two markers, to have both follow.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/plain_materials.h"

namespace engine {

REGISTER_COMPONENT(MeshRenderer);
REGISTER_COMPONENT(SkinnedMeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", _mesh);
}

Bounds MeshRenderer::GetBounds() const {
    return BoundsAt(Place());
}

Bounds MeshRenderer::BoundsAt(const Placement& placement) const {
    Bounds local = _mesh ? _mesh->GetBounds() : Bounds{};
    // Only the positive half moves, so the box grows on one side: from -1 to 1 with a stretch of
    // 4, the centre becomes 2 and the extent 3, which is -1 to 5.
    local.center += placement.stretch * 0.5f;
    local.extents += glm::abs(placement.stretch) * 0.5f;
    return local.Transformed(placement.toWorld);
}

void MeshRenderer::Submit(DrawList& list) const {
    if (!_mesh) return;
    const Placement placement = Place();
    const Bounds bounds = BoundsAt(placement);
    if (!list.GetView().Sees(bounds)) return;
    list.AddMesh(*_mesh, SharedMaterial() ? *SharedMaterial() : plain_materials::Surface(),
                 {glm::transpose(placement.toWorld), Tint(), Vec4(placement.stretch, placement.axis)},
                 bounds.center);
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields("start", _start);
    fields("end", _end);
    fields("axis", _axis);
}

void SkinnedMeshRenderer::SetMarkers(GameObject* start, GameObject* end) {
    _start = start;
    _end = end;
}

MeshRenderer::Placement SkinnedMeshRenderer::Place() const {
    const auto locate = [&](const GameObject* marker) {
        return marker ? Owner().InverseTransformPoint(marker->Position()) : Vec3();
    };
    // Clamped because it indexes the vectors below.
    const int axis = glm::clamp(static_cast<int>(_axis), 0, 2);
    Vec3 low = locate(_start), high = locate(_end);
    // Whole points are swapped, so the stretch along the axis is not negative and the halves
    // cannot cross.
    if (low[axis] > high[axis]) std::swap(low, high);
    return {glm::translate(Owner().LocalToWorld(), low), high - low, axis};
}

}  // namespace engine

#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace engine {

/// Draws a mesh at its object.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    Bounds GetBounds() const override;
    void Submit(DrawList& list) const override;
    void Describe(Fields& fields) override;

protected:
    /// Where the mesh goes. Its vertices on the positive side of `axis` first move by `stretch`.
    struct Placement {
        Mat4 toWorld;
        Vec3 stretch;
        int axis = 0;
    };

    virtual Placement Place() const { return {Owner().LocalToWorld()}; }

private:
    Bounds BoundsAt(const Placement& placement) const;

    std::shared_ptr<Mesh> _mesh;
};

/// Draws a mesh stretched between two markers. The mesh is cut across `axis` at its origin and each half is
/// carried to one marker, so the ends keep their shape and reach past the markers by their own length.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    enum class Axis { X, Y, Z };

    /// In either order. A missing marker stands at the renderer's own origin.
    void SetMarkers(GameObject* start, GameObject* end);

    void Describe(Fields& fields) override;

protected:
    Placement Place() const override;

private:
    Ref<GameObject> _start;
    Ref<GameObject> _end;
    Axis _axis = Axis::Z;
};

}  // namespace engine

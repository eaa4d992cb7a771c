#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    float glow = 0;  ///< At 1 the vertex shows its own colour whatever the light.
    Vec2 uv;
    Color color;
};

/// Triangles, clockwise as seen from the front.
struct Geometry {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

/// A fixed shape to draw. Content composes it of generated shapes; see docs/content-3d.md.
class Mesh : public Asset, public Object {
public:
    Mesh() = default;
    explicit Mesh(Geometry geometry) { Assign(std::move(geometry)); }

    /// Empty once the graphics device has the mesh, unless another mesh was made of it first.
    const Geometry& GetGeometry() const { return _geometry; }
    size_t IndexCount() const { return _indexCount; }
    /// In the mesh's own space.
    const Bounds& GetBounds() const { return _bounds; }

    /// Keeps the geometry once the device has it, for making other meshes of this one. Raises DataError
    /// when it is gone already.
    void KeepGeometry() const;
    /// For the graphics device, which has the vertices now: lets go of the geometry unless it is kept.
    void NoteUploaded() const;

    void Load(const Value& description, LoadContext& context) override;

private:
    void Assign(Geometry geometry);

    mutable Geometry _geometry;
    size_t _indexCount = 0;
    Bounds _bounds;
    mutable bool _keepsGeometry = false;
    mutable bool _isUploaded = false;
};

}  // namespace engine

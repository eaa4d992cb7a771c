#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace engine {

/// What tells one copy of a mesh from the others in its batch.
struct MeshInstance {
    glm::mat3x4 toWorldRows{1};
    Color tint;
    Vec4 stretch;  ///< Moves the vertices on the positive side of the axis whose number is `w`.
};

/// What one view draws: culled, sorted and batched. It knows nothing of the graphics device, and keeps its
/// memory from frame to frame.
class DrawList {
public:
    /// One draw call: a range of `Instances` of a mesh or, with no mesh, a range of `QuadIndices`.
    struct Batch {
        const Material* material;
        const Mesh* mesh;
        bool isBlended;
        bool isMirrored;
        float depth;
        size_t first;
        size_t count;
    };

    void Begin(const View& view);
    /// Adds every enabled renderer on the layers of the mask.
    void AddScene(int layerMask);
    /// Sorts and batches what was added.
    void End();

    const View& GetView() const { return _view; }
    /// `center` decides its turn among transparent things.
    void AddMesh(const Mesh& mesh, const Material& material, const MeshInstance& instance, Vec3 center);
    /// Starts a group of unlit, two-sided quads, which are drawn in the order of adding.
    void BeginQuads(const Material& material, Vec3 center);
    void AddQuad(Vec3 center, Vec3 halfRight, Vec3 halfUp, Color color);

    /// The opaque ones, nearest first, so that what is hidden is not shaded.
    std::span<const Batch> OpaqueBatches() const { return std::span(_batches).first(_opaqueCount); }
    /// The others, farthest first.
    std::span<const Batch> BlendedBatches() const { return std::span(_batches).subspan(_opaqueCount); }
    bool IsEmpty() const { return _batches.empty(); }

    std::span<const MeshInstance> Instances() const { return _sortedInstances; }
    std::span<const MeshVertex> QuadVertices() const { return _quadVertices; }
    std::span<const uint32_t> QuadIndices() const { return _quadIndices; }

private:
    void Append(const Batch& item);

    View _view;
    std::vector<Batch> _items;  ///< Each a single instance of `_instances` or a range of `_quadVertices`.
    std::vector<MeshInstance> _instances;
    std::vector<MeshVertex> _quadVertices;

    std::vector<Batch> _batches;
    size_t _opaqueCount = 0;
    std::vector<MeshInstance> _sortedInstances;
    std::vector<uint32_t> _quadIndices;
};

}  // namespace engine

#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/gl/resources.h"

namespace engine::gl {

/// Draws the batches of a DrawList.
class MeshPainter {
public:
    MeshPainter(Device& device, Resources& resources);

    /// Sends the list's instances and quads to the device, and lights what follows.
    void Begin(const DrawList& list, const Atmosphere& atmosphere);
    void Draw(std::span<const DrawList::Batch> batches);

    /// Draws nothing with the material, both as it is and faded.
    void Rehearse(const Material& material);

private:
    void Use(const Material& material);
    void UseInstances(size_t first) const;

    Device& _device;
    Resources& _resources;
    std::vector<Program> _variants;
    Handle _instances{Kind::Buffer};
    VertexArray _quads;
    Vec4 _fogPlane;
    Mesh _nothing{{{MeshVertex{.normal = UP}}, {0, 0, 0}}};
};

}  // namespace engine::gl

#pragma once

#include <array>
#include <optional>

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
    /// Materials of one kind share the shaders that a software rasteriser compiles: those of their
    /// program, their state and the shape of their texture.
    static uint32_t KindOf(const Material& material);

private:
    /// The program for the material, made when first needed, as some are not.
    const Program& Variant(const Material& material);
    /// Gives the program the view and the light of the list that is being drawn.
    void Light(const Program& program) const;
    void Use(const Material& material);
    /// Points a vertex array at the start of the instance buffer, once: a driver may lay out its inputs
    /// anew, and compile its vertex shader again, for an array that keeps changing.
    void UseInstances() const;
    /// A batch's instances, at the start of the instance buffer.
    void SendInstances(std::span<const MeshInstance> instances) const;

    Device& _device;
    Resources& _resources;
    std::array<std::optional<Program>, 4> _variants;
    /// What every program is given of the list's view and light, for those made while it is drawn.
    struct {
        Mat4 worldToClip;
        Vec4 eye, sunDirection, sunColor, ambientAbove, ambientBelow, fogColor;
    } _lighting;
    Handle _instances{Kind::Buffer};
    std::span<const MeshInstance> _listInstances;
    VertexArray _quads;
    Vec4 _fogPlane;
    Mesh _nothing{{{MeshVertex{.normal = UP}}, {0, 0, 0}}};
};

}  // namespace engine::gl

#include "engine/render/gl/mesh_painter.h"

#include <GLES3/gl3.h>

#include "engine/core/time.h"
#include "engine/render/gl/shaders.h"

namespace engine::gl {

namespace {

constexpr int FIRST_INSTANCE_INPUT = 4;
constexpr int INSTANCE_INPUTS = sizeof(MeshInstance) / sizeof(Vec4);

Vec4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

State StateFor(const DrawList::Batch& batch) {
    const Material& material = *batch.material;
    const Cull hidden = batch.isMirrored ? Cull::Front : Cull::Back;
    return {.blend = batch.isBlended,
            .depthTest = material.depthTest,
            .depthWrite = material.depthWrite.value_or(material.blend == BlendMode::Opaque),
            .cull = material.doubleSided || !batch.mesh ? Cull::None : hidden};
}

bool Repeats(const Material& material) {
    return material.worldUv || material.tiling != Vec2(1) || material.offset != Vec2() ||
           material.scroll != Vec2();
}

}  // namespace

MeshPainter::MeshPainter(Device& device, Resources& resources) : _device(device), _resources(resources) {
    for (const char* defines :
         {"", "#define TEXTURED\n", "#define SHINY\n", "#define TEXTURED\n#define SHINY\n"})
        _variants.emplace_back(shaders::MESH_VERTEX, shaders::MESH_FRAGMENT, defines);
}

void MeshPainter::Begin(const DrawList& list, const Atmosphere& atmosphere) {
    const View& view = list.GetView();
    const float thickening = atmosphere.fogColor.a / std::max(atmosphere.fogEnd - atmosphere.fogStart, 1e-3f);
    _fogPlane = Vec4(view.forward, view.DepthOf({}) - atmosphere.fogStart) * thickening;
    const Vec3 sun = atmosphere.sunDirection == Vec3() ? UP : glm::normalize(atmosphere.sunDirection);
    for (const Program& program : _variants) {
        program.Use();
        program.Set("worldToClip", view.worldToClip);
        program.Set("eye", Vec4(view.eye, 1));
        program.Set("sunDirection", Vec4(sun, 0));
        program.Set("sunColor", ToVector(atmosphere.sunColor));
        program.Set("ambientAbove", ToVector(atmosphere.ambientAbove));
        program.Set("ambientBelow", ToVector(atmosphere.ambientBelow));
        program.Set("fogColor", ToVector(atmosphere.fogColor));
    }

    _quads.Fill(list.QuadVertices(), list.QuadIndices(), true);
    UseMeshVertices();

    // Quads are in the world already, and share a plain instance that comes before the list's own.
    const MeshInstance plain;
    const auto instances = std::as_bytes(list.Instances());
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(instances) + GLsizeiptr(sizeof plain), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof plain, &plain);
    glBufferSubData(GL_ARRAY_BUFFER, sizeof plain, std::ssize(instances), instances.data());
}

void MeshPainter::Draw(std::span<const DrawList::Batch> batches) {
    const Material* inUse = nullptr;
    for (const DrawList::Batch& batch : batches) {
        if (std::exchange(inUse, batch.material) != batch.material) Use(*batch.material);
        _device.Apply(StateFor(batch));
        if (batch.mesh) {
            _resources.Bind(*batch.mesh);
            UseInstances(1 + batch.first);
            _device.DrawTriangles(0, batch.mesh->GetGeometry().indices.size(), batch.count);
        } else {
            _quads.Bind();
            UseInstances(0);
            _device.DrawTriangles(batch.first, batch.count);
        }
    }
}

void MeshPainter::Rehearse(const Material& material) {
    DrawList list;
    list.Begin(View());
    for (const float opacity : {1.0f, 0.5f})
        list.AddMesh(_nothing, material, {.tint = WHITE.WithAlpha(opacity)}, {});
    list.End();
    Begin(list, Atmosphere());
    Draw(list.OpaqueBatches());
    Draw(list.BlendedBatches());
}

void MeshPainter::Use(const Material& material) {
    const bool isShiny = material.rim.a > 0 || material.specular > 0;
    const Program& program = _variants[isShiny * 2 + (material.texture != nullptr)];
    program.Use();
    program.Set("materialColor", ToVector(material.color));
    program.Set("emission", ToVector(material.emission * material.emission.a));
    program.Set("fogPlane", material.fog ? _fogPlane : Vec4());
    program.Set("switches", Vec4(!material.lit, material.blend == BlendMode::Opaque,
                                 material.blend == BlendMode::Additive, material.worldUv));
    if (isShiny) {
        program.Set("rim", ToVector((material.rim * material.rim.a).WithAlpha(material.rimPower)));
        program.Set("highlight", Vec4(Vec3(material.specular), material.shininess));
    }
    if (material.texture) {
        const Vec2 scrolled = glm::fract(glm::dvec2(material.scroll) * Time::Now());
        program.Set("uvTransform", Vec4(material.tiling, material.offset + scrolled));
        _resources.Bind(*material.texture, Repeats(material));
    }
}

void MeshPainter::UseInstances(size_t first) const {
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (int i = 0; i < INSTANCE_INPUTS; ++i) {
        Attribute(FIRST_INSTANCE_INPUT + i, 4, sizeof(MeshInstance),
                  first * sizeof(MeshInstance) + i * sizeof(Vec4));
        glVertexAttribDivisor(FIRST_INSTANCE_INPUT + i, 1);
    }
}

}  // namespace engine::gl

/*
 * Draws 3D batches with instancing, setting up each material only where it changes. Begin must
 * come before Draw: it works out the light and fog, sends the quads and makes room for the
 * instances. Draw then writes each batch's instances over the last ones at the start of a shared
 * buffer. Only a span of the list's instances is kept, so the list must outlive its drawing.
 */
#include "engine/render/gl/mesh_painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string>

#include "engine/core/time.h"
#include "engine/render/gl/shaders.h"

namespace engine::gl {

namespace {

constexpr int FIRST_INSTANCE_INPUT = 4;
// Instances reach the shader as consecutive vectors, so MeshInstance has to stay a whole number of
// Vec4s. The mesh's own inputs take 0 to 3.
constexpr int INSTANCE_INPUTS = sizeof(MeshInstance) / sizeof(Vec4);

Vec4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// Mirroring reverses the winding, so the faces to hide are then the front ones. Blending follows
// the batch but depth writing follows the material: a blended batch of an opaque material still
// writes depth unless depthWrite says otherwise.
State StateFor(const DrawList::Batch& batch) {
    const Material& material = *batch.material;
    const Cull hidden = batch.isMirrored ? Cull::Front : Cull::Back;
    return {.blend = batch.isBlended,
            .depthTest = material.depthTest,
            .depthWrite = material.depthWrite.value_or(material.blend == BlendMode::Opaque),
            .cull = material.doubleSided || !batch.mesh ? Cull::None : hidden};
}

bool IsShiny(const Material& material) {
    return material.rim.a > 0 || material.specular > 0;
}

bool Repeats(const Material& material) {
    return material.worldUv || material.tiling != Vec2(1) || material.offset != Vec2() ||
           material.scroll != Vec2();
}

}  // namespace

MeshPainter::MeshPainter(Device& device, Resources& resources) : _device(device), _resources(resources) {}

void MeshPainter::Begin(const DrawList& list, const Atmosphere& atmosphere) {
    const View& view = list.GetView();
    // A zero vector cannot be normalised, so it stands for light from straight above.
    const Vec3 sun = atmosphere.sunDirection == Vec3() ? UP : glm::normalize(atmosphere.sunDirection);
    _lighting = {.worldToClip = view.worldToClip,
                 .eye = Vec4(view.eye, 1),
                 .sunDirection = Vec4(sun, 0),
                 .sunColor = ToVector(atmosphere.sunColor),
                 .ambientAbove = ToVector(atmosphere.ambientAbove),
                 .ambientBelow = ToVector(atmosphere.ambientBelow),
                 .fogColor = ToVector(atmosphere.fogColor)};
    const float thickening = atmosphere.fogColor.a / std::max(atmosphere.fogEnd - atmosphere.fogStart, 1e-3f);
    // The dot product with a world position and 1 gives the fog there. With fog from 10 to 60 and
    // an alpha of 0.5, thickening is 0.01, so a depth of 35 gets 0.25 and a depth of 60 gets 0.5.
    _fogPlane = Vec4(view.forward, view.DepthOf({}) - atmosphere.fogStart) * thickening;
    for (const std::optional<Program>& program : _variants) {
        if (program) Light(*program);
    }

    _quads.Fill(list.QuadVertices(), list.QuadIndices(), true);
    // Fill has left the quads' array and vertex buffer bound, which these inputs attach to.
    // UseInstances binds another buffer, so it comes second.
    UseMeshVertices();
    UseInstances();

    // Room for every batch, each of which is sent on its own.
    _listInstances = list.Instances();
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // Fresh storage spares the driver a wait for draws that still read the old. There is room for
    // at least one instance because quads send a plain one even when the list has none.
    glBufferData(GL_ARRAY_BUFFER,
                 GLsizeiptr(std::max<size_t>(_listInstances.size(), 1) * sizeof(MeshInstance)), nullptr,
                 GL_STREAM_DRAW);
}

void MeshPainter::Draw(std::span<const DrawList::Batch> batches) {
    const Material* inUse = nullptr;
    for (const DrawList::Batch& batch : batches) {
        // Materials are compared by address. Starting from null makes the first batch of each call
        // set its material, whatever was drawn in between.
        if (std::exchange(inUse, batch.material) != batch.material) Use(*batch.material);
        _device.Apply(StateFor(batch));
        if (batch.mesh) {
            if (_resources.Bind(*batch.mesh)) UseInstances();
            // For a mesh, first and count number instances; for quads, below, they number indices.
            SendInstances(_listInstances.subspan(batch.first, batch.count));
            _device.DrawTriangles(0, batch.mesh->IndexCount(), batch.count);
        } else {
            // Quads are in the world already.
            _quads.Bind();
            const MeshInstance plain;
            SendInstances({&plain, 1});
            _device.DrawTriangles(batch.first, batch.count);
        }
    }
}

// The mesh is one triangle with the same corner three times, so it covers no pixels yet goes
// through the real program, state and texture. Begin replaces the light and the instances of any
// list under way, and the list here ends with the call, so another Begin must come before further
// drawing.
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

// Packs the traits into bits, the first one highest. A matte, opaque, single-sided material that
// tests and writes depth and has no texture gives 896, from bits 9, 8 and 7. A new property that
// affects StateFor or Variant belongs here too.
uint32_t MeshPainter::KindOf(const Material& material) {
    const Texture* texture = material.texture.get();
    const auto isPowerOfTwo = [](int side) { return std::has_single_bit(unsigned(side)); };
    const std::array traits{
        IsShiny(material),
        material.blend == BlendMode::Opaque,
        material.depthTest,
        material.depthWrite.value_or(material.blend == BlendMode::Opaque),
        material.doubleSided,
        texture != nullptr,
        texture && isPowerOfTwo(texture->Size().x),
        texture && isPowerOfTwo(texture->Size().y),
        texture && texture->HasMipmaps(),
        texture && texture->IsCoverage(),
        texture && Repeats(material),
    };
    uint32_t kind = 0;
    for (const bool trait : traits) kind = kind << 1 | trait;
    return kind;
}

const Program& MeshPainter::Variant(const Material& material) {
    const bool isTextured = material.texture != nullptr;
    // Slot 0 is plain, 1 textured, 2 shiny and 3 both.
    std::optional<Program>& program = _variants[IsShiny(material) * 2 + isTextured];
    if (!program) {
        const std::string defines = std::string(isTextured ? "#define TEXTURED\n" : "") +
                                    (IsShiny(material) ? "#define SHINY\n" : "");
        // Begin lights only the programs that exist by then, so one made in the middle of a list
        // takes the stored light here.
        Light(program.emplace(shaders::MESH_VERTEX, shaders::MESH_FRAGMENT, defines));
    }
    return *program;
}

void MeshPainter::Light(const Program& program) const {
    program.Use();
    program.Set("worldToClip", _lighting.worldToClip);
    program.Set("eye", _lighting.eye);
    program.Set("sunDirection", _lighting.sunDirection);
    program.Set("sunColor", _lighting.sunColor);
    program.Set("ambientAbove", _lighting.ambientAbove);
    program.Set("ambientBelow", _lighting.ambientBelow);
    program.Set("fogColor", _lighting.fogColor);
}

void MeshPainter::Use(const Material& material) {
    const Program& program = Variant(material);
    program.Use();
    program.Set("materialColor", ToVector(material.color));
    program.Set("emission", ToVector(material.emission * material.emission.a));
    // A zero plane gives no fog at any position.
    program.Set("fogPlane", material.fog ? _fogPlane : Vec4());
    program.Set("switches", Vec4(!material.lit, material.blend == BlendMode::Opaque,
                                 material.blend == BlendMode::Additive, material.worldUv));
    if (IsShiny(material)) {
        // The alpha has done its work as the rim's strength, which frees its place for the power.
        program.Set("rim", ToVector((material.rim * material.rim.a).WithAlpha(material.rimPower)));
        program.Set("highlight", Vec4(Vec3(material.specular), material.shininess));
    }
    if (material.texture) {
        // Whole turns do not show on a repeating texture, so only the fraction is kept: a scroll
        // of 0.1 after 36005 seconds is 3600.5, sent as 0.5. Doubles keep that fraction exact
        // enough after a long run.
        const Vec2 scrolled = glm::fract(glm::dvec2(material.scroll) * Time::Now());
        program.Set("uvTransform", Vec4(material.tiling, material.offset + scrolled));
        _resources.Bind(*material.texture, Repeats(material));
    }
}

void MeshPainter::UseInstances() const {
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (int i = 0; i < INSTANCE_INPUTS; ++i) {
        Attribute(FIRST_INSTANCE_INPUT + i, 4, sizeof(MeshInstance), i * sizeof(Vec4));
        // Moves on once per instance instead of once per vertex.
        glVertexAttribDivisor(FIRST_INSTANCE_INPUT + i, 1);
    }
}

void MeshPainter::SendInstances(std::span<const MeshInstance> instances) const {
    // The array buffer binding is not part of a vertex array, so binding a mesh does not bring
    // this buffer back.
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    glBufferSubData(GL_ARRAY_BUFFER, 0, std::ssize(std::as_bytes(instances)), instances.data());
}

}  // namespace engine::gl

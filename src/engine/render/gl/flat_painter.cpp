/*
 * Draws lists of 2D triangles batch by batch, and puts a finished 3D picture on the bound
 * framebuffer. Draw and Present both start by sending a whole list to one streamed vertex array,
 * which stays bound while the textures, state and program are chosen. The batches are then ranges
 * of that list's indices, drawn in list order, so later ones cover earlier ones. A texture's
 * mipmap needs are measured from the triangles themselves before it is bound.
 */
#include "engine/render/gl/flat_painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/gl/shaders.h"

namespace engine::gl {

namespace {

std::array<int, 4> Scissor(Rect clip, Vec2 viewportSize, Vec2Int origin) {
    const Vec2Int min = glm::round(glm::clamp(clip.Min(), Vec2(0), viewportSize));
    // Clamping from min keeps the size from going negative, which glScissor refuses. In a viewport
    // 100 wide at origin 20, a clip from -10 to 50.4 gives x 20 and width 50; one from -10 to -5
    // gives width 0.
    const Vec2Int max = glm::round(glm::clamp(clip.Max(), Vec2(min), viewportSize));
    return {origin.x + min.x, origin.y + min.y, max.x - min.x, max.y - min.y};
}

/// The finest mipmap level that the device samples where it draws the batch. It takes the level whose texels
/// are no smaller than a pixel along x and y; a little room keeps the rounding of the device's own sums on
/// the right side.
int FinestLevelDrawn(const OverlayList& list, const OverlayList::Batch& batch) {
    constexpr float ROOM = 0.002f;
    const Vec2 texels(batch.texture->Size());
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    float least = std::numeric_limits<float>::infinity();  // Texels to a pixel, along x or y.
    for (size_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
        const auto& a = vertices[indices[i]];
        const auto& b = vertices[indices[i + 1]];
        const auto& c = vertices[indices[i + 2]];
        const glm::mat2 sides(b.position - a.position, c.position - a.position);
        // A triangle without area has no inverse and covers no pixels. The negated test also
        // passes over NaN.
        if (!(std::abs(glm::determinant(sides)) > 1e-6f)) continue;
        const glm::mat2 perPixel =
            glm::mat2((b.uv - a.uv) * texels, (c.uv - a.uv) * texels) * glm::inverse(sides);
        const Vec2 alongX = glm::abs(perPixel[0]), alongY = glm::abs(perPixel[1]);
        // The larger rate counts within a triangle, but the smallest among triangles, since the
        // one drawn largest needs the finest level.
        least = std::min(least, std::max({alongX.x, alongX.y, alongY.x, alongY.y}));
    }
    if (!(least < std::numeric_limits<float>::infinity()) || !(least > 0)) return 0;
    // 256 texels across 64 pixels are 4 to a pixel, hence level 2; a rate of 3.999 still gives 2
    // thanks to the room. Enlarged pictures have a negative logarithm and stop at 0.
    return std::max(0, static_cast<int>(std::floor(std::log2(least) + ROOM)));
}

}  // namespace

FlatPainter::FlatPainter(Device& device, Resources& resources)
    : _device(device),
      _resources(resources),
      _plain(shaders::FLAT_VERTEX, shaders::FLAT_FRAGMENT),
      _textured(shaders::FLAT_VERTEX, shaders::FLAT_FRAGMENT, "#define TEXTURED\n") {}

void FlatPainter::Draw(const OverlayList& list, std::span<const std::optional<RenderTarget>> models,
                       Vec2Int origin) {
    Upload(list);
    for (const OverlayList::Batch& batch : list.Batches()) {
        State state{.blend = !batch.isOpaque};
        if (batch.clip) state.scissor = Scissor(*batch.clip, list.ViewportSize(), origin);
        if (batch.texture) {
            // The triangles are walked only while the device's copy is absent or lacks finer
            // levels. Once it is complete, 0 asks for nothing new.
            const bool mayGoWithout =
                batch.texture->HasMipmaps() && !_resources.HasEveryLevel(*batch.texture);
            _resources.Bind(*batch.texture, false, mayGoWithout ? FinestLevelDrawn(list, batch) : 0);
        }
        if (batch.model >= 0) _device.BindTexture(models[batch.model]->GetTexture(), Filter::Linear);
        _device.Apply(state);
        Use(batch.texture || batch.model >= 0 ? _textured : _plain, list);
        _device.DrawTriangles(batch.firstIndex, batch.indexCount);
    }
}

void FlatPainter::Present(const RenderTarget& picture, const OverlayList& backdrop, bool filtersEdges) {
    Upload(backdrop);
    _device.Apply({});
    _device.BindTexture(picture.GetTexture(), Filter::Nearest);
    std::optional<Program>& program = filtersEdges ? _edgeFilter : _copy;
    if (!program)
        program.emplace(shaders::PRESENT_VERTEX,
                        filtersEdges ? shaders::EDGE_FILTER_FRAGMENT : shaders::COPY_FRAGMENT);
    Use(*program, backdrop);
    _device.DrawTriangles(0, backdrop.Indices().size());
}

void FlatPainter::Upload(const OverlayList& list) {
    using Vertex = OverlayList::Vertex;
    _stream.Fill(list.Vertices(), list.Indices(), true);
    Attribute(0, 2, sizeof(Vertex), offsetof(Vertex, position));
    Attribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
    glEnableVertexAttribArray(2);
    // Normalised bytes reach the shader as 0 to 1, so 255 becomes 1. Like the inputs above, this
    // reads from the buffer that Fill left bound.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
}

void FlatPainter::Use(const Program& program, const OverlayList& list) {
    program.Use();
    // One pixel as a fraction of the viewport: 1/800 and 1/600 for 800 by 600.
    program.Set("pixel", Vec4(1.0f / list.ViewportSize(), 0, 0));
}

}  // namespace engine::gl

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/scene/component.h"

/// The seam that user interfaces draw through. Positions are pixels of the viewport, from its bottom left
/// with y up.
namespace engine {

class Camera;
class Texture;

struct OverlayVertex {
    Vec2 position;
    Vec2 uv;  ///< (0, 0) is the texture's top left.
    Color color;
};

struct OverlayStyle {
    const Texture* texture = nullptr;  ///< None for plain colour. It must last until the frame is drawn.
    std::optional<Rect> clip;
    bool isAdditive = false;
    bool fillsItsBox = false;  ///< The triangles cover the whole box round their vertices.
};

/// A tree of 3D objects shown in a rectangle, under neutral light. The view looks along +z of `root`'s own
/// space, so the root's place in the world does not matter. Keep the objects on a layer that no camera draws.
struct OverlayModel {
    const GameObject* root = nullptr;
    Rect rect;
    std::optional<Rect> clip;
    Vec3 focus;            ///< The point that shows at the centre of the rectangle.
    float viewHeight = 2;  ///< How many units the rectangle's height covers at the focus.
    float pitch = 0;       ///< Degrees that the view looks down.
    Color color;           ///< Multiplies the finished picture, so a model fades as one.
};

/// What the overlays of one frame draw, back to front. Neighbours that share a texture and a clip rectangle
/// become one batch, and `Group` gathers more of them.
class OverlayList {
public:
    /// The colour is premultiplied, with no alpha at all when additive: one blend serves both kinds.
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };

    struct Batch {
        const Texture* texture = nullptr;
        int model = -1;  ///< When not negative, the picture of this model takes the texture's place.
        std::optional<Rect> clip;
        bool isOpaque = false;
        size_t firstIndex = 0;
        size_t indexCount = 0;
        Rect area;  ///< The box round its vertices.
    };

    /// Empties the list and keeps its memory.
    void Reset(Vec2 viewportSize);
    Vec2 ViewportSize() const { return _viewportSize; }

    /// Three indices a triangle, of either winding.
    void AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> vertices,
                      std::span<const uint32_t> indices);
    /// Four vertices a quad, in order round it.
    void AddQuads(const OverlayStyle& style, std::span<const OverlayVertex> vertices);
    /// The whole texture, upright.
    void AddRect(const OverlayStyle& style, Rect rect, Color color);
    void AddModel(const OverlayModel& model);
    /// An opaque addition that filled the viewport has dropped whatever came before it: nothing below the
    /// overlays, the cameras' picture included, can show.
    bool CoversTheViewport() const { return _coversTheViewport; }
    /// Has each batch join an earlier one that it could share a draw call with, when it overlaps nothing
    /// drawn in between: so the picture is the same, in fewer draw calls. Call it after the last addition.
    void Group();

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }
    std::span<const OverlayModel> Models() const { return _models; }

private:
    /// Stores the vertices and gives the batch for their triangles; null when none of them would show.
    Batch* Begin(const OverlayStyle& style, std::span<const OverlayVertex> vertices, int model = -1);
    void IndexQuads(Batch& batch, size_t vertexCount);

    Vec2 _viewportSize;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<OverlayModel> _models;
    bool _coversTheViewport = false;
    // For `Group`, kept from frame to frame.
    std::vector<Batch> _groups;
    std::vector<size_t> _groupOf;
    std::vector<uint32_t> _groupedIndices;
};

/// A component that draws in 2D over the cameras' picture while it is enabled: a canvas. An override of
/// `OnEnable` or `OnDisable` calls this class's.
class Overlay : public Component {
public:
    /// It is drawn in that camera's turn, and not at all while the camera is not. With none it comes after
    /// every camera.
    virtual const Camera* OverlayCamera() const = 0;
    /// Among the overlays of one camera, higher is in front.
    virtual int OverlayOrder() const { return 0; }
    /// Called once for each frame that is drawn.
    virtual void DrawOverlay(OverlayList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

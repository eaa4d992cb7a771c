#pragma once

#include "engine/render/gl/render_target.h"
#include "engine/render/gl/resources.h"
#include "engine/render/overlay.h"

namespace engine::gl {

/// Draws in 2D: overlays, the sky, and the finished 3D picture.
class FlatPainter {
public:
    FlatPainter(Device& device, Resources& resources);

    /// `models` holds a picture for each of the list's models; `origin` is the viewport's.
    void Draw(const OverlayList& list, std::span<const std::optional<RenderTarget>> models, Vec2Int origin);
    /// Fills the viewport, which is as large as the picture, with the picture over `backdrop`: untextured,
    /// opaque, and covering the whole viewport.
    void Present(const RenderTarget& picture, const OverlayList& backdrop, bool filtersEdges);

private:
    void Upload(const OverlayList& list);
    static void Use(const Program& program, const OverlayList& list);

    Device& _device;
    Resources& _resources;
    Program _plain;
    Program _textured;
    // Made when first needed: a device takes one of them, by its kind of anti-aliasing.
    std::optional<Program> _copy;
    std::optional<Program> _edgeFilter;
    VertexArray _stream;
};

}  // namespace engine::gl

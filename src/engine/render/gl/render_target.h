#pragma once

#include "engine/render/gl/device.h"

namespace engine::gl {

/// A picture with depth to draw 3D into, and to use as a texture afterwards.
class RenderTarget {
public:
    RenderTarget(Vec2Int size, bool isMultisampled);

    bool Matches(Vec2Int size, bool isMultisampled) const {
        return size == _size && isMultisampled == _samples.has_value();
    }
    Vec2Int Size() const { return _size; }

    /// Has what follows drawn into it.
    void Begin() const;
    /// Completes the texture. The caller binds the next framebuffer.
    void End(Device& device) const;
    uint32_t GetTexture() const { return _texture; }

private:
    struct Samples {
        Handle framebuffer{Kind::Framebuffer};
        Handle color{Kind::Renderbuffer};
    };

    Vec2Int _size;
    Handle _framebuffer{Kind::Framebuffer};
    Handle _texture{Kind::Texture};
    Handle _depth{Kind::Renderbuffer};
    std::optional<Samples> _samples;
};

}  // namespace engine::gl

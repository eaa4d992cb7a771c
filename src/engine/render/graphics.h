#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace engine {

/// The part of the framebuffer that the game fills, in pixels from its bottom left.
struct Viewport {
    Vec2Int origin;
    Vec2Int size;
};

enum class AntiAliasing {
    None,
    EdgeFilter,   ///< Smooths the finished 3D picture along its edges: the choice for a software rasteriser.
    Multisample,  ///< Four samples a pixel: the choice for a GPU.
};

/// What the last frame took.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    size_t textureBytes = 0;  ///< Held on the device by the textures once the frame is drawn.
};

/// Draws the world's cameras and overlays. It is the only way to the graphics device: make it once an OpenGL
/// ES 3.0 context is current, and destroy it before the context. The window needs no depth, stencil or
/// multisample buffer, and is fastest without.
class Graphics {
public:
    Graphics();
    ~Graphics();

    /// Draws one frame into the window's framebuffer, black outside the viewport. The caller swaps.
    void DrawFrame(Vec2Int framebufferSize, Viewport viewport);
    /// A driver finishes compiling a shader when it first draws with it in a given state, which takes longer
    /// than a frame. Called before each frame, this has that happen behind the loading screens, one thing a
    /// frame: first what screens use, and what the 3D picture uses once a scene is on its way, then the
    /// materials that earlier frames loaded.
    void WarmUp();
    /// The viewport of the frame just drawn; call it before the swap.
    Bitmap ReadFrame() const;
    FrameStats Stats() const;

    /// Starts as whatever suits the device.
    AntiAliasing GetAntiAliasing() const;
    void SetAntiAliasing(AntiAliasing antiAliasing);

    /// Has the next frame assume nothing about the device's state. Needs no context.
    static void DropCachedState();
    /// True while `WarmUp` has more to prepare for than it has done: a loading screen that waits for this
    /// spares the screen after it those frames. False with no graphics.
    static bool IsWarmingUp();
    /// A scene with a camera is on its way behind a loading screen: `WarmUp` prepares for what its 3D picture
    /// may show, which it otherwise leaves until a 3D picture is first drawn. Needs no context.
    static void ExpectScene();

private:
    class Frame;

    std::unique_ptr<Frame> _frame;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

struct Bitmap;

/// Keeps a part of SDL started for as long as it lives.
class SdlSubsystem {
public:
    explicit SdlSubsystem(uint32_t flag);
    SdlSubsystem(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    bool IsStarted() const { return _isStarted; }

private:
    uint32_t _flag;
    bool _isStarted;
};

/// A window with a current OpenGL ES 3.0 context.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    /// With no size, as large an upright window as fits the display. Raises std::runtime_error.
    Window(Kind kind, std::optional<Vec2Int> size);

    Vec2Int PixelSize() const;
    /// The size in the units of mouse positions, which on a dense display are larger than pixels.
    Vec2Int PointSize() const;
    /// Of the display, when swaps wait for it; otherwise 0.
    int VsyncRate() const;

    void SetIcon(const Bitmap& icon);
    /// For an offscreen window, which cannot be resized: moves the context to a new one.
    void Recreate(Vec2Int size);
    void Swap();

private:
    void Create(Vec2Int size);

    std::optional<SdlSubsystem> _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _hasVsync = false;
};

}  // namespace engine

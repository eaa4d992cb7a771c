#include "engine/host/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>
#include <malloc.h>

#include <algorithm>
#include <vector>

#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/render/bitmap.h"

namespace engine {

namespace {

constexpr float SHARE_OF_DISPLAY = 0.9f;
constexpr int SMALLEST_WINDOW_SIDE = 160;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

Vec2Int SizeThatFits() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return Screen::DEFAULT_SIZE;
    const Vec2 shape = Screen::DEFAULT_SIZE;
    const Vec2 scale = Vec2(room.w, room.h) * SHARE_OF_DISPLAY / shape;
    return shape * std::min(scale.x, scale.y);
}

/// With no display SDL would quietly draw to nowhere, unless it is told which drivers count.
void ChooseDriver(Window::Kind kind) {
    if (kind == Window::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        const bool mayBeWayland = SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, mayBeWayland ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
    }
}

/// Mesa never frees its global tables. Unloading it with the window would lose them, and a leak check would
/// blame the program.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    for (const std::string& library : libraries) {
        if (library.ends_with("_dri.so") || library.find("libEGL") != library.npos)
            dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

/// A software rasteriser takes and frees some megabytes in every frame. Handing them back to the system each
/// time can cost more than the drawing.
void KeepFreedMemoryAtHand() {
    constexpr int MEBIBYTE = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 16 * MEBIBYTE);
    mallopt(M_MMAP_THRESHOLD, MEBIBYTE);
}

/// The software rasteriser starts a thread a core, and each thread that allocates would otherwise get a heap
/// of its own, which keeps what it frees. With two heaps in all the peak is a megabyte or two lower, and a
/// frame takes no longer. It must be set before those threads start.
void ShareFewHeaps() {
    mallopt(M_ARENA_MAX, 2);
}

}  // namespace

SdlSubsystem::SdlSubsystem(uint32_t flag) : _flag(flag), _isStarted(SDL_InitSubSystem(flag) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    if (_isStarted) SDL_QuitSubSystem(_flag);
}

Window::Window(Kind kind, std::optional<Vec2Int> size)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    ShareFewHeaps();
    ChooseDriver(kind);
    if (!_video.emplace(SDL_INIT_VIDEO).IsStarted()) Fail("there is no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Create(size ? *size : SizeThatFits());
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("OpenGL ES 3.0 is not available");
    KeepDriverLoaded();
    KeepFreedMemoryAtHand();
    _hasVsync = kind == Kind::OnScreen && SDL_GL_SetSwapInterval(1) == 0;
}

Vec2Int Window::PixelSize() const {
    Vec2Int size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

Vec2Int Window::PointSize() const {
    Vec2Int size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

int Window::VsyncRate() const {
    SDL_DisplayMode mode;
    const bool isKnown = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0;
    return _hasVsync && isKnown ? mode.refresh_rate : 0;
}

void Window::SetIcon(const Bitmap& icon) {
    // SDL only reads the pixels, and keeps a copy.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(icon.pixels.data()), icon.size.x, icon.size.y, 8 * sizeof(Pixel),
        icon.size.x * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Recreate(Vec2Int size) {
    Create(size);
    if (SDL_GL_MakeCurrent(_window.get(), _context.get()) != 0) Fail("the window cannot be resized");
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window.get());
}

void Window::Create(Vec2Int size) {
    _window.reset(SDL_CreateWindow(Application::NAME.data(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) Fail("a window for OpenGL ES 3.0 cannot be opened");
    SDL_SetWindowMinimumSize(_window.get(), std::min(size.x, SMALLEST_WINDOW_SIDE),
                             std::min(size.y, SMALLEST_WINDOW_SIDE));
}

}  // namespace engine

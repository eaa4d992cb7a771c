#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/graphics.h"

/// The layer that speaks OpenGL ES. Everything in it needs a current context.
namespace engine::gl {

enum class Kind { Buffer, VertexArray, Texture, Sampler, Framebuffer, Renderbuffer, Program };

/// Owns one object of the graphics device.
class Handle {
public:
    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept : _kind(other._kind), _name(std::exchange(other._name, 0)) {}
    ~Handle();

    operator uint32_t() const { return _name; }

private:
    Kind _kind;
    uint32_t _name = 0;
};

class Program {
public:
    /// `defines` goes in front of both shaders. Raises std::runtime_error with the compiler's message.
    Program(std::string_view vertexShader, std::string_view fragmentShader, std::string_view defines = {});

    void Use() const;
    /// Sets a uniform of the program in use; one that it lacks is passed over.
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, const Mat4& value) const;

private:
    int Locate(const char* name) const;

    Handle _program{Kind::Program};
    mutable std::vector<std::pair<const char*, int>> _locations;
};

/// Vertices and indices on the device.
class VertexArray {
public:
    void Bind() const;
    /// Binds it, with its vertex buffer ready for `Attribute`.
    template <class Vertex>
    void Fill(std::span<const Vertex> vertices, std::span<const uint32_t> indices, bool isStreamed) const {
        Fill(std::as_bytes(vertices), std::as_bytes(indices), isStreamed);
    }

private:
    void Fill(std::span<const std::byte> vertices, std::span<const std::byte> indices, bool isStreamed) const;

    Handle _array{Kind::VertexArray};
    Handle _vertices{Kind::Buffer};
    Handle _indices{Kind::Buffer};
};

/// Feeds a shader input with floats from the bound buffer.
void Attribute(int location, int floats, size_t stride, size_t offset);

enum class Filter { Nearest, Linear, Mipmaps };
enum class Cull { None, Back, Front };

/// The switches that a draw call depends on. Blending is always of premultiplied colour.
struct State {
    bool blend = false;
    bool depthTest = false;
    bool depthWrite = false;
    Cull cull = Cull::None;
    std::optional<std::array<int, 4>> scissor;
};

/// Issues the draw calls, and spares the driver the changes of state that change nothing.
class Device {
public:
    Device();

    /// Whether the processor does the drawing.
    bool IsSoftware() const { return _isSoftware; }

    void Apply(const State& state);
    void ForgetState() { _state.reset(); }
    void BindTexture(uint32_t texture, Filter filter, bool repeats = false) const;

    /// Clears the bound framebuffer's colour, when one is given, and its depth.
    void Clear(std::optional<Color> color);
    void DrawTriangles(size_t firstIndex, size_t indexCount, size_t instances = 1);

    FrameStats stats;

private:
    bool _isSoftware;
    std::optional<State> _state;
    std::vector<Handle> _samplers;
};

}  // namespace engine::gl

/*
 * Wraps OpenGL ES 3 objects and the state that drawing depends on. Handles create their object on
 * construction and delete it on destruction, so both need the context to be current. Programs are
 * compiled and linked at once and raise an error with the driver's message on failure. The device
 * remembers the state it last applied and sends only differences; a draw then uses whatever
 * program, vertex array and texture are bound.
 */
#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

namespace engine::gl {

namespace {

GLuint Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // GLSL wants the version directive before anything else, so the defines can only follow it.
    const std::string source =
        "#version 300 es\nprecision highp float;\n" + std::string(defines) + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lasts until it is detached.

    // The shader can still be queried after its deletion, because the program it is attached to
    // keeps it alive.
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return shader;
    char message[1024] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    throw std::runtime_error(std::string("a shader does not compile: ") + message);
}

// Runs first in the device's construction, so a missing context shows up here, where `glGetString`
// returns null, before any sampler is made.
bool HasSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name) throw std::logic_error("there is no current OpenGL context");
    const auto mentions = [&](std::string_view word) {
        return std::string_view(name).find(word) != word.npos;
    };
    return mentions("llvmpipe") || mentions("softpipe") || mentions("SwiftShader");
}

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

}  // namespace

Handle::Handle(Kind kind) : _kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Sampler: glGenSamplers(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
    }
}

Handle::~Handle() {
    switch (_kind) {
        case Kind::Buffer: glDeleteBuffers(1, &_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case Kind::Texture: glDeleteTextures(1, &_name); break;
        case Kind::Sampler: glDeleteSamplers(1, &_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
        case Kind::Program: glDeleteProgram(_name); break;
    }
}

Program::Program(std::string_view vertexShader, std::string_view fragmentShader, std::string_view defines) {
    const GLuint vertex = Attach(_program, GL_VERTEX_SHADER, defines, vertexShader);
    const GLuint fragment = Attach(_program, GL_FRAGMENT_SHADER, defines, fragmentShader);
    glLinkProgram(_program);
    // A linked program no longer needs its shaders, whose compiled forms the driver keeps while they are
    // attached.
    glDetachShader(_program, vertex);
    glDetachShader(_program, fragment);

    GLint isLinked = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    char message[1024] = {};
    glGetProgramInfoLog(_program, sizeof message, nullptr, message);
    throw std::runtime_error(std::string("a shader does not link: ") + message);
}

void Program::Use() const {
    glUseProgram(_program);
}

// `glUniform` calls write to the program in use, so `Use` must come before either `Set`.
void Program::Set(const char* name, Vec4 value) const {
    glUniform4fv(Locate(name), 1, &value.x);
}

// Passed without transposing, since glm stores matrices column by column as OpenGL expects.
void Program::Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x);
}

int Program::Locate(const char* name) const {
    // The names are literals, so their addresses tell them apart.
    for (const auto& [known, location] : _locations) {
        if (known == name) return location;
    }
    // A name that the program lacks is remembered as -1, which `glUniform` calls silently ignore.
    // The pointer itself is the key, so the name must stay in memory as long as the program.
    return _locations.emplace_back(name, glGetUniformLocation(_program, name)).second;
}

void VertexArray::Bind() const {
    glBindVertexArray(_array);
}

void VertexArray::Fill(std::span<const std::byte> vertices, std::span<const std::byte> indices,
                       bool isStreamed) const {
    const GLenum usage = isStreamed ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    // The index buffer binding belongs to the bound vertex array, so binding the array later would
    // attach these indices to whichever array was bound before.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices), indices.data(), usage);
}

// Records the buffer now bound to `GL_ARRAY_BUFFER` in the vertex array now bound, so both must be
// bound beforehand. With a buffer bound, the pointer argument is read as an offset in bytes.
void Attribute(int location, int floats, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

Device::Device() : _isSoftware(HasSoftwareRenderer()) {
    // Blending two mipmap levels doubles a software rasteriser's work.
    const GLint mipmapFilter = _isSoftware ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    // The nesting fixes the order that `BindTexture` counts on: two samplers for each filter,
    // clamping before repeating.
    for (const GLint filter : {GL_NEAREST, GL_LINEAR, mipmapFilter}) {
        for (const GLint wrap : {GL_CLAMP_TO_EDGE, GL_REPEAT}) {
            const Handle& sampler = _samplers.emplace_back(Kind::Sampler);
            // Only minifying can use mipmaps, so the magnifying filter falls back to plain linear
            // for the mipmap modes.
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
            glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER,
                                filter == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
        }
    }
}

// `_state` is taken to be what OpenGL holds, so changing one of these settings elsewhere would
// make a later call skip a switch it needs.
void Device::Apply(const State& state) {
    if (!_state) {
        // Expects premultiplied colours: half-transparent red, (0.5, 0, 0, 0.5), over white gives
        // (1, 0.5, 0.5). This and the next two settings never vary here, so they are sent only the
        // first time.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glFrontFace(GL_CW);
        glDisable(GL_DITHER);
    }
    // Takes a pointer to a member of `State`; with no earlier state everything counts as changed.
    const auto changes = [&](auto member) { return !_state || *_state.*member != state.*member; };
    if (changes(&State::blend)) Switch(GL_BLEND, state.blend);
    if (changes(&State::depthTest) || changes(&State::depthWrite)) {
        // OpenGL writes no depth while the depth test is off, so writing without testing keeps it
        // on and lets every fragment pass with `GL_ALWAYS`.
        Switch(GL_DEPTH_TEST, state.depthTest || state.depthWrite);
        glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
        glDepthMask(state.depthWrite);
    }
    if (changes(&State::cull)) {
        Switch(GL_CULL_FACE, state.cull != Cull::None);
        glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    }
    if (changes(&State::scissor)) {
        Switch(GL_SCISSOR_TEST, state.scissor.has_value());
        if (state.scissor) std::apply(glScissor, *state.scissor);
    }
    _state = state;
}

void Device::BindTexture(uint32_t texture, Filter filter, bool repeats) const {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Filter 1 with repeating picks sampler 1 * 2 + 1 = 3, linear and repeating. The sampler goes
    // to unit 0 but the texture to the active unit, so unit 0 has to be the active one.
    glBindSampler(0, _samplers[static_cast<int>(filter) * 2 + repeats]);
}

void Device::Clear(std::optional<Color> color) {
    // `glClear` obeys the depth mask, so depth writing must be on or the old depths would stay.
    // This replaces the applied state, so a draw that follows has to apply its own.
    Apply({.depthWrite = true});
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

// `firstIndex` counts indices while OpenGL wants bytes, so 6 becomes 24. For the statistics, 12
// indices in 3 instances count as 12 / 3 * 3 = 12 triangles.
void Device::DrawTriangles(size_t firstIndex, size_t indexCount, size_t instances) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)),
                            static_cast<GLsizei>(instances));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(indexCount / 3 * instances);
}

}  // namespace engine::gl

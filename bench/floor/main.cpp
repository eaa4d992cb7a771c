// The floor: what a window costs before there is a game in it. It draws a backdrop and 200 small blended
// quads, 60 times a second.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <thread>

#include "../measure.h"

namespace {

// The vertex shader has 540 and 960 written into it, so a change here must be made there too. A
// quad is 64 / 540 wide in clip space, where the window is 2 wide, which makes 32 pixels.
constexpr int WIDTH = 540, HEIGHT = 960;
constexpr int QUADS = 200;
constexpr int FRAMES = 300;
constexpr std::chrono::microseconds PERIOD(16'667);

// Instance 0 is the backdrop. The others are 32 pixels square, and drift.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
uniform float time;
out vec4 shade;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    float n = float(gl_InstanceID);
    vec2 place = sin(vec2(1.7, 2.9) * n + time) * 0.9 + corner * 32.0 / vec2(540, 960);
    gl_Position = vec4(n == 0.0 ? corner : place, 0, 1);
    shade = vec4(corner * 0.25 + 0.5, fract(n * 0.37), n == 0.0 ? 1.0 : 0.5);
})";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
in vec4 shade;
out vec4 result;
void main() { result = shade; })";

// A source that does not compile also fails the link, and glUseProgram then records a GL error,
// which main turns into its exit code.
void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

SDL_Window* OpenWindow() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // No depth buffer is asked for: instances are blended in order, so the backdrop has to be
    // instance 0.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL);
    // Creating the context also makes it current, which the GL calls in main depend on.
    return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

}  // namespace

int main() {
    SDL_Window* window = OpenWindow();
    if (!window) {
        std::fprintf(stderr, "no window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    Attach(program, GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    glLinkProgram(program);
    glUseProgram(program);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<double> times, processorTimes;
    for (int frame = 0; frame < FRAMES; ++frame) {
        // Counted from this frame's own start, so a late frame is not followed by a rush to catch
        // up.
        const auto due = std::chrono::steady_clock::now() + PERIOD;
        const double start = bench::Now(), processorStart = bench::ProcessorTime();
        // Time comes from the frame number and not from a clock, so each run draws the same
        // pictures: frame 60 is at 1.0.
        glUniform1f(glGetUniformLocation(program, "time"), static_cast<float>(frame) / 60);
        // No vertex buffer is needed, as the shader makes the corners from gl_VertexID: 0 gives
        // (-1, -1) and 3 gives (1, 1).
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, 1 + QUADS);
        SDL_GL_SwapWindow(window);
        // Waits until the GL has carried out its commands. Without it, the time could cover little
        // more than queuing them.
        glFinish();
        times.push_back(bench::Now() - start);
        processorTimes.push_back(bench::ProcessorTime() - processorStart);
        if (frame == 0) std::printf("Floor.firstFrame %f\n", bench::Now() - bench::LAUNCH_TIME);
        // The sleep comes after both readings, so the idle rest of the period is in neither
        // figure.
        std::this_thread::sleep_until(due);
    }
    std::printf("Floor.median %f\nFloor.processor %f\nFloor.memory %f\n", bench::Percentile(times, 0.5),
                bench::Percentile(processorTimes, 0.5), bench::PeakMebibytes());
    return glGetError() == GL_NO_ERROR ? EXIT_SUCCESS : EXIT_FAILURE;
}

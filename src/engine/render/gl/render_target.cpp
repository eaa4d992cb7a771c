/*
 * Makes the framebuffers for a 3D picture and completes its texture. With multisampling, drawing
 * goes to a second framebuffer, whose samples End resolves into the texture; otherwise Begin draws
 * straight into it. End must come before the texture is sampled.
 */
#include "engine/render/gl/render_target.h"

#include <GLES3/gl3.h>

namespace engine::gl {

namespace {

/// Every OpenGL ES 3.0 device can do this many.
constexpr int SAMPLES = 4;

void AttachBuffer(GLuint buffer, GLenum attachment, GLenum format, Vec2Int size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

RenderTarget::RenderTarget(Vec2Int size, bool isMultisampled) : _size(size) {
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    if (isMultisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, _samples.emplace(Samples()).framebuffer);
        AttachBuffer(_samples->color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, SAMPLES);
    }
    // Joins the framebuffer bound last, the one drawn into. Its sample count must equal the
    // colour's, or the framebuffer is incomplete.
    AttachBuffer(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, isMultisampled ? SAMPLES : 0);
}

void RenderTarget::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _samples ? _samples->framebuffer : _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::End(Device& device) const {
    if (!_samples) return;
    // A scissor would cut the blit too; the default state has none.
    device.Apply({});
    // Reading stays with the framebuffer that Begin bound, so it must still be bound here.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine::gl

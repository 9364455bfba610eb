/*
 * Sets up the textures and framebuffers that cameras draw into. With Quality::Fine, drawing goes
 * to multisampled buffers, and Resolve must run before the picture or the depths are read.
 * Otherwise drawing lands in those textures directly and Resolve does nothing. Both constructors
 * end in a completeness check that throws.
 */
#include "platform/render/gl/targets.h"

#include <stdexcept>

#include <fmt/core.h>

namespace orvane::gl {

namespace {

constexpr int kSamples = 4;

void Attach(GLenum attachment, const Renderbuffer& buffer, GLenum format, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

void RequireComplete(glm::ivec2 size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("cannot draw a picture of {} by {} pixels", size.x, size.y));
}

}  // namespace

ColorTarget::ColorTarget(glm::ivec2 pixels) : size(pixels) {
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    // A picture that is too large gets no storage, which leaves the framebuffer incomplete, so
    // that RequireComplete throws below.
    if (std::max(size.x, size.y) <= Image::kMaxSide) glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    RequireComplete(size);
}

void ColorTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, size.x, size.y);
}

Image ColorTarget::Read() const {
    Image image(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
    // OpenGL returns the bottom row first.
    image.FlipVertically();
    for (std::size_t i = 0; i < image.Pixels().size(); ++i) image.Data()[i].a = 255;
    return image;
}

// Occlusion rounds up, so 5 pixels become 3 and a single one stays 1.
SceneTarget::SceneTarget(glm::ivec2 size, Quality quality) : occlusion_((size + 1) / 2), picture_(size) {
    glBindTexture(GL_TEXTURE_2D, depths_.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, size.x, size.y);
    SetSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    // `sampled_` is still empty here, so this binds the picture's framebuffer, which receives the
    // depth texture. After emplace() the same call binds the multisampled one.
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths_.Id(), 0);
    if (quality == Quality::Fine) {
        sampled_.emplace();
        Bind();
        Attach(GL_COLOR_ATTACHMENT0, sampled_->colors, GL_RGBA8, size);
        Attach(GL_DEPTH_ATTACHMENT, sampled_->depths, GL_DEPTH_COMPONENT32F, size);
    }
    RequireComplete(size);
}

void SceneTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, (sampled_ ? sampled_->framebuffer : picture_.framebuffer).Id());
}

void SceneTarget::Resolve() const {
    if (!sampled_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_->framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture_.framebuffer.Id());
    // Resolving samples needs equal rectangles, and depth needs equal formats too, hence
    // GL_DEPTH_COMPONENT32F on both sides.
    glBlitFramebuffer(0, 0, Size().x, Size().y, 0, 0, Size().x, Size().y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace orvane::gl

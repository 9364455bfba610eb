#pragma once

#include <optional>

#include "platform/assets/image.h"
#include "platform/math/vector.h"
#include "platform/render/gl/handles.h"

namespace orvane::gl {

/// A picture that can be drawn into, drawn from and read back.
struct ColorTarget {
    explicit ColorTarget(glm::ivec2 pixels);

    /// Opaque.
    Image Read() const;

    glm::ivec2 size;
    TextureName texture;
    Framebuffer framebuffer;
};

/// Where cameras draw: colour and floating-point depth, with several samples to the pixel or just one.
class SceneTarget {
public:
    SceneTarget(glm::ivec2 size, int samples);

    glm::ivec2 Size() const { return picture_.size; }
    bool IsMultisampled() const { return sampled_.has_value(); }
    void Bind() const;
    /// Averages the samples, if there are several.
    const ColorTarget& Resolve() const;

private:
    struct Sampled {
        Renderbuffer color;
        Framebuffer framebuffer;
    };

    ColorTarget picture_;
    Renderbuffer depth_;
    std::optional<Sampled> sampled_;
};

/// Copies the colours of one framebuffer to another of the same size, and leaves that one bound.
void CopyColors(GLuint from, GLuint to, glm::ivec2 size);

}  // namespace orvane::gl

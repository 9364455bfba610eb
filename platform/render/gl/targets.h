#pragma once

#include <optional>

#include "platform/assets/image.h"
#include "platform/render/display.h"
#include "platform/render/gl/handles.h"

namespace orvane::gl {

/// A picture that can be drawn into, drawn from and read back.
struct ColorTarget {
    explicit ColorTarget(glm::ivec2 pixels);

    /// Also sets the viewport.
    void Bind() const;
    /// Opaque.
    Image Read() const;

    glm::ivec2 size;
    TextureName texture;
    Framebuffer framebuffer;
};

/// Where cameras draw: colour and floating-point depth, with several samples to the pixel or just one.
class SceneTarget {
public:
    SceneTarget(glm::ivec2 size, Quality quality);

    glm::ivec2 Size() const { return picture_.size; }
    Quality GetQuality() const { return sampled_ ? Quality::Fine : Quality::Fast; }
    void Bind() const;
    /// Brings the colours and the depths up to date with the samples, if there are several.
    void Resolve() const;

    const ColorTarget& Picture() const { return picture_; }
    const TextureName& Depths() const { return depths_; }
    /// Half as wide and high.
    const ColorTarget& Occlusion() const { return occlusion_; }

private:
    struct Sampled {
        Renderbuffer colors;
        Renderbuffer depths;
        Framebuffer framebuffer;
    };

    ColorTarget occlusion_;
    ColorTarget picture_;
    TextureName depths_;
    std::optional<Sampled> sampled_;
};

}  // namespace orvane::gl

#pragma once

#include <array>
#include <map>

#include "platform/math/rotation.h"
#include "platform/render/display.h"
#include "platform/render/gl/handles.h"

namespace orvane::gl {

inline constexpr int kMaxPointLights = 4;

enum TextureUnit : GLint { kMainUnit, kShadowUnit, kSkylineUnit, kOcclusionUnit };

inline void BindToUnit(TextureUnit unit, const TextureName& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glActiveTexture(GL_TEXTURE0 + kMainUnit);
}

/// Takes a point in the sun's space into one of the shadow maps.
struct CascadeUniforms {
    Vec4 scale{0};   ///< w is the width of a texel in metres.
    Vec4 offset{0};  ///< w is the depth bias.
    Vec4 square{0};  ///< The centre and, in z, half the side of what it covers.
};

/// The uniform block `View` of the shaders. Colours of light are linear, the others sRGB.
struct ViewUniforms {
    Mat4 toClip;  ///< From world space with the eye as its origin, which keeps far-off places precise.
    Vec4 eye{0};
    Vec4 rayRight{0};
    Vec4 rayUp{0};
    Vec4 rayForward{0};  ///< w is the distance of the camera's subject.
    Mat4 toSunSpace;
    Vec4 toSun{0};
    Vec4 sunLight{0};
    Vec4 skyLight{0};
    Vec4 groundLight{0};
    Vec4 zenith{0};         ///< w is the cloud cover.
    Vec4 horizon{0};        ///< w is one over the haze distance.
    Vec4 skylineOrigin{0};  ///< From the eye; w is 1 when there is a map.
    Vec4 skylineScale{0};
    CascadeUniforms closeShadows;
    CascadeUniforms wideShadows;
    std::array<Vec4, kMaxPointLights> pointPlaces{};  ///< w is one over the range squared.
    std::array<Vec4, kMaxPointLights> pointLights{};
    glm::ivec4 pointCount{0};
};

enum class ProgramKind {
    Surface,
    TexturedSurface,
    CutoutSurface,
    Depth,
    CutoutDepth,
    DepthAsColor,
    Sky,
    Flat,
    Occlusion,
    Finish
};

/// The shader programs, each compiled on first use.
class Programs {
public:
    explicit Programs(bool unitDepth) : unitDepth_(unitDepth) {}
    ~Programs();
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;

    void SetQuality(Quality quality) { quality_ = quality; }
    /// Makes it current.
    void Use(ProgramKind kind);
    /// For the current program: `uMaterial`, four vectors.
    void SetMaterial(const std::array<Vec4, 4>& values) const;
    void SetView(const ViewUniforms& view) const;

private:
    struct Program {
        GLuint id = 0;
        GLint material = -1;
    };

    Program Link(ProgramKind kind) const;

    bool unitDepth_;
    Quality quality_ = Quality::Fast;
    std::map<std::pair<ProgramKind, Quality>, Program> programs_;
    const Program* current_ = nullptr;
    Buffer view_;
};

}  // namespace orvane::gl

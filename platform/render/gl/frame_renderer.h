#pragma once

#include "platform/render/gl/depth_reader.h"
#include "platform/render/gl/lighting.h"
#include "platform/render/gl/shadow_maps.h"
#include "platform/render/gl/skyline_map.h"
#include "platform/render/gl/targets.h"

namespace orvane::gl {

/// Draws whole frames: shadows, each camera's view, anti-aliasing and the overlay.
class FrameRenderer {
public:
    struct Shot {
        const Camera* camera;
        Rect viewport;  ///< 0..1 from the bottom left.
    };

    explicit FrameRenderer(const Context& context) : software_(context.IsSoftware()), painter_(context) {}

    /// The shadows are those that suit the first shot.
    FrameStats Draw(std::span<const Shot> shots, const OverlayList& overlay, GLuint framebuffer, glm::ivec2 size,
                    Quality quality);

private:
    void DrawShots(std::span<const Shot> shots, glm::ivec2 size, Quality quality);
    void DrawShot(const Shot& shot, const Sun& sun);
    std::vector<DrawList::Call> CollectVisible(const Camera& camera, glm::ivec2 pixels);
    void DrawSprites(const Camera& camera);

    bool software_;
    Painter painter_;
    DepthReader occluderReader_;
    DrawScene scene_;
    SkylineMap skyline_;
    ShadowMaps shadows_;
    std::optional<SceneTarget> target_;
};

}  // namespace orvane::gl

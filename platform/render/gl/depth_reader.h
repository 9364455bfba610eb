#pragma once

#include "platform/render/gl/painter.h"
#include "platform/render/gl/targets.h"

namespace orvane::gl {

/// Draws the depth of a view and brings it back to the CPU, which waits for it.
class DepthReader {
public:
    /// Row by row from the bottom, to 16 bits and never nearer than the truth; 0 where nothing was drawn.
    /// It leaves another framebuffer, viewport and view bound.
    std::vector<float> Read(std::span<const DrawList::Call> calls, const Mat4& worldToClip, glm::ivec2 size,
                            Painter& painter);

private:
    std::optional<SceneTarget> target_;
};

}  // namespace orvane::gl

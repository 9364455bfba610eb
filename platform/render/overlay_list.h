#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/rect.h"

namespace orvane {

class Texture;

struct OverlayVertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;
    /// For rounding and rims, in pixels: the position from the box's centre, then half of the box's size.
    Vec4 inBox;
    /// The corner radius, then the rim's width.
    Vec2 edge;
};

/// The triangles that the `Overlay` functions have made for the frame being drawn.
struct OverlayList {
    struct Batch {
        std::shared_ptr<Texture> texture;
        std::optional<Rect> clip;
        std::vector<OverlayVertex> vertices;
    };

    bool recording = false;
    std::optional<Rect> clip;
    std::vector<Batch> batches;
};

}  // namespace orvane

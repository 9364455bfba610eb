#pragma once

#include <limits>
#include <string>

#include "platform/math/vector.h"
#include "platform/world/ref.h"

namespace orvane {
class SceneObject;
}

namespace orvane::engine {

/// One point of a data overlay.
struct OrvaneCustomObject {
    std::string ParentTileID;
    std::string DataOverlayLayerName = "DataOverlay";
    double latitude = std::numeric_limits<double>::quiet_NaN();
    double longitude = std::numeric_limits<double>::quiet_NaN();
    Vec3 worldPosition{0};
    /// Multiplies the template's own scale.
    double scale = 1;
    Ref<SceneObject> templateObject;
    /// The point's row, a line "header: cell" for each column.
    std::string rawData;
};

}  // namespace orvane::engine

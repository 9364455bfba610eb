#include "engine/foundation/clipping/clip_path.h"

namespace orvane::engine {
namespace {

void AppendContours(const ClipNode& node, ClipPaths& contours) {
    for (const ClipNode& child : node.children) {
        contours.push_back(child.contour);
        AppendContours(child, contours);
    }
}

}  // namespace

double SignedArea(std::span<const ClipPoint> ring) {
    // Measured from the first point, so that a small ring far from the origin keeps its precision.
    const auto offset = [&](std::size_t i) { return glm::dvec2(ring[i].X - ring[0].X, ring[i].Y - ring[0].Y); };
    double twiceArea = 0;
    for (std::size_t i = 2; i < ring.size(); ++i) {
        const glm::dvec2 from = offset(i - 1);
        const glm::dvec2 to = offset(i);
        twiceArea += from.x * to.y - from.y * to.x;
    }
    return twiceArea / 2;
}

ClipPaths Contours(const ClipNode& root) {
    ClipPaths contours;
    AppendContours(root, contours);
    return contours;
}

}  // namespace orvane::engine

#pragma once

#include "platform/render/batching/draw_scene.h"
#include "platform/render/gl/painter.h"

namespace orvane::gl {

/// The height of everything that stands still, seen from above and blurred at two scales. A point that lies below
/// the heights around it sees less of the sky, so streets, yards and the feet of walls come out darker.
class SkylineMap {
public:
    SkylineMap();

    /// Draws the map again if the scene has changed much. It leaves another framebuffer, viewport and view bound.
    void Update(DrawScene& scene, Painter& painter, LayerMask layers);
    void Apply(ViewUniforms& view) const;

    /// How far a point is above the roofs and streets around it; below zero among them.
    float HeightAbove(Vec3 point) const;

private:
    std::vector<float> DrawHeights(DrawScene& scene, Painter& painter) const;

    TextureName texture_;
    Bounds covered_;
    int side_ = 0;
    std::vector<float> broadHeights_;  ///< Above the bottom of `covered_`.
    LayerMask layers_;
    double stillChange_ = 0;
};

}  // namespace orvane::gl

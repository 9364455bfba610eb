#pragma once

#include "platform/render/batching/draw_scene.h"
#include "platform/render/gl/painter.h"

namespace orvane::gl {

/// The sun's shadows, in two maps side by side in one texture: a wide one of all that stands still, and a close one
/// of the camera's surroundings. Still things are drawn into them only when they change or the camera has moved on;
/// moving things are added to a copy of the close map in each frame.
class ShadowMaps {
public:
    struct Request {
        Quat sun;
        LayerMask layers;
        Viewpoint viewpoint;
        float altitude;  ///< Of the viewpoint, over what lies below it.
    };

    ShadowMaps();

    /// Draws what is out of date. It leaves another framebuffer, viewport and view bound.
    void Update(DrawScene& scene, Painter& painter, const Request& request);
    /// Binds the texture, and with `shown` tells the shaders where to look in it.
    void Apply(ViewUniforms& view, bool shown) const;

private:
    /// A box in the sun's space, square across, and the part of the texture that shows it.
    struct Cascade {
        int left;
        int side;
        Vec2 center{0};
        float reach = 0;  ///< Half the side in metres; 0 until it is drawn.
        float nearest = 0;
        float farthest = 1;
        double stillChange = 0;

        float Texel() const { return 2 * reach / static_cast<float>(side); }
        Mat4 Projection() const;
        CascadeUniforms Uniforms() const;
    };
    struct DepthTarget {
        DepthTarget(int width, int height);

        TextureName texture;
        Framebuffer framebuffer;
    };

    void Place(Cascade& cascade, Vec2 center, float reach, const DrawScene& scene) const;
    std::vector<DrawList::Call> CastersIn(const Cascade& cascade, DrawScene& scene, CullView::Subjects subjects) const;
    void Draw(const Cascade& cascade, std::span<const DrawList::Call> casters, Painter& painter) const;
    void UpdateWide(DrawScene& scene, Painter& painter, Vec3 eye);
    float CloseReach(const Bounds& casters, float altitude) const;
    void UpdateClose(DrawScene& scene, Painter& painter, const Request& request);

    Cascade close_;
    Cascade wide_;
    DepthTarget atlas_;
    DepthTarget closeStill_;
    Mat4 toSunSpace_;
    LayerMask layers_;
    bool atlasHasStillOnly_ = false;
};

}  // namespace orvane::gl

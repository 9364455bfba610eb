#pragma once

#include <memory>
#include <vector>

#include "platform/assets/image.h"
#include "platform/data/enum_names.h"
#include "platform/math/bounds.h"
#include "platform/math/rect.h"
#include "platform/world/component.h"
#include "platform/world/layers.h"

namespace orvane {

class Texture;

/// What a camera draws its objects on.
enum class CameraClear { Sky, SolidColor, DepthOnly };
ORVANE_ENUM_NAMES(CameraClear, Sky, SolidColor, DepthOnly)

/// Looks along its object's +z. Screen points are pixels from the top left, as for the pointer and the overlay.
class Camera final : public Component {
public:
    /// The enabled camera tagged "MainCamera", else the first that draws to the screen; null when there is none.
    static Camera* Main();
    /// The enabled cameras, in drawing order.
    static std::vector<Camera*> All();

    /// The pixels that it covers, of the screen or of its target.
    Rect PixelRect() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    /// Depth runs from 1 at the near plane to 0 at the far one, where floats keep millimetres apart for kilometres.
    Mat4 ProjectionMatrix(float aspect) const;
    Mat4 ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }

    /// z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// Starts on the near plane; the direction has unit length.
    Ray ScreenPointToRay(Vec2 point) const;
    /// (0, 0) is the bottom left of the view and (1, 1) the top right; z as for a screen point.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Ray ViewportPointToRay(Vec2 point) const;
    /// Whether any of the box may be in view.
    bool Sees(const Bounds& box) const;

    /// Draws the view now, enabled or not, without the overlay.
    Image RenderToImage(int width, int height) const;
    /// Draws the view into `targetTexture` now, enabled or not. Its pixels can then be read.
    void Render() const;

    float fieldOfView = 60;  ///< Degrees, from bottom to top.
    float nearClipPlane = 0.3f;
    float farClipPlane = 5000;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view, in metres.
    /// Metres to what it follows; 0 for nothing. Materials that are `seeThrough` thin out up to there.
    float subjectDistance = 0;
    LayerMask cullingMask = kAllLayers;
    CameraClear clear = CameraClear::Sky;
    Color backgroundColor = kBlack;
    /// A camera of greater depth draws later.
    float depth = 0;
    /// Its share of the screen, 0..1 from the bottom left.
    Rect viewport{0, 0, 1, 1};
    /// When set, the camera draws into this texture, at its size, and not on the screen.
    std::shared_ptr<Texture> targetTexture;

    void ListFields(Fields& fields) override;
    void Validate(const DataNode& node) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace orvane

#pragma once

#include "platform/data/enum_names.h"
#include "platform/math/color.h"
#include "platform/world/component.h"

namespace orvane {

enum class LightType { Directional, Point };
ORVANE_ENUM_NAMES(LightType, Directional, Point)

/// The first directional light is the sun and shines along its object's +z; a scene without one has an afternoon sun.
/// Of the point lights, the few nearest to the camera shine.
class Light final : public Component {
public:
    LightType type = LightType::Directional;
    Color color{1, 0.94f, 0.82f};
    float intensity = 1;
    float range = 10;     ///< Metres, for a point light.
    bool shadows = true;  ///< For the sun.

    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

/// The sky, the light that comes from it, and the haze. A scene without one has these defaults.
class Sky final : public Component {
public:
    Color zenithColor{0.24f, 0.47f, 0.85f};
    /// Also the colour of the haze.
    Color horizonColor{0.78f, 0.86f, 0.94f};
    /// The light on faces that look up and on faces that look down, where the sun does not reach.
    Color skyLight{0.64f, 0.69f, 0.80f};
    Color groundLight{0.58f, 0.55f, 0.51f};
    /// Metres at which the haze hides half of a thing; 0 for no haze.
    float hazeDistance = 3000;
    /// 0..1 of the sky.
    float cloudCover = 0.45f;

    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace orvane

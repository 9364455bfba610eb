#pragma once

#include "platform/render/gl/programs.h"

namespace orvane {

class Camera;

namespace gl {

struct Sun {
    Quat rotation;
    Vec3 light;  ///< Linear.
    bool shadows;
};

/// The scene's first directional light, or the default one.
Sun FindSun();

/// All that the shaders need for a camera's view, except the shadows.
ViewUniforms DescribeView(const Camera& camera, float aspect, const Sun& sun);

}  // namespace gl

}  // namespace orvane

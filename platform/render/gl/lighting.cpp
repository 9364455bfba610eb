/*
 * Turns the scene's active lights and sky and a camera into the numbers that the shaders read.
 * FindSun comes first, and its result is handed to DescribeView, which fills in the camera's
 * matrix and rays, then the sky, then the point lights. That order matters: the lights are culled
 * and placed with the matrix and eye already in the view.
 */
#include "platform/render/gl/lighting.h"

#include <algorithm>

#include "platform/render/active_list.h"
#include "platform/render/camera.h"
#include "platform/render/frustum.h"
#include "platform/render/light.h"
#include "platform/world/scene_object.h"

namespace orvane::gl {

namespace {

/// From the south-west, well up.
constexpr Vec3 kAfternoonSun{41, 52, 0};

/// With the sky's light, a sun of intensity 1 shows the ground in about its own colour.
constexpr float kSunStrength = 1.12f;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// Squaring approximates the step from sRGB to linear light. A channel of 0.5 at intensity 2 gives
// 0.25 * 2 = 0.5, and a negative intensity counts as none.
Vec3 LinearLight(Color color, float intensity = 1) {
    return Rgb(color) * Rgb(color) * std::max(intensity, 0.0f);
}

void DescribeSky(ViewUniforms& view, const Sky& sky) {
    view.skyLight = {LinearLight(sky.skyLight), 0};
    view.groundLight = {LinearLight(sky.groundLight), 0};
    view.zenith = {Rgb(sky.zenithColor), sky.cloudCover};
    // Zero stands for no haze, since the shader multiplies the range by this value.
    view.horizon = {Rgb(sky.horizonColor), sky.hazeDistance > 0 ? 1 / sky.hazeDistance : 0};
}

void DescribePointLights(ViewUniforms& view) {
    // The matrix has the eye as its origin, so what is tested against this frustum must be
    // relative to the eye too.
    const Frustum frustum(view.toClip);
    const auto fromEye = [&](const Light* light) { return light->Object().Position() - Vec3(view.eye); };
    std::vector<const Light*> lamps;
    for (const Light* light : ActiveList<Light>::All())
        if (light->type == LightType::Point && light->intensity > 0 && light->range > 0 &&
            frustum.Touches(Bounds::Around(fromEye(light), Vec3(2 * light->range))))
            lamps.push_back(light);
    // Orders lamps by how far the eye is from the edge of their reach. One 10 m away with a range
    // of 8 (2) precedes one 5 m away with a range of 1 (4). Beyond kMaxPointLights the last are
    // dropped.
    std::ranges::stable_sort(lamps, {}, [&](const Light* light) { return glm::length(fromEye(light)) - light->range; });

    view.pointCount.x = std::min(static_cast<int>(lamps.size()), kMaxPointLights);
    for (int i = 0; i < view.pointCount.x; ++i) {
        // The shader fades a lamp by the square of 1 - d² * w: a range of 10 gives w = 0.01, and
        // at 5 m (1 - 0.25)² = 0.56. The filter above keeps zero ranges out of this division.
        view.pointPlaces[i] = {fromEye(lamps[i]), 1 / (lamps[i]->range * lamps[i]->range)};
        view.pointLights[i] = {LinearLight(lamps[i]->color, lamps[i]->intensity), 0};
    }
}

}  // namespace

// A directional light wins even at intensity 0 and then gives a black sun. The default steps in
// when there is no such light at all.
Sun FindSun() {
    for (const Light* light : ActiveList<Light>::All())
        if (light->type == LightType::Directional)
            return {light->Object().Rotation(), LinearLight(light->color, light->intensity * kSunStrength),
                    light->shadows};
    return {Euler(kAfternoonSun), LinearLight(Light().color, kSunStrength), true};
}

ViewUniforms DescribeView(const Camera& camera, float aspect, const Sun& sun) {
    const Quat rotation = camera.Object().Rotation();
    // Half the height of the view at distance 1: a field of 60 degrees gives 0.577. The sky shader
    // scales the right and up rays by screen positions from -1 to 1.
    const float slope = std::tan(camera.fieldOfView * kDegToRad / 2);
    ViewUniforms view{
        .toClip = camera.ProjectionMatrix(aspect) * Compose(Vec3(0), glm::conjugate(rotation), Vec3(1)),
        .eye = {camera.Object().Position(), 0},
        .rayRight = {rotation * kRight * slope * aspect, 0},
        .rayUp = {rotation * kUp * slope, 0},
        .rayForward = {rotation * kForward, camera.subjectDistance},
        .toSun = {sun.rotation * -kForward, 0},
        .sunLight = {sun.light, 0},
    };
    const Sky usual;
    // With several skies active the last one counts.
    DescribeSky(view, ActiveList<Sky>::All().empty() ? usual : *ActiveList<Sky>::All().back());
    DescribePointLights(view);
    return view;
}

}  // namespace orvane::gl

/*
 * Turns a camera's settings and its object's pose into matrices, screen points and rays, and keeps
 * enabled cameras in a list that `Main` and `All` search. The projection, the points and the rays
 * all take their extent from `HalfView`, so they agree with each other. View space looks along
 * positive z. Viewport coordinates run upwards from 0 to 1, while pixels run downwards, so each
 * conversion between the two flips y.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/assets/texture.h"
#include "platform/data/fields.h"
#include "platform/render/active_list.h"
#include "platform/render/display.h"
#include "platform/render/frustum.h"

namespace orvane {

namespace {

/// Half the view's width and height: in metres, or for a perspective camera in metres at a distance of one.
Vec2 HalfView(const Camera& camera, float aspect) {
    // The field of view is the vertical one: 90 degrees at an aspect of 2 gives (2, 1).
    return Vec2(aspect, 1) *
           (camera.orthographic ? camera.orthographicSize : std::tan(camera.fieldOfView * kDegToRad / 2));
}

}  // namespace

// A tagged camera wins even if it draws to a texture; otherwise it is the first that draws to the
// screen, or null if there is none.
Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : ActiveList<Camera>::All()) {
        if (camera->Object().Tag() == "MainCamera") return camera;
        if (!first && !camera->targetTexture) first = camera;
    }
    return first;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = ActiveList<Camera>::All();
    // Sorts a copy, and cameras of equal depth keep the order of the list.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Rect Camera::PixelRect() const {
    // The viewport setting does not apply to a texture, which is filled whole.
    if (targetTexture) return Rect::Between(Vec2(0), Vec2(targetTexture->Width(), targetTexture->Height()));
    const Vec2 screen = ScreenSize();
    // A viewport with y = 0 and height 0.5 gives 0.5 to 1 of the screen's height counted from the
    // top, its lower half.
    return Rect::Between(Vec2(viewport.x, 1 - viewport.YMax()) * screen,
                         Vec2(viewport.XMax(), 1 - viewport.y) * screen);
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // An empty rectangle would give an aspect of 0 or a division by 0, and `ProjectionMatrix`
    // divides by the width made from it.
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

// The inverse of the object's pose: turn back, then shift by the turned-back negative position.
// The object's scale is left out.
Mat4 Camera::ViewMatrix() const {
    const Quat back = glm::conjugate(Object().Rotation());
    return Compose(back * -Object().Position(), back, Vec3(1));
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    const Vec2 half = HalfView(*this, aspect);
    const float range = farClipPlane - nearClipPlane;
    Mat4 projection(0);
    projection[0][0] = 1 / half.x;
    projection[1][1] = 1 / half.y;
    if (orthographic) {
        // Depth is reversed, 1 at the near plane and 0 at the far one. With planes at 1 and 101, z
        // = 1 gives (101 - 1) / 100 = 1.
        projection[2][2] = -1 / range;
        projection[3][2] = farClipPlane / range;
        projection[3][3] = 1;
    } else {
        // The same reversed range after division by w, which is z itself: at the near plane near *
        // (far - near) / range / near = 1, at the far plane 0.
        projection[2][2] = -nearClipPlane / range;
        projection[3][2] = nearClipPlane * farClipPlane / range;
        projection[2][3] = 1;
    }
    return projection;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = TransformPoint(ViewMatrix(), world);
    // A perspective view widens with distance; z = 0 is left undivided. Behind the camera z is
    // negative and mirrors x and y, so callers must look at the returned z before using them.
    const Vec2 half = HalfView(*this, Aspect()) * (orthographic || local.z == 0 ? 1 : local.z);
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Vec2 across = (point * 2.0f - 1.0f) * HalfView(*this, Aspect());
    const Vec3 direction = orthographic ? kForward : Vec3(across, 1);
    // Rays start on the near plane: the unnormalized perspective direction has z = 1, so
    // multiplying by the near distance lands exactly there.
    const Vec3 start = orthographic ? Vec3(across, nearClipPlane) : direction * nearClipPlane;
    const Quat rotation = Object().Rotation();
    return {Object().Position() + rotation * start, glm::normalize(rotation * direction)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Rect pixels = PixelRect();
    const Vec3 point = WorldToViewportPoint(world);
    return {pixels.Min() + Vec2(point.x, 1 - point.y) * pixels.Size(), point.z};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Rect pixels = PixelRect();
    // At least one pixel each way keeps an empty rectangle from dividing by 0.
    const Vec2 share = (point - pixels.Min()) / glm::max(pixels.Size(), Vec2(1));
    return ViewportPointToRay({share.x, 1 - share.y});
}

// Tests the view volume alone; `cullingMask` and whatever stands in front play no part.
bool Camera::Sees(const Bounds& box) const {
    return Frustum(ProjectionMatrix() * ViewMatrix()).Touches(box);
}

Image Camera::RenderToImage(int width, int height) const {
    return Service<Display>().Capture(*this, width, height);
}

void Camera::Render() const {
    // Without a target texture this does nothing.
    if (targetTexture) targetTexture->SetImage(RenderToImage(targetTexture->Width(), targetTexture->Height()));
}

void Camera::ListFields(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("nearClipPlane", nearClipPlane);
    fields("farClipPlane", farClipPlane);
    fields("orthographic", orthographic);
    fields("orthographicSize", orthographicSize);
    fields("cullingMask", cullingMask);
    fields("clear", clear);
    fields("backgroundColor", backgroundColor);
    fields("depth", depth);
    fields("viewport", viewport);
}

// These limits keep `ProjectionMatrix` finite: a zero angle or size would divide by 0, and so
// would equal planes. Both kinds of settings are checked, whichever projection is in use.
void Camera::Validate(const DataNode& node) {
    if (fieldOfView <= 0 || fieldOfView >= 180) node.Fail("\"fieldOfView\" must be between 0 and 180 degrees");
    if (nearClipPlane <= 0 || farClipPlane <= nearClipPlane)
        node.Fail("\"nearClipPlane\" must be above 0 and below \"farClipPlane\"");
    if (orthographicSize <= 0) node.Fail("\"orthographicSize\" must be above 0");
}

void Camera::OnEnable() {
    ActiveList<Camera>::Add(*this);
}

// The list holds plain pointers, so each `Add` needs this counterpart before the camera goes away.
void Camera::OnDisable() {
    ActiveList<Camera>::Remove(*this);
}

}  // namespace orvane

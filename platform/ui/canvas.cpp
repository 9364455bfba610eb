/*
 * Computes where canvases and widgets lie on the screen. A canvas gives the first `Placement`, and
 * each level below derives its own from its parent's, so centres are in pixels while sizes stay in
 * canvas units until `Box`. `PlaceWidget` climbs from one widget to its canvas and applies the
 * same steps on the way back down.
 */
#include "platform/ui/canvas.h"

#include "platform/data/fields.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/ui/ui_system.h"
#include "platform/world/service.h"

namespace orvane {
namespace {

Vec2 TurnedClockwise(Vec2 offset, float degrees) {
    return Vec2(AngleAxis(degrees, kForward) * Vec3(offset, 0));
}

Vec2 ForWindowShape(Vec2 usual, const std::optional<Vec2>& upright) {
    return upright && ScreenSize().y > ScreenSize().x ? *upright : usual;
}

}  // namespace

std::optional<Placement> Canvas::Place() const {
    if (!worldSpace) {
        const Vec2 screen = ScreenSize();
        const Vec2 reference = ForWindowShape(kReferenceSize, uprightSize);
        // The smaller ratio makes the whole reference area fit. A window of 1920 x 1200 gives
        // min(1.5, 1.67) = 1.5, and so a canvas of 1280 x 800 units.
        const float scale = std::min(screen.x / reference.x, screen.y / reference.y);
        return Placement{screen / 2.0f, screen / scale, scale};
    }
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 center = camera->WorldToScreenPoint(Object().Position());
    if (center.z < camera->nearClipPlane) return std::nullopt;
    const Vec3 metreUp = camera->WorldToScreenPoint(Object().Position() + camera->Object().Up());
    const auto* rect = Object().GetComponent<RectTransform>();
    // The difference is the number of pixels that one metre covers at the object's depth. With 100
    // of them and an x scale of 0.01, a unit is one pixel.
    return Placement{Vec2(center), rect ? rect->size : Vec2(0), (center.y - metreUp.y) * Object().Scale().x};
}

void Canvas::ListFields(Fields& fields) {
    fields("sortOrder", sortOrder);
    fields("worldSpace", worldSpace);
    fields("uprightSize", uprightSize);
}

void Canvas::OnEnable() {
    Service<UiSystem>().Add(*this);
}

void Canvas::OnDisable() {
    Service<UiSystem>().Remove(*this);
}

Placement RectTransform::PlaceIn(const Placement& parent) const {
    const Vec2 ownSize = parent.size * stretch + size;
    // Say the parent is 400 x 200, the anchor (1, 1), the position (-10, -10) and the size 100 x
    // 50: (200, 100) + (-10, -10) + (-50, -25) = (140, 65), which leaves 10 units free to the
    // right and below.
    const Vec2 offset = parent.size * (anchor - 0.5f) + ForWindowShape(position, uprightPosition) +
                        ownSize * (0.5f - pivot.value_or(anchor));
    return {parent.center + TurnedClockwise(offset, parent.rotation) * parent.scale, ownSize, parent.scale,
            parent.rotation};
}

void RectTransform::ListFields(Fields& fields) {
    fields("anchor", anchor);
    fields("pivot", pivot);
    fields("position", position);
    fields("uprightPosition", uprightPosition);
    fields("size", size);
    fields("stretch", stretch);
}

Placement PlaceChild(const SceneObject& child, const Placement& parent) {
    const auto* rect = child.GetComponent<RectTransform>();
    Placement placement = rect ? rect->PlaceIn(parent) : parent;
    placement.scale *= child.LocalScale().x;
    // Seen along +z, as a screen is, a positive turn about z is anticlockwise.
    if (child.LocalRotation() != Quat()) placement.rotation -= EulerAngles(child.LocalRotation()).z;
    return placement;
}

std::optional<Placement> PlaceWidget(const SceneObject& widget) {
    if (const auto* canvas = widget.GetComponent<Canvas>())
        return canvas->IsActiveAndEnabled() ? canvas->Place() : std::nullopt;
    const std::optional<Placement> parent = widget.Parent() ? PlaceWidget(*widget.Parent()) : std::nullopt;
    if (!parent || !widget.ActiveSelf()) return std::nullopt;
    return PlaceChild(widget, *parent);
}

}  // namespace orvane

/// Widgets are objects with a `RectTransform` under a `Canvas`. Children lie over their parent, and later siblings over
/// earlier ones. Lengths are canvas units: pixels of a 1280 x 720 screen, with y down.
#pragma once

#include <optional>

#include "platform/math/rect.h"
#include "platform/world/component.h"

namespace orvane {

/// Where a widget lies on the screen.
struct Placement {
    Vec2 center;         ///< Pixels from the top left.
    Vec2 size;           ///< Canvas units.
    float scale = 1;     ///< Pixels to the canvas unit.
    float rotation = 0;  ///< Degrees clockwise.

    /// In pixels, before it is turned.
    Rect Box() const { return Rect::Between(center - size * (scale / 2), center + size * (scale / 2)); }
};

class Canvas final : public Component {
public:
    /// The least that a screen canvas measures. It is scaled to fit, and grows along one side to fill the window.
    static constexpr Vec2 kReferenceSize{1280, 720};

    /// Nothing for a canvas in the world that the main camera does not have in front of it.
    std::optional<Placement> Place() const;

    /// Greater lies on top. A canvas inside another one still fills the screen, and has its own order.
    int sortOrder = 0;
    /// Centres the canvas on its object, facing the camera and in front of the scene. A canvas unit is then as many
    /// metres as the object's scale says, and the size is that of the object's `RectTransform`.
    bool worldSpace = false;
    /// When set, it takes the place of `kReferenceSize` in a window that is taller than it is wide, so that a narrow
    /// layout keeps its text large.
    std::optional<Vec2> uprightSize;

    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

/// An object without one fills its parent. The object's local x scale and z rotation apply on top, about its centre.
class RectTransform final : public Component {
public:
    Placement PlaceIn(const Placement& parent) const;

    /// The point of the parent that it hangs on: (0, 0) is the top left and (1, 1) the bottom right.
    Vec2 anchor{0.5f};
    /// Its own point that hangs there; the same as `anchor` unless set.
    std::optional<Vec2> pivot;
    Vec2 position{0};
    /// When set, it takes the place of `position` in a window that is taller than it is wide.
    std::optional<Vec2> uprightPosition;
    Vec2 size{0};
    /// The share of the parent's size that is added to `size`: (1, 1) with a size of (-20, -20) leaves a margin of 10.
    Vec2 stretch{0};

    void ListFields(Fields& fields) override;
};

/// A child's place within its parent's.
Placement PlaceChild(const SceneObject& child, const Placement& parent);

/// Nothing for an object that is not on a showing canvas.
std::optional<Placement> PlaceWidget(const SceneObject& widget);

}  // namespace orvane

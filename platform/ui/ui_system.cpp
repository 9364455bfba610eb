// Layout, hit tests and drawing.
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/render/display.h"
#include "platform/ui/button.h"
#include "platform/ui/game_controls.h"
#include "platform/ui/graphics.h"
#include "platform/world/application.h"
#include "platform/world/scene_object.h"

namespace orvane {
namespace {

constexpr Color kHeldTint{0.7f, 0.7f, 0.7f, 1};
constexpr float kFocusGap = 6;    // canvas units around the button
constexpr float kFocusWidth = 3;  // canvas units

bool TakesPointer(const SceneObject& object) {
    return std::ranges::any_of(object.GetComponents<Graphic>(),
                               [](const Graphic* graphic) { return graphic->IsEnabled() && graphic->blocksPointer; });
}

Color TintOf(const SceneObject& object, const SceneObject* hovered) {
    // A graphic below a button takes that button's tint, so its label dims with it. A button goes
    // before a hold button.
    if (const auto* button = object.GetComponentInParent<UiButton>())
        return button->Tint(hovered && hovered->IsWithin(button->Object()));
    const auto* hold = object.GetComponentInParent<UiHoldButton>();
    return hold && hold->IsHeld() ? kHeldTint : kWhite;
}

}  // namespace

UiSystem::UiSystem() {
    Input();  // so that the input's frame has begun before the first one here
    App().On(Phase::Interface).Subscribe(*this, [this] { HandleInput(); });
    Service<Display>().OnOverlay.Subscribe(*this, [this] { Draw(); });
}

UiSystem::Layout UiSystem::LayOut() const {
    std::vector<Canvas*> canvases = canvases_;
    std::ranges::sort(canvases, {}, [](const Canvas* canvas) {
        // False sorts before true, so canvases in the world come first and lie under those of the
        // screen. The id settles ties, which keeps the order the same from frame to frame.
        return std::tuple(!canvas->worldSpace, canvas->sortOrder, canvas->Object().Id());
    });
    Layout layout;
    for (const Canvas* canvas : canvases)
        if (const std::optional<Placement> placement = canvas->Place())
            LayOutTree(canvas->Object(), *placement, layout);
    return layout;
}

void UiSystem::LayOutTree(SceneObject& object, const Placement& placement, Layout& layout) {
    // The parent goes in before its children, so the list runs from back to front: `Draw` follows
    // it forwards and `HitTest` backwards. A nested canvas is left out below because `LayOut`
    // starts a tree of its own for it.
    layout.push_back({&object, placement});
    for (SceneObject* child = object.FirstChild(); child; child = child->NextSibling())
        if (child->ActiveSelf() && !child->GetComponent<Canvas>())
            LayOutTree(*child, PlaceChild(*child, placement), layout);
}

SceneObject* UiSystem::HitTest(const Layout& layout, Vec2 point) {
    // The first match from the back is the topmost. Widgets without a blocking graphic let the
    // point through to what lies behind.
    for (auto widget = layout.rbegin(); widget != layout.rend(); ++widget)
        if (widget->placement.Box().Contains(point) && TakesPointer(*widget->object)) return widget->object;
    return nullptr;
}

bool UiSystem::IsReachable(const Layout& layout, const SceneObject& widget, Vec2 point) {
    if (!Rect::Between(Vec2(0), ScreenSize()).Contains(point)) return false;
    // A label is reached through the button that it is written on.
    const SceneObject* hit = HitTest(layout, point);
    // Nothing in the way, a part of the widget, or a panel that holds the widget all count as
    // reachable; a graphic from elsewhere covers it.
    return !hit || hit->IsWithin(widget) || widget.IsWithin(*hit);
}

SceneObject* UiSystem::WidgetAt(Vec2 point) const {
    return HitTest(LayOut(), point);
}

std::optional<Vec2> UiSystem::TapPoint(const SceneObject& widget) const {
    const std::optional<Placement> placement = PlaceWidget(widget);
    if (!placement || !IsReachable(LayOut(), widget, placement->center)) return std::nullopt;
    return placement->center;
}

void UiSystem::Draw() const {
    // One layout serves the hover test, the drawing and the focus ring, so the three agree on
    // places.
    const Layout layout = LayOut();
    const SceneObject* hovered = HitTest(layout, Input().Mouse().position);
    for (const auto& [object, placement] : layout)
        for (const Graphic* graphic : object->GetComponents<Graphic>())
            if (graphic->IsEnabled()) graphic->Draw(placement, TintOf(*object, hovered));
    if (showFocus_) DrawFocus(layout);
}

void UiSystem::DrawFocus(const Layout& layout) const {
    const Layout buttons = ReachableButtons(layout);
    const Widget* focused = Focused(buttons);
    if (!focused) return;
    Placement ring = focused->placement;
    // Twice, because the gap is on both sides: a 200 x 60 button gets a 212 x 72 ring.
    ring.size += 2 * kFocusGap;
    const auto* face = focused->object->GetComponent<UiImage>();
    // The corner grows by the gap as well, so that the ring follows the face's curve: 10 becomes
    // 16.
    const float radius = (face ? face->cornerRadius : 0) + kFocusGap;
    Overlay::DrawImage(ring.Box(), nullptr, {.cornerRadius = radius * ring.scale, .border = kFocusWidth * ring.scale});
}

}  // namespace orvane

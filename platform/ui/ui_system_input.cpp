// Pointers, shortcut keys and the focus.
#include <algorithm>

#include "platform/input/controls.h"
#include "platform/math/scalar.h"
#include "platform/ui/button.h"
#include "platform/ui/game_controls.h"
#include "platform/ui/ui_system.h"
#include "platform/world/scene_object.h"

namespace orvane {
namespace {

// Screen y grows downwards, so "Up" is negative. When several arrows go down in one frame, the
// last one in this table decides.
constexpr std::pair<std::string_view, Vec2> kArrows[] = {
    {"Up", {0, -1}}, {"Down", {0, 1}}, {"Left", {-1, 0}}, {"Right", {1, 0}}};

// Only listeners on live components count, in component order. They are gathered first, so callers
// do not walk the component list while a listener runs.
std::vector<PointerListener*> ListenersOn(const SceneObject& object) {
    std::vector<PointerListener*> listeners;
    for (const auto& component : object.Components())
        if (auto* listener = dynamic_cast<PointerListener*>(component.get());
            listener && component->IsActiveAndEnabled())
            listeners.push_back(listener);
    return listeners;
}

// The search starts with the object itself, so a pointer on a plain graphic goes to the closest
// ancestor that listens. Null in, or no listener up to the root, gives null.
SceneObject* NearestListening(SceneObject* object) {
    while (object && ListenersOn(*object).empty()) object = object->Parent();
    return object;
}

// Meant for widgets out of `ReachableButtons`, which are known to have a `UiButton`.
UiButton& ButtonOf(const SceneObject* object) {
    return object->RequireComponent<UiButton>();
}

bool Pressed(std::string_view key) {
    return Input().GetKey(key).pressed;
}

/// How far a step is when going in `direction`: straying sideways counts double, and going back is out of reach.
float StepCost(Vec2 step, Vec2 direction) {
    // Going right, a step of {30, 10} costs 30 + 2 * 10 = 50. A step that gains less than 1 costs
    // infinity, which also rules out the focused widget itself.
    const float along = glm::dot(step, direction);
    return along < 1 ? kInfinity : along + 2 * glm::length(step - direction * along);
}

}  // namespace

void UiSystem::HandleInput() {
    for (Pointer& pointer : Input().Pointers()) HandlePointer(pointer);
    if (Input().AnyKeyPressed()) HandleKeys();

    // Controls feed after the listeners have heard this frame's pointers and keys, so what those
    // changed already counts.
    GameInput().BeginFrame();
    for (UiControl* control : controls_) control->Feed(GameInput());
}

// A press captures the listening object, and later drags and the release go to it wherever the
// pointer moves. On the frame of the press, a held pointer brings `OnPointerDown` and then
// `OnPointerDrag`.
void UiSystem::HandlePointer(Pointer& pointer) {
    if (pointer.pressed) {
        showFocus_ = false;
        SceneObject* hit = WidgetAt(pointer.position);
        // Any graphic under the pointer counts here, even when nothing on it or above it listens.
        pointer.onWidget = hit != nullptr;
        if (SceneObject* target = NearestListening(hit)) {
            captured_[pointer.id] = target;
            for (PointerListener* listener : ListenersOn(*target)) listener->OnPointerDown(pointer);
        }
    }

    const auto captured = captured_.find(pointer.id);
    if (captured == captured_.end()) return;
    // Copied because the entry may be erased on the next line. A target destroyed since the press
    // hears nothing, but its entry still goes on release.
    const Ref<SceneObject> target = captured->second;
    if (!pointer.held) captured_.erase(captured);
    if (!target) return;

    // The hit test runs only on release. It compares listening objects, so letting go over another
    // child of the same button is still inside.
    const bool inside = !pointer.held && target == NearestListening(WidgetAt(pointer.position));
    for (PointerListener* listener : ListenersOn(*target)) {
        if (pointer.held)
            listener->OnPointerDrag(pointer);
        else
            listener->OnPointerUp(pointer, inside);
    }
}

UiSystem::Layout UiSystem::ReachableButtons(const Layout& layout) {
    Layout buttons;
    for (const Widget& widget : layout) {
        const auto* button = widget.object->GetComponent<UiButton>();
        // Only the middle is tested, so a button covered there is out of reach even if its edges
        // show. The order stays back to front, which the callers rely on.
        if (button && button->IsEnabled() && button->interactable &&
            IsReachable(layout, *widget.object, widget.placement.center))
            buttons.push_back(widget);
    }
    return buttons;
}

void UiSystem::HandleKeys() {
    const Layout buttons = ReachableButtons(LayOut());
    // One button a frame, the topmost: the key that opens a panel must not close it again.
    for (auto widget = buttons.rbegin(); widget != buttons.rend(); ++widget) {
        const UiButton& button = ButtonOf(widget->object);
        // A shortcut wins over navigation: if a button claims "Return", the focused button is not
        // clicked as well.
        if (std::ranges::any_of(button.keys, Pressed, &Key::name)) return button.Click();
    }
    Navigate(buttons);
}

// The remembered focus wins if it is still in the list, then the topmost default button, then the
// backmost navigable one. With A, B (default) and C, and no focus, the answer is B. The result
// points into `buttons`, which must outlive it.
const UiSystem::Widget* UiSystem::Focused(const Layout& buttons) const {
    const Widget* best = nullptr;
    for (const Widget& widget : buttons) {
        const UiButton& button = ButtonOf(widget.object);
        if (!button.navigable) continue;
        if (focus_ == widget.object) return &widget;
        if (!best || button.isDefault) best = &widget;
    }
    return best;
}

void UiSystem::Navigate(const Layout& reachable) {
    Layout buttons = reachable;
    // This must precede `Focused`, whose pointer into the vector an erase would spoil. It also
    // lets Tab step to a neighbour without meeting a button that is not navigable.
    std::erase_if(buttons, [](const Widget& widget) { return !ButtonOf(widget.object).navigable; });
    const Widget* focused = Focused(buttons);
    // Past this point the list has at least one button, as `front`, `back` and `min_element` below
    // need.
    if (!focused) return;
    if (Pressed("Return") || Pressed("Keypad Enter")) return ButtonOf(focused->object).Click();

    const Widget* next = nullptr;
    // Tab goes towards the front and wraps from the topmost button to the backmost.
    if (Pressed("Tab")) next = focused == &buttons.back() ? &buttons.front() : focused + 1;
    for (const auto& arrow : kArrows) {
        if (!Pressed(arrow.first)) continue;
        const auto cost = [&](const Widget& widget) {
            return StepCost(widget.placement.center - focused->placement.center, arrow.second);
        };
        const Widget& nearest = *std::ranges::min_element(buttons, {}, cost);
        // With nothing in that direction the focus stays put, but it still becomes marked.
        next = cost(nearest) < kInfinity ? &nearest : focused;
    }
    if (!next) return;
    focus_ = next->object;
    showFocus_ = true;
}

}  // namespace orvane

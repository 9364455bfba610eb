#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/ui/canvas.h"

namespace orvane {

class UiControl;
struct Pointer;

/// The service that draws the canvases and hands them the pointers and the keys.
class UiSystem : public Tracked {
public:
    UiSystem();

    void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }
    void Add(UiControl& control) { controls_.push_back(&control); }
    void Remove(UiControl& control) { std::erase(controls_, &control); }

    /// The object of the topmost graphic that takes the pointer at a point of the screen.
    SceneObject* WidgetAt(Vec2 point) const;
    /// The middle of a widget; nothing when it is hidden, off the screen or covered there.
    std::optional<Vec2> TapPoint(const SceneObject& widget) const;

private:
    struct Widget {
        SceneObject* object;
        Placement placement;
    };
    /// Back to front.
    using Layout = std::vector<Widget>;

    Layout LayOut() const;
    static void LayOutTree(SceneObject& object, const Placement& placement, Layout& layout);
    static SceneObject* HitTest(const Layout& layout, Vec2 point);
    static bool IsReachable(const Layout& layout, const SceneObject& widget, Vec2 point);
    /// The buttons that keys can reach, back to front.
    static Layout ReachableButtons(const Layout& layout);

    void HandleInput();
    void HandlePointer(Pointer& pointer);
    void HandleKeys();
    void Navigate(const Layout& reachable);
    const Widget* Focused(const Layout& buttons) const;

    void Draw() const;
    void DrawFocus(const Layout& layout) const;

    std::vector<Canvas*> canvases_;
    std::vector<UiControl*> controls_;
    /// By pointer id: the listening object that it came down on.
    std::map<long long, Ref<SceneObject>> captured_;
    Ref<SceneObject> focus_;
    /// The focus is marked from the first use of the keys until the next use of a pointer.
    bool showFocus_ = false;
};

}  // namespace orvane

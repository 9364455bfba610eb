/*
 * Carries out a script's commands one after another, running the program's frames between them so
 * that waits and input take effect. PlayScript hands each command to Play, which picks the helper
 * for its verb; the waits run frames until a time or an active object is reached, and a tap first
 * turns a name into a point on the screen. The helpers report failure by throwing, and PlayScript
 * puts the command's place in front of the message.
 */
#include <fmt/core.h>

#include "app/frame_loop.h"
#include "app/script/script.h"
#include "app/snapshots.h"
#include "engine/scene/geo_renderer.h"
#include "platform/data/data_node.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/ui/ui_system.h"
#include "platform/world/application.h"
#include "platform/world/scene_object.h"

namespace orvane::app {
namespace {

constexpr double kLongestUntil = 600;  // seconds of frames

/// A search of the whole scene takes as long as many frames do, so the generated city is searched only now and then.
constexpr int kFramesPerCitySearch = 64;

// Measures on the unscaled clock. A wait of zero seconds runs no frame, and quitting ends a wait
// early without an error.
void WaitFor(double seconds, FrameLoop& loop) {
    // Half a frame short, so that rounding never adds one.
    const double end = Time().unscaledTime + seconds - Application::kHeadlessFrame / 2;
    while (Time().unscaledTime < end && !App().IsQuitting()) loop.RunFrame();
}

// An inactive object hides its whole subtree, so the search stops there. ActiveSelf is enough
// because the walk starts at a root and has checked each ancestor on the way down.
bool ShowsIn(const SceneObject& tree, std::string_view name) {
    if (!tree.ActiveSelf()) return false;
    for (const SceneObject* child = tree.FirstChild(); child; child = child->NextSibling())
        if (ShowsIn(*child, name)) return true;
    return tree.Name() == name;
}

void WaitForObject(const std::string& name, FrameLoop& loop) {
    const double deadline = Time().unscaledTime + kLongestUntil;
    for (int frame = 0;; ++frame) {
        // True for frames 0, 64, 128 and so on, so an object under the city's root may be noticed
        // some dozens of frames after it becomes active.
        const bool withCity = frame % kFramesPerCitySearch == 0;
        for (const SceneObject* root : RootObjects())
            if ((withCity || root->Name() != engine::GeoRenderer::kRootName) && ShowsIn(*root, name)) return;
        // The search comes before this check, so an object outside the city that appears in the
        // last frame still counts.
        if (Time().unscaledTime > deadline || App().IsQuitting())
            throw std::runtime_error(fmt::format("'{}' did not become active", name));
        loop.RunFrame();
    }
}

/// Where an object of the 3D scene shows, unless a widget lies over it.
std::optional<Vec2> ScenePoint(const SceneObject& object) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    // An object's origin may lie on its rim, as that of a pin does.
    const auto* collider = object.GetComponent<Collider>();
    const Vec3 point = camera->WorldToScreenPoint(collider ? collider->GetBounds().Center() : object.Position());
    // Only a positive z lies in front of the camera; a point behind it can also project to
    // coordinates within the screen.
    const bool onScreen = point.z > 0 && Rect::Between(Vec2(0), ScreenSize()).Contains(Vec2(point));
    if (!onScreen || Service<UiSystem>().WidgetAt(Vec2(point))) return std::nullopt;
    return Vec2(point);
}

// Of several objects with the same name, the first that is active and has a usable point wins. The
// flag only chooses the message when none has one.
Vec2 TapPointOf(const std::string& name) {
    bool active = false;
    for (SceneObject* root : RootObjects()) {
        for (const SceneObject* object : root->Subtree()) {
            if (object->Name() != name || !object->ActiveInHierarchy()) continue;
            active = true;
            const bool isWidget = object->GetComponentInParent<Canvas>() != nullptr;
            if (const auto point = isWidget ? Service<UiSystem>().TapPoint(*object) : ScenePoint(*object))
                return *point;
        }
    }
    throw std::runtime_error(fmt::format("'{}' is {}", name, active ? "covered or off the screen" : "hidden"));
}

// The point is found once, so the release goes where the press went even if the object moves
// meanwhile. Press and release are posted a frame apart.
void Tap(const std::string& name, FrameLoop& loop) {
    const Vec2 point = TapPointOf(name);
    for (const bool down : {true, false}) {
        Input().Post(PointerEvent{.position = point, .down = down});
        loop.RunFrame();
    }
}

void Play(const Command& command, FrameLoop& loop) {
    switch (command.verb) {
        case Verb::wait: return WaitFor(command.seconds, loop);
        case Verb::until: return WaitForObject(command.operand, loop);
        case Verb::tap: return Tap(command.operand, loop);
        case Verb::key: Input().Post(KeyEvent{command.operand, command.down}); return loop.RunFrame();
        case Verb::screenshot: return SaveScreenshot(command.operand);
        case Verb::dump: return SaveDump(command.operand);
    }
}

}  // namespace

void PlayScript(const Script& script, FrameLoop& loop) {
    for (const Command& command : script) {
        try {
            // A wait is let through because WaitFor returns at once when the program is quitting,
            // so a script may end with one.
            if (App().IsQuitting() && command.verb != Verb::wait) throw std::runtime_error("the program has been quit");
            Play(command, loop);
        } catch (const SettingsError&) {
            // Passes on unchanged, with its own type and without the command's place in front.
            throw;
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", command.where, error.what()));
        }
    }
}

}  // namespace orvane::app

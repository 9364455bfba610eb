/// What the input components of the forms share.
#pragma once

#include <string_view>
#include <utility>

#include "platform/input/controls.h"
#include "platform/world/ref.h"

namespace orvane {
class SceneObject;
}

namespace orvane::game {

/// Carries a press from the frame in which it happens to exactly one physics step, however many a frame has.
class PressLatch {
public:
    explicit PressLatch(std::string_view button) : button_(button) {}

    /// Every frame.
    void Poll() { pending_ |= GameInput().Button(button_).pressed; }
    /// Every physics step.
    bool Take() { return std::exchange(pending_, false); }
    /// Also true for a tap so quick that no step has seen it.
    bool IsHeld() const { return pending_ || GameInput().Button(button_).held; }

private:
    std::string_view button_;
    bool pending_ = false;
};

/// The main camera's object. Without one it logs a warning that `who` needs it.
SceneObject* FindSteeringCamera(std::string_view who);

/// The movement stick: x is right and z is ahead.
Vec3 StickPush();

/// Turns a push of the stick into a level direction as the camera sees it. Without a camera, ahead is north.
Vec3 SeenFrom(const SceneObject* camera, Vec3 push);

}  // namespace orvane::game

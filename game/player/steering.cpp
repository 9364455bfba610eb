/*
 * Turns the movement axes into a direction relative to the camera. The camera's forward vector is
 * flattened and brought back to length 1, so that a camera looking down at the form neither slows
 * its advance nor steers it into the ground.
 */
#include "game/player/steering.h"

#include "platform/render/camera.h"
#include "platform/world/log.h"
#include "platform/world/scene_object.h"

namespace orvane::game {

SceneObject* FindSteeringCamera(std::string_view who) {
    if (const Camera* camera = Camera::Main()) return &camera->Object();
    LogWarning("Warning: no main camera found. {} needs a Camera tagged \"MainCamera\", for camera-relative controls.",
               who);
    return nullptr;
}

Vec3 StickPush() {
    return {GameInput().Axis("Horizontal"), 0, GameInput().Axis("Vertical")};
}

Vec3 SeenFrom(const SceneObject* camera, Vec3 push) {
    if (!camera) return push;
    return push.z * Normalized(FromXZ(XZ(camera->Forward()))) + push.x * camera->Right();
}

}  // namespace orvane::game

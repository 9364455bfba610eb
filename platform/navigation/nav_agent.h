#pragma once

#include <optional>

#include "platform/math/vector.h"
#include "platform/world/component.h"
#include "platform/world/layers.h"

namespace orvane {

namespace navigation {
class Crowd;
}

/// Moves its object over the navigation mesh and around other agents, after `Update`. Within `stoppingDistance` of its
/// destination, or half of that while it is round a corner, it comes to a dead stop. It leaves the object alone while
/// there is no mesh near it, and while the object has a `Rigidbody` that is not kinematic; when something else moves
/// the object, the agent goes on from there.
class NavAgent final : public Component {
public:
    /// Cheap enough to call every frame.
    void SetDestination(Vec3 destination) { destination_ = destination; }
    void ResetPath() { destination_.reset(); }

    Vec3 Velocity() const { return velocity_; }
    bool IsOnNavMesh() const { return onNavMesh_; }

    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Metres, seconds and degrees.
    float speed = 3.5f;
    float acceleration = 8;
    float angularSpeed = 120;
    float stoppingDistance = 0;
    float radius = 0.5f;
    float height = 2;
    /// Turns the object the way it goes.
    bool updateRotation = true;
    /// Tilts the object with the slope, as a car does.
    bool alignToGround = false;
    /// It goes round the box colliders of these layers, which come and go and so are not part of the mesh.
    LayerMask skirtedLayers;

private:
    friend class navigation::Crowd;

    std::optional<Vec3> destination_;
    Vec3 velocity_{0};
    bool onNavMesh_ = false;
};

}  // namespace orvane

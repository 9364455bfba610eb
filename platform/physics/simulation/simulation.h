#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/physics/simulation/participant.h"
#include "platform/physics/simulation/touches.h"

class btDynamicsWorld;

namespace orvane::physics {

class Body;

/// Steps the rigid bodies and reports contacts and triggers. A service, started by the first `Rigidbody`.
///
/// Bullet's world holds only the moving bodies and the colliders right beside them, so a step costs the same in a city
/// as on an empty plain.
class Simulation : public Tracked {
public:
    Simulation();
    ~Simulation();

    void Add(Body& body) { bodies_.push_back(&body); }
    void Remove(Body& body) { std::erase(bodies_, &body); }
    btDynamicsWorld& World();

private:
    struct Dynamics;

    void Step();
    std::vector<Touch> MoveBodies();
    void GatherObstacles();
    void ShowBetweenSteps(float fraction);

    std::unique_ptr<Dynamics> dynamics_;
    std::vector<Body*> bodies_;
    /// By the serial number of the collider's shape.
    std::map<std::uint64_t, Obstacle> obstacles_;
    CollisionReporter collisions_;
    TriggerReporter triggers_;
};

}  // namespace orvane::physics

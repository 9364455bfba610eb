/*
 * Walks the object straight ahead each frame until it comes near its waypoint, then picks another.
 * Steering is done only by turning the object when the waypoint is chosen, and a pause merely
 * holds back the updates.
 */
#include "engine/transport/behaviours/wander.h"

#include "platform/data/fields.h"
#include "platform/world/clock.h"
#include "platform/world/random.h"

namespace orvane::engine {
namespace {

constexpr float kWaypointHeightMetres = 1;
constexpr float kArrivalMetres = 3;

}  // namespace

void Wander::ListFields(Fields& fields) {
    fields("Speed", Speed);
    fields("Range", Range);
}

void Wander::Start() {
    WanderAround();
    // A pause asked for before the start is dropped.
    pauseUntilTime_ = 0;
}

void Wander::Update() {
    if (Time().time < pauseUntilTime_) return;
    SceneObject& object = Object();
    object.SetPosition(object.Position() + object.Forward() * (Speed * DeltaTime()));
    if (glm::distance(object.Position(), wayPoint) < kArrivalMetres) WanderAround();
}

void Wander::WanderAround() {
    const Vec3 here = Object().Position();
    wayPoint.x = RandomRange(here.x - Range, here.x + Range);
    // A fixed world height, not one relative to the object.
    wayPoint.y = kWaypointHeightMetres;
    wayPoint.z = RandomRange(here.z - Range, here.z + Range);
    // `Update` moves along the forward direction, so this turn is what sends the object to the
    // waypoint.
    Object().LookAt(wayPoint);
}

void Wander::DoPause(float minSecs, float maxSecs) {
    stopTimeSecs = RandomRange(minSecs, maxSecs);
    pauseUntilTime_ = Time().time + stopTimeSecs;
}

}  // namespace orvane::engine

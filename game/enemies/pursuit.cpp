/*
 * Shared steps for walking enemies and their corpses. A death calls DropOut at once and
 * SinkAndRemove later, so the body lies still in between.
 */
#include "game/enemies/pursuit.h"

#include <bit>

#include "game/level/heading.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace orvane::game {
namespace {

constexpr float kSinkSeconds = 3;

}  // namespace

void WalkFacing(SceneObject& walker, const SceneObject* target, const NavAgent* agent, Animator& animator,
                float& previousHeading) {
    // A speed of 3 with a top speed of 6 gives 0.5. The guard avoids dividing by zero.
    if (agent && agent->speed > 0) animator.SetFloat("speed", glm::length(agent->Velocity()) / agent->speed);
    if (target) EaseToHeading(walker, Heading(target->Position() - walker.Position()));
    const float heading = Heading(walker.Forward());
    animator.SetFloat("yaw", DeltaAngle(std::exchange(previousHeading, heading), heading));
}

void DropOut(const SceneObject& body) {
    if (NavAgent* agent = body.GetComponent<NavAgent>()) agent->SetEnabled(false);
    if (Collider* collider = body.GetComponent<Collider>()) collider->SetEnabled(false);
}

void SinkAndRemove(SceneObject& body, LayerMask ghostLayers) {
    // The lowest set bit gives the layer: a mask of 8 means layer 3. An empty mask has no such
    // bit, so the body keeps its layer.
    if (ghostLayers.bits != 0) body.SetLayer(std::countr_zero(ghostLayers.bits));
    if (Rigidbody* rigidbody = body.GetComponent<Rigidbody>()) {
        rigidbody->mass = 1;
        rigidbody->useGravity = true;
        // Gravity has no effect on a kinematic body.
        rigidbody->SetKinematic(false);
    }
    if (NavAgent* agent = body.GetComponent<NavAgent>()) Destroy(*agent);
    Destroy(body, kSinkSeconds);
}

}  // namespace orvane::game

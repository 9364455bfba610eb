/*
 * Enters the agent in the crowd service while it is enabled, and lists its tunable fields but not
 * its run-time state.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/data/fields.h"
#include "platform/navigation/crowd.h"
#include "platform/world/service.h"

namespace orvane {

void NavAgent::ListFields(Fields& fields) {
    fields("speed", speed);
    fields("acceleration", acceleration);
    fields("angularSpeed", angularSpeed);
    fields("stoppingDistance", stoppingDistance);
    fields("radius", radius);
    fields("height", height);
    fields("updateRotation", updateRotation);
    fields("alignToGround", alignToGround);
    fields("skirtedLayers", skirtedLayers);
}

void NavAgent::OnEnable() {
    Service<navigation::Crowd>().Add(*this);
}

// The crowd keeps a plain pointer to the agent, so this must run before the agent is destroyed.
void NavAgent::OnDisable() {
    Service<navigation::Crowd>().Remove(*this);
}

}  // namespace orvane

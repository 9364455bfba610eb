/*
 * Registers the transport component types in one call, so a new one has to join the list below to
 * be registered with them.
 */
#include "engine/transport/transport_components.h"

#include "engine/transport/behaviours/follower.h"
#include "engine/transport/behaviours/wander.h"
#include "engine/transport/traffic/ground_transport.h"
#include "engine/transport/traffic/trans_sim_manager.h"
#include "platform/world/scene_object.h"

namespace orvane::engine {

void RegisterTransportComponents() {
    RegisterComponents<TransSimManager, Vehicle, GroundTransport, Wander, follower>();
}

}  // namespace orvane::engine

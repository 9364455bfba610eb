#pragma once

namespace orvane {

void RegisterPhysicsComponents();

}  // namespace orvane

#include "game/components.h"

#include "platform/world/component.h"

namespace orvane::game {

void RegisterGameComponents() {}

}  // namespace orvane::game

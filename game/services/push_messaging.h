#pragma once

#include "platform/world/component.h"

namespace orvane::game {

/// Reports push messages to analytics, and opens the links of those that the player has opened.
/// Its object stays for as long as the game runs, so it should have no parent and no other use.
class PushMessagingInitial final : public Component {
public:
    void Start() override;
};

}  // namespace orvane::game

#pragma once

namespace orvane::game {

void RegisterMetaGameComponents();

}  // namespace orvane::game

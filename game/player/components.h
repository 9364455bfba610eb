#pragma once

namespace orvane::game {

void RegisterPlayerComponents();

}  // namespace orvane::game

#pragma once

namespace orvane::game {

void RegisterPropComponents();

}  // namespace orvane::game

#pragma once

namespace orvane::game {

void RegisterLevelComponents();

}  // namespace orvane::game

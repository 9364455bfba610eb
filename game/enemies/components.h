#pragma once

namespace orvane::game {

void RegisterEnemyComponents();

}  // namespace orvane::game

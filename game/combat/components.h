#pragma once

namespace orvane::game {

void RegisterCombatComponents();

}  // namespace orvane::game

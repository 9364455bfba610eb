#pragma once

namespace orvane::game {

void RegisterServiceComponents();

}  // namespace orvane::game

#pragma once

namespace orvane::game {

void RegisterKitComponents();

}  // namespace orvane::game

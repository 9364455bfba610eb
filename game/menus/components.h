#pragma once

namespace orvane::game {

void RegisterMenuComponents();

}  // namespace orvane::game

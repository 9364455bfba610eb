#pragma once

namespace orvane {

/// Lets content name the components of the platform.
void RegisterPlatformComponents();

}  // namespace orvane

#pragma once

namespace orvane::app {

/// Lets content name the components of every layer.
void RegisterAllComponents();

}  // namespace orvane::app

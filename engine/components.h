#pragma once

namespace orvane::engine {

/// Lets content name the components of the engine.
void RegisterEngineComponents();

}  // namespace orvane::engine

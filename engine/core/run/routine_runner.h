#pragma once

#include <functional>

#include "platform/world/routine.h"

namespace orvane::engine {

using RoutineStopped = std::function<void()>;

/// `co_await RunPass(pass)` runs a pass to its end. An exception from it is reported and fails the run, and the caller
/// goes on; only a `SettingsError` passes through. A pass that ends in its first step costs no frame.
Routine RunPass(Routine pass);

/// The wrapper that `Orvane::DoSafeRoutineThen` starts: one step a frame, whatever the routine waits for, and then the
/// callback. An exception is handled as in `RunPass`.
Routine DoRuntimeRoutineThen(Routine routine, RoutineStopped stopped);

}  // namespace orvane::engine

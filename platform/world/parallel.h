#pragma once

#include <cstddef>
#include <functional>

namespace orvane {

/// Calls `work(0)` to `work(count - 1)` on all cores and returns when they are done; the first exception comes out.
/// `work` must keep to plain data: the world, handles, services and the log belong to the main thread.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace orvane

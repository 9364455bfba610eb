#pragma once

namespace orvane::engine {

void RegisterTransportComponents();

}  // namespace orvane::engine

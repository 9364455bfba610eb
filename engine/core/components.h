#pragma once

namespace orvane::engine {

void RegisterCoreComponents();

}  // namespace orvane::engine

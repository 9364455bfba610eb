#pragma once

namespace orvane::engine {

void RegisterFoundationComponents();

}  // namespace orvane::engine

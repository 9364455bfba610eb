/// How much of what comes from outside the engine is prepared to read.
#pragma once

#include <cstddef>

namespace orvane::engine {

/// For a body as it arrives, and again once it is inflated.
inline constexpr std::size_t kMaxBodyBytes = std::size_t{64} << 20;
/// Of a picture tile. Services send 256 or 512 pixels; a few kilobytes of PNG can unfold to a gigabyte of heights.
inline constexpr int kMaxTileImageSide = 1024;
/// For JSON and XML alike.
inline constexpr std::size_t kMaxNestingDepth = 128;

}  // namespace orvane::engine

#pragma once

#include <string>

#include <fmt/core.h>

namespace orvane::engine {

/// "column,row": the key under which features and rendered tiles find each other.
inline std::string MakeTileID(int column, int row) {
    return fmt::format("{},{}", column, row);
}

}  // namespace orvane::engine

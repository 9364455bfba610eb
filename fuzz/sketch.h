#pragma once

#include <string_view>

#include "tests/support/tile_builder.h"

namespace orvane::fuzz {

/// Reads any bytes as the features of a row of tiles, and gives them as seen from one tile, counted from the west.
/// The result is always well-formed, and its geometry is as awkward as can be: points are often shared, lie on other
/// edges or on a tile's border, differ by one unit, or are far away.
test::TileBuilder ReadSketch(std::string_view bytes, int tile);

}  // namespace orvane::fuzz

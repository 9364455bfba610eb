#pragma once

#include "tools/sample_city/features.h"

namespace orvane::sample_city {

/// Turns the source's contours into smooth hills, as terrarium pictures at the paths where that service has them.
void WriteHeightTiles(const std::vector<SourceTile>& sources, const std::filesystem::path& folder);

}  // namespace orvane::sample_city

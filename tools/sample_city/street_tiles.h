#pragma once

#include "tools/sample_city/features.h"

namespace orvane::sample_city {

/// Cuts the source into the tiles that the engine asks for, at the paths where the streets service has them.
void WriteStreetTiles(std::vector<SourceTile> sources, const std::filesystem::path& folder);

}  // namespace orvane::sample_city

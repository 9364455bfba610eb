/// Each source tile was cut and rounded on its own. These undo that along the borders between them.
#pragma once

#include "tools/sample_city/features.h"

namespace orvane::sample_city {

/// The buildings of all the tiles, each once and in one piece.
std::vector<Feature> WholeBuildings(const std::vector<SourceTile>& tiles);

/// Gives every road a point where it leaves its tile, and the same point to its continuation in the next.
void JoinRoads(std::vector<SourceTile>& tiles);

}  // namespace orvane::sample_city

/*
 * Three project-wide decoration passes, each a coroutine that finishes at once and leaves project
 * and scene untouched.
 */
#include "engine/scene/geo_renderer.h"

namespace orvane::engine {

Routine GeoRenderer::PlaceAllTerrainEdgeAssets(OrvaneProject& /*project*/) {
    co_return;
}

Routine GeoRenderer::PlaceAllTerrainFillAssets(OrvaneProject& /*project*/) {
    co_return;
}

Routine GeoRenderer::PlaceAllSideCladdingAssets(OrvaneProject& /*project*/) {
    co_return;
}

}  // namespace orvane::engine

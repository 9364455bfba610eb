/*
 * Looks up the engine's layers by name and combines their masks for a list of terrain types.
 */
#include "engine/core/run/render_layers.h"

namespace orvane::engine {

// Earth copies the land use layer, so that member must stay declared before it. Selecting either
// type therefore selects both.
RenderLayers::RenderLayers()
    : Layer_OrvaneLanduse(LayerFromName("OrvaneLanduse")),
      Layer_OrvaneEarth(Layer_OrvaneLanduse),
      Layer_OrvaneWater(LayerFromName("OrvaneWater")),
      Layer_OrvaneTransportNetwork(LayerFromName("OrvaneTransportNetwork")),
      Layer_OrvaneBuilding(LayerFromName("OrvaneBuilding")),
      Layer_OrvaneCustom(LayerFromName("OrvaneCustom")) {}

LayerMask RenderLayers::ConstructOrvaneLayerMask(std::span<const TerrainTypeCode> terrainTypeCodes) const {
    LayerMask mask;
    for (const TerrainTypeCode code : terrainTypeCodes) {
        switch (code) {
            // Returns at once, whatever else is listed. Other codes add up, so water and buildings
            // give those two layers, while an empty list leaves the mask as it was constructed.
            case TerrainTypeCode::all: return LayerMask_OrvaneLanduseEarthWaterTrans | LayerMask_OrvaneBuilding;
            case TerrainTypeCode::earth: mask |= LayerMask_OrvaneEarth; break;
            case TerrainTypeCode::landuse: mask |= LayerMask_OrvaneLanduse; break;
            case TerrainTypeCode::water: mask |= LayerMask_OrvaneWater; break;
            case TerrainTypeCode::transportNetwork: mask |= LayerMask_OrvaneTransportNetwork; break;
            case TerrainTypeCode::buildings: mask |= LayerMask_OrvaneBuilding; break;
            case TerrainTypeCode::nothing: break;
        }
    }
    return mask;
}

}  // namespace orvane::engine

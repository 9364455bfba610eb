#pragma once

#include <span>

#include "engine/core/theme/terrain_type_code.h"
#include "platform/world/layers.h"

namespace orvane::engine {

/// The layers of what the engine generates, as they are named in content/project.json. Earth and land use share one.
struct RenderLayers {
    RenderLayers();

    /// `all` stands for everything but the custom layer.
    LayerMask ConstructOrvaneLayerMask(std::span<const TerrainTypeCode> terrainTypeCodes) const;

    int Layer_OrvaneLanduse;
    int Layer_OrvaneEarth;
    int Layer_OrvaneWater;
    int Layer_OrvaneTransportNetwork;
    int Layer_OrvaneBuilding;
    int Layer_OrvaneCustom;

    LayerMask LayerMask_OrvaneLanduse = LayerMask::Of(Layer_OrvaneLanduse);
    LayerMask LayerMask_OrvaneEarth = LayerMask::Of(Layer_OrvaneEarth);
    LayerMask LayerMask_OrvaneWater = LayerMask::Of(Layer_OrvaneWater);
    LayerMask LayerMask_OrvaneTransportNetwork = LayerMask::Of(Layer_OrvaneTransportNetwork);
    LayerMask LayerMask_OrvaneBuilding = LayerMask::Of(Layer_OrvaneBuilding);
    LayerMask LayerMask_OrvaneCustom = LayerMask::Of(Layer_OrvaneCustom);
    LayerMask LayerMask_OrvaneLanduseEarth = LayerMask_OrvaneEarth | LayerMask_OrvaneLanduse;
    LayerMask LayerMask_OrvaneLanduseEarthWater = LayerMask_OrvaneLanduseEarth | LayerMask_OrvaneWater;
    LayerMask LayerMask_OrvaneLanduseEarthWaterTrans =
        LayerMask_OrvaneLanduseEarthWater | LayerMask_OrvaneTransportNetwork;
};

}  // namespace orvane::engine

#pragma once

#include "platform/data/enum_names.h"

namespace orvane::engine {

enum class OrvaneRendererType { LowDefClipper = 0, HighDefClipper = 1 };
ORVANE_ENUM_NAMES(OrvaneRendererType, LowDefClipper, HighDefClipper)

/// The automatic choice: hills need the interior vertices of the high definition.
constexpr OrvaneRendererType RendererFor(bool hasTerrainHeights) {
    return hasTerrainHeights ? OrvaneRendererType::HighDefClipper : OrvaneRendererType::LowDefClipper;
}

constexpr std::string_view RendererClassName(OrvaneRendererType type) {
    return type == OrvaneRendererType::HighDefClipper ? "GeoRenderer_PolyClipper" : "GeoRenderer_LowDefPoly";
}

/// The switches that the scene component hands to the engine.
struct RunOptions {
    /// High definition exactly when terrain heights are downloaded.
    bool autoSelectRenderer = true;
    OrvaneRendererType rendererType = OrvaneRendererType::LowDefClipper;
    /// The main camera draws only the layer "UI" until the run ends.
    bool noRenderUntilCompletion = true;
    bool includeCameraDrone = true;
    bool showSceneViewGeofence = false;
    bool meshCombineStaticTemplates = false;
    bool doMakeBuildingsStatic = true;
};

}  // namespace orvane::engine

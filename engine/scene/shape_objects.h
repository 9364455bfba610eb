/// Turns the clipped shapes of a tile into scene objects: a top face, walls, a collider and a rendered component each.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/shapes/shape.h"
#include "engine/scene/tiles/rendered_tile.h"
#include "platform/world/layers.h"

namespace orvane::engine {

struct ShapeRenderOptions {
    /// The vertices take their heights from the elevation data.
    bool applyTerrainElevation = false;
    /// No walls, and no shadows.
    bool ignoreSideHeights = false;
    /// The object stands at the centre of its mesh, not at the world's origin.
    bool alignVerticiesToOrigin = true;
};

/// Builds ten objects a frame, and ends early when the tile goes. `features` is the table of the tile that the shapes
/// came from. A shape that cannot be built is reported and left out.
Routine RenderShapes(Ref<OrvaneRenderedTile> tile, std::vector<Shape> shapes, const FeatureTable& features,
                     ShapeRenderOptions options);

/// Whatever the case of the letters; 0 for a type that has no layer.
int GetLayerForTerrainType(std::string_view terrainType);

/// Lowers the object until it is `adjustmentUp` above the first surface of those layers below it. Where there is none,
/// the elevation data stands in for it, and without that, height 0.
void DropDown(SceneObject& object, LayerMask ontoLayers, float adjustmentUp);

/// Waits while the tile's `pauseRendering` is set.
Routine WaitWhilePaused(Ref<OrvaneRenderedTile> tile);

}  // namespace orvane::engine

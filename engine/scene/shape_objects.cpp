/*
 * Turns triangulated shapes into scene objects, a few per frame. `RenderShapes` queues the
 * triangulation of the whole list, then takes the shapes in order, waits for the next mesh and
 * hands it to a `ShapeObjectBuilder`. The builder's steps depend on each other: vertices reach
 * their final place before textures are mapped, walls may write a missing height into the shared
 * feature, and filing comes last because it reads that height. Filing sets the altitude and, for
 * the known terrain types, enters a rendered component in the tile's table.
 */
#include "engine/scene/shape_objects.h"

#include <algorithm>

#include "engine/core/data_source/data_source.h"
#include "engine/core/orvane.h"
#include "engine/core/run/messages.h"
#include "engine/core/theme/theme.h"
#include "engine/foundation/tools/text.h"
#include "engine/foundation/tools/vectors.h"
#include "engine/mapdata/features/orvane_feature.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "engine/scene/geo_renderer.h"
#include "engine/scene/meshes/mesh_algorithms.h"
#include "engine/scene/meshes/mesh_objects.h"
#include "platform/physics/queries.h"
#include "platform/world/log.h"
#include "platform/world/scene_object.h"

namespace orvane::engine {
namespace {

constexpr int kObjectsPerFrame = 10;

// The data source, the theme and the project's overlay image must all be there, or the style
// stands alone. A theme that forces a behaviour wins; otherwise the subtype decides.
ImageOverlayMethod OverlayMethodFor(const OrvaneProject& project, const OrvaneTerrainSubtype& subtype) {
    const OrvaneTheme& theme = *project.OrvaneThemeObject;
    if (!project.DataSource->useOverlayImageServer || !theme.IncludeImageOverlays || !project.GeofenceImageOverlay)
        return ImageOverlayMethod::IgnoreOverlay;
    switch (theme.imageOverylayBehaviour) {
        case ImageOverlayBehaviour::ForceOverrideStyle: return ImageOverlayMethod::OverrideStyle;
        case ImageOverlayBehaviour::ForceBlendWithStyle: return ImageOverlayMethod::BlendWithStyle;
        case ImageOverlayBehaviour::IndividualStyleControlled: break;
    }
    return subtype.GetOverlayMethod(ImageOverlayMethod::BlendWithStyle);
}

Polygon::Loop Wound(Polygon::Loop ring, bool clockwise) {
    if (MiscTools::isXZverticiesCW(ring) != clockwise) std::ranges::reverse(ring);
    return ring;
}

/// Builds the object of one shape.
class ShapeObjectBuilder {
public:
    ShapeObjectBuilder(OrvaneRenderedTile& tile, Shape shape, std::shared_ptr<OrvaneFeature> feature,
                       ShapeRenderOptions options)
        : tile_(tile),
          shape_(std::make_shared<const Shape>(std::move(shape))),
          feature_(std::move(feature)),
          options_(options) {}

    void Build(const std::shared_ptr<Mesh>& top) {
        const Vec3 origin = PlaceVertices(*top);
        materials_.top = subtype_.GetRandomTopMaterials(nullptr);
        MaterialList materials = MapTexture(*top, origin);

        SceneObject& object = SceneObject::Create(shape_->featureID);
        // High above the ground, because a building is dropped from here by a downward ray. Other
        // types have this altitude replaced in `File`.
        object.SetPosition(origin + kUp * OrvaneRenderedTerrain::MAX_ALTITUDE);
        OrvaneRenderedTile::DoParentFeature(*feature_, object);
        MiscTools::AttachMesh(object, top,
                              {.materials = std::move(materials),
                               .layer = GetLayerForTerrainType(feature_->TerrainType),
                               .castShadows = !options_.ignoreSideHeights});
        // Must come before `SetMaterials`, which takes the side materials chosen in here, and
        // before `File`, which reads the height that may be set in here.
        if (!options_.ignoreSideHeights && subtype_.DoIncludeSides()) AddWalls(object, origin);
        // So that a part which takes this feature's materials looks like it.
        feature_->SetMaterials(materials_);
        engine_.RegisterCreatedObjectUndo(object, "last action");
        File(object);
    }

private:
    bool IsA(std::string_view terrainType) const {
        return MiscTools::EqualsIgnoringCase(feature_->TerrainType, terrainType);
    }

    /// Gives the world position of the vertices' new origin.
    Vec3 PlaceVertices(Mesh& top) const {
        std::vector<Vec3> vertices = top.Vertices();
        // Elevation is looked up while the vertices still hold world X and Z; after the shift
        // below they would ask about the wrong place.
        if (options_.applyTerrainElevation && project_.GeofenceElevation)
            for (Vec3& vertex : vertices) project_.GeofenceElevation->TryLoadElevationDataAtPoint(vertex);
        // The shift is what the vertices were moved by, so its negative is where the object must
        // stand: vertices centred on X 100 move by -100, and the origin becomes 100.
        const Vec3 shift = options_.alignVerticiesToOrigin ? MiscTools::AlignVerticiesToOrigin(vertices) : Vec3(0);
        top.SetVertices(std::move(vertices));
        return -shift;
    }

    /// Gives the materials that go with the mapping.
    MaterialList MapTexture(Mesh& top, Vec3 origin) const {
        auto method = subtype_.GetTopUVMethod(UVNinja::UVMethodPolyPlane::Unset);
        // The drape gets a copy, so `materials_.top` stays as the style gave it for the walls and
        // the feature, even when an image covers this object's top.
        RasterOverlays::Drape drape{materials_.top, tile_.GetBounds()};
        if (const auto overlay = OverlayMethodFor(project_, subtype_); overlay != ImageOverlayMethod::IgnoreOverlay) {
            const Rect covered = Rect::Between(XZ(origin + top.GetBounds().min), XZ(origin + top.GetBounds().max));
            drape = engine_.geoRenderer->overlays.GetMapImageOverlayMaterials(*project_.GeofenceImageOverlay, covered,
                                                                              std::move(drape), overlay);
            method = UVNinja::UVMethodPolyPlane::ImageOverlay;
        }
        std::vector<Vec2> uvs;
        UVNinja::AddUVSPolyPlane(
            method, uvs, top.Vertices(),
            {.polyVerts = shape_->originalPoly.v, .worldPos = origin, .bounds = drape.imageBounds});
        top.SetUvs(std::move(uvs));
        return std::move(drape.materials);
    }

    void AddWalls(SceneObject& object, Vec3 origin) {
        // Without a top elevation, the style's side height goes into both fields: with 3, land use
        // would get its top at 3 and walls 3 long. The feature is shared, so later readers see the
        // new values too.
        if (feature_->TopElevationMeters <= 0) {
            if (const float sideHeight = subtype_.GetSideHeight(0); sideHeight > 0)
                feature_->Height = feature_->TopElevationMeters = sideHeight;
        }
        if (!(feature_->Height > 0)) return;

        materials_.side = subtype_.GetRandomSideMaterials(nullptr);
        if (materials_.side.empty() || !materials_.side.front()) materials_.side = materials_.top;
        MeshAlgorithms::SideOptions sides{
            .parent = &object,
            .mergeObject = OrvaneRenderedBuilding::IsRaised(*feature_) ? &object : nullptr,
            .materials = materials_.side,
            .uvMethod = subtype_.GetSideUVMethod(UVNinja::UVMethodQuad::Unset),
            .layer = object.Layer()};
        const auto extrude = [&](const Path& ring) {
            // The ring starts at height 0, and only X and Z of the origin are subtracted, so the
            // walls run from local height 0 down to -12 for a `Height` of 12.
            std::vector<Vec3> outline = ring.GetAsVector3s(0);
            MiscTools::AdjustVerticies(outline, -FromXZ(XZ(origin)));
            MeshAlgorithms::ExtrudeSides(outline, kDown * feature_->Height, sides);
            sides.mergeObject = nullptr;  // One underside serves every ring.
        };
        for (const Path& path : shape_->paths) {
            extrude(path);
            for (const Path& courtyard : path.holes) extrude(courtyard);
        }
    }

    void File(SceneObject& object) const {
        if (IsA(kBuildingsTerrain)) return FileBuilding(object);
        const Vec3 position = object.Position();
        // The walls hang down by `Height`, so this brings their foot to 0. Negative heights count
        // as 0.
        object.SetPosition({position.x, std::max(feature_->Height, 0.0f), position.z});
        if (IsA(kLandUseTerrain))
            Mark(object, tile_.RealLandUse);
        else if (IsA(kEarthTerrain))
            Mark(object, tile_.RealEarth);
        else if (IsA(kWaterTerrain))
            Mark(object, tile_.RealWater);
        else
            LogWarning("Developer: please create a case for new terrain type: '{}'", feature_->TerrainType);
    }

    void FileBuilding(SceneObject& object) const {
        OrvaneRenderedBuilding& building = Mark(object, tile_.RealBuildings);
        std::vector<Polygon::Loop> courtyards;
        for (const Polygon::Loop& ring : feature_->GetWorldPoints_Holes()) courtyards.push_back(Wound(ring, false));
        building.polygon.SetHoles(std::move(courtyards));
        // With ground at 7, `Height` 12 and `BaseElevationMeters` 3, the top goes to 22 and the
        // walls end at 10, which is 3 above the ground.
        DropDown(object, engine_.LayerMask_OrvaneLanduseEarthWaterTrans,
                 feature_->Height + feature_->BaseElevationMeters);
        building.SettleOnElevation();
    }

    // The polygon comes from the feature's own outline, not from the clipped shape. A second shape
    // with the same feature ID takes over the table entry, while the first object stays in the
    // scene.
    template <class Rendered>
    Rendered& Mark(SceneObject& object, TextTable<Ref<Rendered>>& table) const {
        auto& rendered = object.AddComponent<Rendered>();
        rendered.orvanePolygonData = feature_;
        rendered.shape = shape_;
        rendered.polygon.SetVerts(Wound(feature_->GetWorldPoints_Outline(), true));
        table[shape_->featureID] = rendered;
        tile_.renderedBounds.Encapsulate(rendered.polygon.Bounds());
        return rendered;
    }

    OrvaneRenderedTile& tile_;
    std::shared_ptr<const Shape> shape_;
    std::shared_ptr<OrvaneFeature> feature_;
    ShapeRenderOptions options_;
    // Reads `feature_`, so it must be declared after it, just as `project_` must follow `engine_`.
    const OrvaneTerrainSubtype& subtype_ = *feature_->TerrainSubtype;
    StyleMaterials materials_;
    const Orvane& engine_ = Orvane::Instance();
    const OrvaneProject& project_ = engine_.Project();
};

void BuildShapeObject(OrvaneRenderedTile& tile, Shape shape, const std::shared_ptr<Mesh>& top,
                      const FeatureTable& features, ShapeRenderOptions options) {
    // Copied because the shape is moved away below, while the lookup and the report still need the
    // ID.
    const std::string id = shape.featureID;
    try {
        ShapeObjectBuilder(tile, std::move(shape), features.at(id), options).Build(top);
    } catch (const std::exception& error) {
        ReportFailure(RunFailure::BadInput, fmt::format("Feature '{}' could not be built: {}", id, error.what()));
    }
}

/// One for each shape, and empty until its jobs have finished.
using PendingMeshes = std::vector<std::optional<std::shared_ptr<Mesh>>>;

std::shared_ptr<const PendingMeshes> TriangulateAll(std::span<Shape> shapes) {
    // Never resized, so a callback can fill its slot whenever its jobs end. The callbacks share
    // ownership, which keeps the slots alive if the routine has ended early.
    const auto meshes = std::make_shared<PendingMeshes>(shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i)
        shapes[i].TriangulateShapeAsync([meshes, i](std::shared_ptr<Mesh> mesh) { (*meshes)[i] = std::move(mesh); });
    return meshes;
}

}  // namespace

Routine RenderShapes(Ref<OrvaneRenderedTile> tile, std::vector<Shape> shapes, const FeatureTable& features,
                     ShapeRenderOptions options) {
    const std::shared_ptr<const PendingMeshes> meshes = TriangulateAll(shapes);
    int budget = kObjectsPerFrame;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // Three things cause a wait: a spent budget, a pause, or a mesh still pending. With 25
        // meshes ready, the frames get 10, 10 and 5. A slow mesh holds back the shapes behind it,
        // so the order is kept.
        while (tile && (budget == 0 || tile->pauseRendering || !(*meshes)[i])) {
            co_await NextFrame();
            budget = kObjectsPerFrame;
        }
        if (!tile) co_return;
        const std::shared_ptr<Mesh> top = (*meshes)[i].value_or(nullptr);
        // A null mesh means that there was nothing to triangulate. Shapes skipped here cost no
        // budget, but failed builds do.
        if (!top || top->VertexCount() < 3) continue;
        BuildShapeObject(*tile, std::move(shapes[i]), top, features, options);
        --budget;
    }
    // If anything was built since the last wait, the routine ends on a fresh frame, so that
    // following work does not add to this one.
    if (budget < kObjectsPerFrame) co_await NextFrame();
}

int GetLayerForTerrainType(std::string_view terrainType) {
    const RenderLayers& layers = Orvane::Instance();
    if (MiscTools::EqualsIgnoringCase(terrainType, kBuildingsTerrain)) return layers.Layer_OrvaneBuilding;
    if (MiscTools::EqualsIgnoringCase(terrainType, kLandUseTerrain)) return layers.Layer_OrvaneLanduse;
    if (MiscTools::EqualsIgnoringCase(terrainType, kEarthTerrain)) return layers.Layer_OrvaneEarth;
    if (MiscTools::EqualsIgnoringCase(terrainType, kWaterTerrain)) return layers.Layer_OrvaneWater;
    return 0;
}

void DropDown(SceneObject& object, LayerMask ontoLayers, float adjustmentUp) {
    Vec3 position = object.Position();
    // The ray starts at the object itself and misses surfaces above it, so the caller must place
    // the object high enough first.
    const std::optional<RaycastHit> hit = Raycast({position, kDown}, kInfinity, ontoLayers);
    position.y = (hit ? hit->point.y : ElevationAt(position).value_or(0)) + adjustmentUp;
    object.SetPosition(position);
}

// The wait also ends when the tile goes, so the caller must test the tile again afterwards.
Routine WaitWhilePaused(Ref<OrvaneRenderedTile> tile) {
    while (tile && tile->pauseRendering) co_await NextFrame();
}

}  // namespace orvane::engine

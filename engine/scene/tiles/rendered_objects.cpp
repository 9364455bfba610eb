/*
 * Carries changes of elevation and material over to the scene objects that stand for map features.
 * A height change first has to pass a bounds test on the outline; terrain then rewrites the
 * heights in its collision mesh, while a building moves as a whole and stretches its walls down.
 * Both read the ground through `ElevationAt` and keep their heights where it gives nothing. A
 * building follows the ground only after `SettleOnElevation` has run, since its moves are measured
 * from the `elevation_` noted there. Walls are found through `Walls`, which keeps parts nested
 * under a building out of its changes.
 */
#include "engine/scene/tiles/rendered_objects.h"

#include "engine/core/orvane.h"
#include "engine/mapdata/features/orvane_transport_feature.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "engine/scene/meshes/mesh_algorithms.h"
#include "platform/data/fields.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

/// Metres that walls reach below the lowest ground at their corners: between corners the ground may dip further.
constexpr float kFootingMargin = 0.5f;

// An empty list becomes a list of one null material, so that `SetMaterials` is never handed a list
// without slots.
MaterialList WithOneSlotAtLeast(const MaterialList& materials) {
    return materials.empty() ? MaterialList(1) : materials;
}

}  // namespace

std::optional<float> ElevationAt(Vec3 point) {
    const auto& fence = Orvane::Instance().Project().GeofenceElevation;
    // The load writes the height into `point`, which is this function's own copy, so the caller's
    // point stays as it was.
    if (!fence || !fence->TryLoadElevationDataAtPoint(point)) return std::nullopt;
    return point.y;
}

void OrvaneRenderedTerrain::SetColor(Color color) const {
    for (const MeshRenderer* renderer : Object().GetComponentsInChildren<MeshRenderer>())
        if (const auto material = renderer->GetMaterial()) material->color = color;
}

void OrvaneRenderedTerrain::SetChildMaterial(const std::shared_ptr<Material>& material,
                                             std::string_view childName) const {
    for (MeshRenderer* renderer : Object().GetComponentsInChildren<MeshRenderer>())
        if (childName.empty() || renderer->Object().Name() == childName) renderer->SetMaterial(material);
}

// An empty subtype gives a path such as "parent/type/unknown". A component without a feature
// throws, since both folder names come from it.
std::string OrvaneRenderedTerrain::GetTemplateFolderPath(std::string_view templateParentPath) const {
    const OrvaneFeature* feature = GetFeatureData();
    if (!feature) throw DeadReference();
    const std::string& subtype = feature->TerrainSubtypeName;
    return fmt::format("{}/{}/{}", templateParentPath, feature->TerrainType, subtype.empty() ? "unknown" : subtype);
}

void OrvaneRenderedTerrainPolygon::HeightDataChange(const BoundedPolygon& area) {
    if (!polygon.BoundsIntersectXZ(area)) return;
    auto* collider = Object().GetComponent<MeshCollider>();
    if (!collider || !collider->GetMesh()) return;
    const std::shared_ptr<Mesh> mesh = collider->GetMesh();
    // The revision tells afterwards whether a vertex was really written, so the collider gets its
    // mesh again only after a change.
    const std::uint64_t before = mesh->Revision();
    const Vec3 origin = Object().Position();
    for (int i = 0; i < mesh->VertexCount(); ++i) {
        const Vec3 vertex = mesh->Vertices()[i];
        if (!area.PointIsWithinBoundsXZ(origin + vertex)) continue;
        // A vertex without elevation data falls back to its own height and so counts as unchanged.
        const float height = ElevationAt(origin + vertex).value_or(vertex.y);
        if (height != vertex.y) mesh->SetVertex(i, {vertex.x, height, vertex.z});
    }
    if (mesh->Revision() != before) collider->SetMesh(mesh);
}

// Moves by the difference between the new and the noted elevation: from 12 to 15 the building
// rises by 3. Nested buildings are moved back by the same 3, then the new elevation is noted.
// Without a noted elevation there is nothing to measure from, and the call does nothing.
void OrvaneRenderedBuilding::HeightDataChange(const BoundedPolygon& area) {
    if (!elevation_ || !polygon.BoundsIntersectXZ(area)) return;
    const Vec3 rise = kUp * (ElevationAt(Object().Position()).value_or(*elevation_) - *elevation_);
    Object().SetPosition(Object().Position() + rise);
    // Its parts stand on their own ground.
    for (SceneObject* child : Object().Children())
        if (child->GetComponent<OrvaneRenderedBuilding>()) child->SetPosition(child->Position() - rise);
    SettleOnElevation();
}

// The object must already be at its final height, because the wall bottom is worked out relative
// to it. A raised building has its elevation noted, so it still follows the ground, but its walls
// are left alone. A corner without data counts as level with the lowest point found so far.
void OrvaneRenderedBuilding::SettleOnElevation() {
    elevation_ = ElevationAt(Object().Position());
    if (!elevation_ || IsRaised(*orvanePolygonData)) return;
    float lowest = *elevation_;
    for (const Vec3& corner : polygon.Verts()) lowest = std::min(lowest, ElevationAt(corner).value_or(lowest));
    // From world height to the object's own scaled space: with the lowest ground at 10, the object
    // at 30 and a scale of 2, (10 - 0.5 - 30) / 2 gives -10.25.
    const float bottom = (lowest - kFootingMargin - Object().Position().y) / Object().Scale().y;
    for (const SceneObject* sides : Walls()) {
        auto& collider = sides->RequireComponent<MeshCollider>();
        MeshAlgorithms::ExtendWallsDownTo(*collider.GetMesh(), bottom);
        collider.SetMesh(collider.GetMesh());
    }
}

float OrvaneRenderedBuilding::GroundHeight() const {
    return Object().Position().y - orvanePolygonData->Height - orvanePolygonData->BaseElevationMeters;
}

// A base of 0.5 m still counts as standing on the ground; 1 m is the first that does not.
bool OrvaneRenderedBuilding::IsRaised(const OrvaneFeature& feature) {
    return feature.BaseElevationMeters >= 1;
}

// The name alone does not decide: a child that is a building itself is left out even when it is
// called "sides".
std::vector<SceneObject*> OrvaneRenderedBuilding::Walls() const {
    std::vector<SceneObject*> walls = Object().Children();
    std::erase_if(walls, [](const SceneObject* child) {
        return child->Name() != MeshAlgorithms::kSidesName || child->GetComponent<OrvaneRenderedBuilding>();
    });
    return walls;
}

void OrvaneRenderedBuilding::SetTopMaterials(const MaterialList& topMaterials) const {
    if (auto* renderer = Object().GetComponent<MeshRenderer>())
        renderer->SetMaterials(WithOneSlotAtLeast(topMaterials));
}

void OrvaneRenderedBuilding::SetSideMaterials(const MaterialList& sideMaterials) const {
    for (const SceneObject* sides : Walls())
        for (MeshRenderer* renderer : sides->GetComponentsInChildren<MeshRenderer>())
            renderer->SetMaterials(WithOneSlotAtLeast(sideMaterials));
}

void OrvaneRenderedBuilding::CloneBuildingMaterials(const OrvaneRenderedBuilding& source, bool skipTopMaterials,
                                                    bool skipSideMaterials) const {
    const StyleMaterials& materials = source.orvanePolygonData->GetMaterials();
    if (!skipTopMaterials) SetTopMaterials(materials.top);
    // A style without side materials has its top materials on the walls too.
    if (!skipSideMaterials) SetSideMaterials(materials.side.empty() ? materials.top : materials.side);
}

void OrvaneRenderedBuilding::SelfFlense() const {
    if (auto* renderer = Object().GetComponent<MeshRenderer>()) DestroyImmediate(*renderer);
    if (auto* collider = Object().GetComponent<MeshCollider>()) DestroyImmediate(*collider);
    // `Walls` returns a list of its own, so destroying the children does not disturb the loop.
    for (SceneObject* sides : Walls()) DestroyImmediate(*sides);
}

// Defined here because turning the pointer into one to the base class needs the full transport
// feature type, which the header only declares.
OrvaneFeature* OrvaneRenderTerrainRoad::GetFeatureData() const {
    return orvaneRoadData.get();
}

void OrvaneRenderedObject::ListFields(Fields& fields) {
    fields("rawData", rawData);
}

// The default only logs; a derived behaviour overrides it to react.
void RuntimeOrvaneBehaviour::RegisterCollisionEnter(const OrvanePlayerInteractions& /*playerInteraction*/) {
    LogWarning("This OrvaneBehaviour ({}) registered a collision enter with player.", Object().Name());
}

void RuntimeOrvaneBehaviour::RegisterCollisionExit(const OrvanePlayerInteractions& /*playerInteraction*/) {
    LogWarning("This OrvaneBehaviour ({}) registered a collision exit enter with player.", Object().Name());
}

}  // namespace orvane::engine

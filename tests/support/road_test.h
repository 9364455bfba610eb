/*
 * Lets a test lay roads straight into the transport graphs of loaded tiles and then run the
 * transport pass by itself. SetUp generates the tiles once and gives each a fresh graph. After
 * that, Road fills a graph, AddTerrain can put ground under it, RunTransportPass processes the
 * result and NodeAt finds a node to check. The helpers reach the tiles and the theme through
 * global engine state, so they work only after SetUp has succeeded.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/theme/theme.h"
#include "engine/mapdata/features/orvane_transport_feature.h"
#include "engine/scene/geo_renderer.h"
#include "engine/scene/tiles/rendered_tile.h"
#include "engine/transport/graph/orvane_transport_network.h"
#include "engine/transport/ground/ground_surface.h"
#include "platform/assets/mesh.h"
#include "platform/math/scalar.h"
#include "platform/physics/collider.h"
#include "platform/world/scene_object.h"
#include "tests/support/generation_test.h"

namespace orvane::engine {

// Ground sets neither the bridge nor the tunnel flag of a road, and the other two set one each.
enum class Structure { Ground, Bridge, Tunnel };

/// Nine flat, empty tiles, the middle one around the origin, onto which a test lays roads by hand.
class RoadTest : public test::GenerationTest {
protected:
    void SetUp() override {
        metres = 400;
        // A failed assertion here also keeps the test body from running, which would otherwise use
        // tiles that do not exist.
        ASSERT_EQ(Generate(), RunState::Whole);
        // Fresh graphs, since the run has drawn the empty ones.
        for (const Ref<OrvaneRenderedTile>& rendered : OrvaneRenderedTile::LoadedTiles())
            rendered->transportNetwork = std::make_shared<OrvaneTransportNetwork>(*rendered);
    }

    // The lookup is dereferenced unchecked, so the tile must be loaded: with three tiles in a row,
    // `tilesEast` is -1, 0 or 1.
    static OrvaneRenderedTile& Tile(int tilesEast = 0) {
        return *OrvaneRenderedTile::TryGetOrvaneTile(kColumn + tilesEast, kRow);
    }
    static OrvaneTransportNetwork& Graph(int tilesEast = 0) { return *Tile(tilesEast).transportNetwork; }
    /// The x of the middle tile's eastern border.
    static float Border() { return Tile().tileRectArea.XMax(); }

    static OrvaneStyle_TransNetwork& StyleOf(std::string_view kind) {
        // A style of another type throws std::bad_cast here.
        return dynamic_cast<OrvaneStyle_TransNetwork&>(*Subtype(kind)->style);
    }

    /// Points are (x, z). Gives what `AddArcs` does.
    static int Road(const std::vector<Vec2>& line, const std::string& kind = "minor_road",
                    Structure structure = Structure::Ground, int tilesEast = 0) {
        auto road = std::make_shared<OrvaneTransportFeature>(GenericGeoLocation::SrsType::XYZ);
        // The feature names the same tile whose graph receives its arcs below, so `tilesEast` must
        // serve for both.
        road->ParentTileID = Tile(tilesEast).GetTileID();
        road->TerrainType = kRoadsTerrain;
        road->FeatureKind = road->TerrainSubtypeName = kind;
        road->TerrainSubtype = Subtype(kind);
        road->IsBridge = structure == Structure::Bridge;
        road->IsTunnel = structure == Structure::Tunnel;
        std::vector<Vec3> points;
        points.reserve(line.size());
        for (const Vec2& point : line) points.push_back(FromXZ(point));
        return Graph(tilesEast).AddArcs(points, road);
    }

    /// A square of ground around `centre`, with a vertex every 5 m.
    static std::shared_ptr<Mesh> AddTerrain(Vec2 centre, int cells, const std::function<float(Vec2)>& height) {
        std::vector<Vec3> vertices;
        std::vector<int> triangles;
        for (int row = 0; row <= cells; ++row) {
            for (int column = 0; column <= cells; ++column) {
                // Centres the grid on the object's own origin: with 4 cells, columns 0 to 4 become
                // -2 to 2, and so -10 to 10 m.
                const Vec2 point = (Vec2(column, row) - static_cast<float>(cells) / 2) * 5.0f;
                const int at = static_cast<int>(vertices.size());
                // The vertex is relative to `centre`, where the object is placed below, but
                // `height` is asked for the position in the world.
                vertices.push_back(FromXZ(point, height(point + centre)));
                // The last row and column have vertices but begin no cell. With 4 cells, the first
                // cell gives the triangles 0, 5, 1 and 1, 5, 6, both wound the same way.
                if (row < cells && column < cells)
                    triangles.insert(triangles.end(),
                                     {at, at + cells + 1, at + 1, at + 1, at + cells + 1, at + cells + 2});
            }
        }
        auto mesh = std::make_shared<Mesh>(std::move(vertices), std::move(triangles));
        SceneObject& object = SceneObject::Create("hill");
        object.SetPosition(FromXZ(centre));
        object.SetLayer(Orvane::Instance().Layer_OrvaneLanduse);
        object.AddComponent<MeshCollider>().SetMesh(mesh);
        return mesh;
    }

    // Drops the roads laid so far in the middle tile only. References taken earlier from Graph or
    // NodeAt may no longer be valid.
    static void EmptyGraph() { Tile().transportNetwork = std::make_shared<OrvaneTransportNetwork>(Tile()); }
    void RunTransportPass() { RunToEnd(Orvane::Instance().geoRenderer->RenderAnyTransportSystem()); }

    // Compares x and z alone, to within 1 cm. Where nodes lie above one another, as at a bridge,
    // the first in the graph's order is given.
    static Node& NodeAt(Vec2 point, int tilesEast = 0) {
        for (Node* node : Graph(tilesEast).Nodes())
            if (glm::distance(XZ(node->WorldPos), point) < 0.01f) return *node;
        throw std::out_of_range("no node at " + ToString(point));
    }

private:
    static std::shared_ptr<OrvaneTerrainSubtype> Subtype(std::string_view kind) {
        return Orvane::Instance().TerrainTheme->RoadTerrain->GetTerrainSubType(kind);
    }
};

}  // namespace orvane::engine

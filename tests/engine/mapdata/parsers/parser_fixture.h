#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/data_source/data_source.h"
#include "engine/core/orvane.h"
#include "engine/core/theme/theme.h"
#include "engine/mapdata/features/orvane_building_feature.h"
#include "engine/mapdata/features/orvane_transport_feature.h"
#include "engine/mapdata/parsers/generic_vector_parser.h"
#include "engine/scene/geo_renderer.h"
#include "tests/support/loopback_server.h"
#include "tests/support/tile_builder.h"
#include "tests/support/world_test.h"

namespace orvane::engine {

/// Keeps what the parsers push, and builds nothing.
class RecordingRenderer : public GeoRenderer {
public:
    using Feature = std::shared_ptr<OrvaneFeature>;

    void PushBuilding(std::shared_ptr<OrvaneBuildingFeature> feature, const OrvaneTheme& /*theme*/) override {
        buildings.push_back(feature);
    }
    void PushLandUse(Feature feature, const OrvaneTheme& /*theme*/) override { terrain.push_back(feature); }
    void PushEarth(Feature feature, const OrvaneTheme& /*theme*/) override { terrain.push_back(feature); }
    void PushWater(Feature feature, const OrvaneTheme& /*theme*/) override { terrain.push_back(feature); }
    bool PushRoad(std::shared_ptr<OrvaneTransportFeature> road, std::span<const Vec3> /*points*/) override {
        roads.push_back(road);
        return true;
    }

    std::vector<Feature> Terrain(std::string_view type) const;

    std::vector<Feature> terrain;
    std::vector<std::shared_ptr<OrvaneBuildingFeature>> buildings;
    std::vector<std::shared_ptr<OrvaneTransportFeature>> roads;
};

/// A row of tiles in Bristol, served from a loopback server. Tiles are counted from 0, west to east.
class ParserTest : public test::WorldTest {
protected:
    static constexpr int kFirstColumn = 64590;
    static constexpr int kRow = 43615;

    ParserTest();

    /// Makes a project with the real renderer.
    OrvaneProject& MakeProject(int tileCount);
    /// Makes one that records, and runs its vector parser to the end.
    void Load(int tileCount, TileLoadOptions options = {});
    /// Makes one with the real renderer, and runs all its passes.
    void Generate(int tileCount);

    /// In the data source's format.
    void Serve(int tile, const test::TileBuilder& content);
    static std::string TileID(int tile);
    /// The world point of a spot in a tile.
    static Vec3 WorldPoint(int tile, test::TileSpot spot);

    std::shared_ptr<OrvaneDataSource> source = std::make_shared<OrvaneDataSource>();
    std::shared_ptr<OrvaneTheme> theme = std::make_shared<OrvaneTheme>();
    std::shared_ptr<RecordingRenderer> pushed;

    /// By tile. The others get `otherReply`, or a tile with nothing in it.
    std::map<int, test::LoopbackServer::Reply> replies;
    std::optional<test::LoopbackServer::Reply> otherReply;
    test::LoopbackServer server;

private:
    test::LoopbackServer::Reply Answer(const std::string& path) const;
};

/// In square metres; negative for a ring that runs clockwise on a map.
double WorldArea(const std::vector<Vec3>& ring);

}  // namespace orvane::engine

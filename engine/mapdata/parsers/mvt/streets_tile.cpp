#include "engine/mapdata/parsers/mvt/streets_tile.h"

#include "engine/mapdata/io/limits.h"
#include "engine/mapdata/parsers/mvt/streets_schema.h"
#include "engine/mapdata/parsers/mvt/tile_geometry.h"
#include "engine/mapdata/parsers/vector_tile.pb.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

void CheckTags(const mvt::Feature& feature, const mvt::Layer& layer) {
    if (feature.tags_size() % 2 != 0) throw CorruptTile("A feature has a tag without a value.");
    for (int i = 0; i < feature.tags_size(); i += 2)
        if (std::cmp_greater_equal(feature.tags(i), layer.keys_size()) ||
            std::cmp_greater_equal(feature.tags(i + 1), layer.values_size()))
            throw CorruptTile("A feature has a tag that its layer does not list.");
}

void CheckLayer(const mvt::Layer& layer) {
    if (layer.extent() == 0) throw CorruptTile("A layer has an extent of 0.");
    for (const mvt::Feature& feature : layer.features()) {
        CheckTags(feature, layer);
        CheckGeometry(GeometryOf(feature));
    }
}

}  // namespace

std::span<const std::uint32_t> GeometryOf(const mvt::Feature& feature) {
    if (feature.geometry().empty()) return {};
    return {feature.geometry().data(), static_cast<std::size_t>(feature.geometry_size())};
}

std::shared_ptr<const mvt::Tile> DecodeStreetsTile(std::string_view bytes) {
    // A tile is thousands of small messages: an arena makes and frees them in a few blocks.
    const auto arena = std::make_shared<google::protobuf::Arena>();
    auto* tile = google::protobuf::Arena::CreateMessage<mvt::Tile>(arena.get());
    if (bytes.size() > kMaxBodyBytes || !tile->ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        throw CorruptTile("The data is not a vector tile.");
    for (const mvt::Layer& layer : tile->layers())
        if (!CastLayerFromMapBoxToOrvane(layer.name()).empty()) CheckLayer(layer);
    return {arena, tile};
}

bool MapBoxStreets7VectorTile::DecodeData() {
    dataAsObject = nullptr;
    try {
        if (dataAsBytes) dataAsObject = DecodeStreetsTile(*dataAsBytes);
    } catch (const CorruptTile& fault) {
        LogError("Tile {}: {}", GetTileID(), fault.what());
    }
    return dataAsObject != nullptr;
}

}  // namespace orvane::engine

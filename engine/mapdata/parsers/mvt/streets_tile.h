#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/mapdata/services/vector_tile.h"

namespace orvane::mvt {
class Feature;
class Tile;
}  // namespace orvane::mvt

namespace orvane::engine {

/// A Mapbox Streets tile. It loads, and is cached, only when every layer that the engine reads is sound.
class MapBoxStreets7VectorTile : public MapServerVectorTile {
public:
    /// Null until the tile has loaded, and again once it has been parsed.
    std::shared_ptr<const mvt::Tile> dataAsObject;

protected:
    bool DecodeData() override;
};

std::span<const std::uint32_t> GeometryOf(const mvt::Feature& feature);

/// Throws `CorruptTile` unless the bytes are a tile and, in the layers that the engine reads, every command, count, tag
/// and extent makes sense. No bytes at all are a tile without layers.
std::shared_ptr<const mvt::Tile> DecodeStreetsTile(std::string_view bytes);

}  // namespace orvane::engine

#pragma once

#include <string>
#include <utility>

#include "platform/world/ref.h"
#include "platform/world/routine.h"

namespace orvane::engine {

class OrvaneCustomFile;
class OrvaneProject;

struct TileLoadOptions {
    /// Parse each tile as it arrives, not all of them after the last has.
    bool doParseTileOnDownloaded = true;
    /// Render each tile once it is parsed, not the whole area at the end.
    bool doRenderPerTile = true;
};

/// Reads one source of map data. A parser serves one run, and outlives its routines.
class GeoDataParser_Data : public Tracked {
public:
    explicit GeoDataParser_Data(std::string description = "Map") : friendlyDatasourceDesc(std::move(description)) {}
    GeoDataParser_Data(const GeoDataParser_Data&) = delete;
    GeoDataParser_Data& operator=(const GeoDataParser_Data&) = delete;
    virtual ~GeoDataParser_Data() = default;

    /// Reloads the parser's own tables.
    virtual void Refresh() {}

    /// Loads the data of the project's area.
    virtual Routine LoadMapData(OrvaneProject& project, TileLoadOptions options);
    virtual Routine LoadMapData(OrvaneCustomFile& customFile);

    /// Names the source in progress messages.
    std::string friendlyDatasourceDesc;

protected:
    /// Set once a failure has been reported that makes the rest of the load pointless.
    bool doAbortRender_ = false;
};

}  // namespace orvane::engine

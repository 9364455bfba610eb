#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/orvane.h"
#include "engine/core/orvane_interface.h"
#include "engine/core/settings/data_source_interface.h"
#include "engine/core/settings/theme_interface.h"
#include "tests/support/loopback_server.h"
#include "tests/support/tile_builder.h"
#include "tests/support/world_test.h"

namespace orvane::test {

/// Runs whole generations against a tile server of its own:
///
///     tile.Polygon("buildings", {Box(100, 100, 400, 300)}, {{"height", 12}});
///     ASSERT_EQ(Generate(), engine::RunState::Whole);
class GenerationTest : public WorldTest {
protected:
    /// The tile in whose middle the place lies. With the default `metres`, the place is that tile alone.
    static constexpr int kColumn = 20953;
    static constexpr int kRow = 50667;

    GenerationTest();

    /// Adds an `OrvaneInterface` with the settings below. Its run starts in the next frame.
    engine::OrvaneInterface& AddEngine();
    /// Steps until the run of the newest `AddEngine` has ended.
    engine::RunState FinishRun();
    engine::RunState Generate();

    /// Mapbox Streets from the fixture's server, without cache or heights.
    std::shared_ptr<engine::OrvaneDataSourceInterface> dataSource;
    /// The plain theme.
    std::shared_ptr<engine::OrvaneThemeInterface> theme;
    int metres = 10;

    /// What every vector tile holds, in either format.
    TileBuilder tile;
    /// Has the first say on each request, on the server's thread. A path ends in "/COLUMN/ROW.EXTENSION".
    std::function<std::optional<LoopbackServer::Reply>(const LoopbackServer::Request&)> intercept;
    LoopbackServer server;

private:
    LoopbackServer::Reply Serve(const LoopbackServer::Request& request) const;
};

}  // namespace orvane::test

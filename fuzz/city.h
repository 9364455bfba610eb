#pragma once

#include <memory>

#include "engine/core/settings/data_source_interface.h"
#include "engine/core/settings/theme_interface.h"
#include "fuzz/sandbox.h"
#include "fuzz/target.h"
#include "tests/support/tile_builder.h"

namespace orvane::fuzz {

/// The first byte of an input that is taken to meshes, a bit for each.
struct CityOptions {
    /// Takes the byte off the input.
    static CityOptions Take(std::string_view& input);
    /// The input behind each of a few bytes that between them switch everything on.
    static Texts Variants(std::string_view input);

    bool hills = false;
    bool twoTiles = false;
    bool decorated = false;
    bool traffic = false;
    bool accurateTerrain = false;
    bool smoothUnderRoads = false;
};

/// One or two tiles of Bristol, where the National Grid applies, read from the scratch folder.
class City {
public:
    /// Of the western tile.
    static constexpr int kColumn = 64590;
    static constexpr int kRow = 43615;

    /// A little of everything, in the names of both tile formats.
    static test::TileBuilder Streets();

    explicit City(CityOptions options);

    int TileCount() const { return options_.twoTiles ? 2 : 1; }

    /// Each of these also points the data source at what it serves.
    void ServeVectorTile(int tile, std::string_view bytes);
    void ServeGeoJsonTile(int tile, std::string_view text);
    /// In the data source's format.
    void Serve(int tile, const test::TileBuilder& content);
    void ServeStreets();
    /// In place of the hills under the city, for whichever height service. The hills around it stay.
    static void ServeHeights(std::string_view image);

    /// Runs every pass and some traffic, and requires that no exception escaped, that nothing but bad input failed the
    /// run, and that every mesh is sound.
    /// Throws `SettingsError`.
    void Generate();

    Sandbox sandbox;
    std::shared_ptr<engine::OrvaneDataSourceInterface> dataSource;
    /// Null for the one that the options choose.
    std::shared_ptr<engine::OrvaneThemeInterface> theme;

private:
    void AddEngine();

    CityOptions options_;
};

}  // namespace orvane::fuzz

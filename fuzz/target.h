#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane::fuzz {

using Texts = std::vector<std::string>;

/// How a target's input is laid out, and so how it is best mutated.
enum class Layout {
    Bytes,
    Json,
    /// One byte of `CityOptions`, then JSON.
    OptionsAndJson,
};

struct Target {
    std::string_view name;
    /// Returns for any input, however bad. A crash, an exception or a broken `Require` is a finding.
    void (*run)(std::string_view input);
    /// Sound inputs to start from.
    Texts (*seeds)();
    Layout layout = Layout::Bytes;
    /// The dictionary. That of a JSON target is gathered from its seeds.
    Texts words;
};

Target VectorTileTarget();
Target GeoJsonTileTarget();
Target TileGeometryTarget();
Target GmlTarget();
Target CsvTarget();
Target ElevationTarget();
Target DataSourceTarget();
Target ThemeTarget();
Target SceneTarget();
Target StoreTarget();
Target ScriptTarget();
Target CipherTarget();

}  // namespace orvane::fuzz

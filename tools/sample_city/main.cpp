/// Makes the sample city: a small tile service in a folder, from a block of zoom-15 street tiles.

#include <cstdio>
#include <exception>
#include <set>

#include <fmt/core.h>

#include "tools/sample_city/height_tiles.h"
#include "tools/sample_city/street_tiles.h"

int main(int argc, char** argv) try {
    using namespace orvane::sample_city;
    if (argc != 3) {
        fmt::print(stderr, "Usage: make_sample_city SOURCE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const std::set<std::filesystem::path> filesByName(std::filesystem::directory_iterator(argv[1]), {});
    std::vector<SourceTile> sources;
    sources.reserve(filesByName.size());
    for (const std::filesystem::path& file : filesByName) sources.push_back(ReadSourceTile(file));
    WriteHeightTiles(sources, argv[2]);
    WriteStreetTiles(std::move(sources), argv[2]);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "make_sample_city: %s\n", error.what());
    return 1;
}

#include "engine/mapdata/geo/national_grid.h"

#include <memory>
#include <stdexcept>

#include <dlfcn.h>
#include <fmt/core.h>
#include <proj.h>

namespace orvane::engine {
namespace {

/// PROJ brings a database engine, an image library and a second HTTP client with it. Linking it would slow every
/// start for the sake of the few runs that read local files, so it is loaded on demand, and then stays.
template <class Function>
Function* ProjFunction(const char* name) {
    void* const library = dlopen(ORVANE_PROJ_LIBRARY, RTLD_LAZY | RTLD_LOCAL);
    void* const function = library ? dlsym(library, name) : nullptr;
    if (!function) throw std::runtime_error(fmt::format("The National Grid needs PROJ: {}", dlerror()));
    return reinterpret_cast<Function*>(function);
}

#define ORVANE_PROJ(function) ProjFunction<decltype(function)>(#function)

}  // namespace

std::vector<GenericGeoLocation> ToNationalGrid(const std::vector<GeoLocationLatLng>& places) {
    const std::unique_ptr<PJ_CONTEXT, decltype(&proj_context_destroy)> context(ORVANE_PROJ(proj_context_create)(),
                                                                               ORVANE_PROJ(proj_context_destroy));
    const std::unique_ptr<PJ, decltype(&proj_destroy)> transformation(
        ORVANE_PROJ(proj_create_crs_to_crs)(context.get(), "EPSG:4326", "EPSG:27700", nullptr),
        ORVANE_PROJ(proj_destroy));
    if (!transformation) throw std::runtime_error("PROJ does not know the National Grid: its database is missing");

    const auto transform = ORVANE_PROJ(proj_trans);
    std::vector<GenericGeoLocation> onGrid;
    onGrid.reserve(places.size());
    for (const GeoLocationLatLng& place : places) {
        const PJ_COORD result = transform(transformation.get(), PJ_FWD, {{place.latitude, place.longitude, 0, 0}});
        onGrid.push_back({result.enu.e, result.enu.n});
    }
    return onGrid;
}

}  // namespace orvane::engine

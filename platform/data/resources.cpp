/*
 * Serves resources from one cache keyed by type and path together, so the same path asked for as
 * two types gives two entries. The loader runs only on a miss. While it runs its key sits in
 * `loading`, so a load that leads back to itself throws instead of recursing without end.
 */
#include "platform/data/resources.h"

#include <set>

#include <fmt/core.h>

#include "platform/world/service.h"

namespace orvane::detail {
namespace {

struct ResourceCache {
    using Key = std::pair<std::type_index, std::string>;

    std::map<Key, std::shared_ptr<void>> loaded;
    std::set<Key> loading;
};

}  // namespace

std::shared_ptr<void> CachedResource(std::type_index type, std::string_view path,
                                     const std::function<std::shared_ptr<void>()>& load) {
    ResourceCache& cache = Service<ResourceCache>();
    const ResourceCache::Key key(type, path);
    if (const auto known = cache.loaded.find(key); known != cache.loaded.end()) return known->second;
    if (!cache.loading.insert(key).second) throw SettingsError(fmt::format("the resource '{}' needs itself", path));

    std::shared_ptr<void> resource;
    try {
        resource = load();
    } catch (...) {
        // Without this, a retry after a failed load would be reported as a resource that needs
        // itself.
        cache.loading.erase(key);
        throw;
    }
    cache.loading.erase(key);
    // A null result is not kept, so the next request runs the loader again.
    if (resource) cache.loaded.emplace(key, resource);
    return resource;
}

}  // namespace orvane::detail

/*
 * Stores and reads tile files below one folder, while the data source's cache switch decides
 * whether files are read, written or removed. LoadAsTexture and LoadAsText build on LoadAsBytes
 * and delete a file they reject; the saving methods meet in SaveAsBytes. The deletion matters
 * because CanSave turns down a path that exists, so a stale or broken file left in place would
 * block its replacement.
 */
#include "engine/mapdata/download/cache_manager.h"

#include <chrono>
#include <system_error>

#include "engine/core/data_source/data_source.h"
#include "engine/core/orvane.h"
#include "engine/core/run/messages.h"
#include "platform/assets/image.h"
#include "platform/storage/files.h"
#include "platform/world/log.h"

namespace orvane::engine {

namespace fs = std::filesystem;

OrvaneCacheManager& OrvaneCacheManager::Instance() {
    return Service<OrvaneCacheManager>();
}

void OrvaneCacheManager::Init() {
    cachePath = DataFolder() / "mapcache";
    EnsurePathExists(cachePath);
    LogInfo("Orvane root cache folder is {}", cachePath.string());
}

bool OrvaneCacheManager::EnsurePathExists(const fs::path& fullPath) {
    std::error_code error;
    // The last part of the path counts as the file, so only the folders above it are made. Folders
    // that already exist are no error.
    if (fullPath.has_parent_path()) fs::create_directories(fullPath.parent_path(), error);
    return !error;
}

std::optional<std::string> OrvaneCacheManager::LoadAsBytes(std::string_view path) const {
    return Orvane::Instance().CacheIsEnabled() ? ReadFile(cachePath / path) : std::nullopt;
}

std::shared_ptr<Image> OrvaneCacheManager::LoadAsTexture(std::string_view path) const {
    const std::optional<std::string> bytes = LoadAsBytes(path);
    if (!bytes) return nullptr;
    if (HasExpired(path)) {
        PrintMessage(fmt::format("Refreshing cached tile '{}'  as it is older than {} days.",
                                 (cachePath / path).string(), daysBeforeCacheCheck));
    } else if (std::optional<Image> image = DecodeImage(*bytes)) {
        return std::make_shared<Image>(std::move(*image));
    }
    // Reached when the file is too old and also when it does not decode.
    Remove(path);
    return nullptr;
}

std::string OrvaneCacheManager::LoadAsText(std::string_view path) const {
    std::optional<std::string> text = LoadAsBytes(path);
    if (!text) return {};
    if (!text->empty() && !HasExpired(path)) return std::move(*text);
    Remove(path);
    return {};
}

bool OrvaneCacheManager::SaveAsPNG(const Image* image, std::string_view path) {
    // CanSave comes first to spare the encoding when the file is already there, although
    // SaveAsBytes asks again.
    return image && CanSave(path) && SaveAsBytes(EncodePng(*image), path);
}

bool OrvaneCacheManager::SaveAsText(std::string_view vectorData, std::string_view path) {
    // Empty text is not stored, since LoadAsText would take such a file for a missing one and
    // delete it.
    return !vectorData.empty() && SaveAsBytes(vectorData, path);
}

bool OrvaneCacheManager::SaveAsBytes(std::string_view bytes, std::string_view path) {
    if (!CanSave(path)) return false;
    try {
        WriteFile(cachePath / path, bytes);
        return true;
    } catch (const std::system_error& error) {
        // The flag stays set, so later failures only return false.
        if (!std::exchange(hasWarned_, true)) LogWarning("Tiles cannot be cached: {}", error.what());
        return false;
    }
}

void OrvaneCacheManager::Remove(std::string_view path) const {
    std::error_code ignored;
    if (Orvane::Instance().CacheIsEnabled()) fs::remove(cachePath / path, ignored);
}

bool OrvaneCacheManager::CanSave(std::string_view path) const {
    std::error_code ignored;
    // If the look at the disk itself fails, the file counts as absent and the write is tried.
    return Orvane::Instance().CacheIsEnabled() && !fs::exists(cachePath / path, ignored);
}

bool OrvaneCacheManager::HasExpired(std::string_view path) const {
    const OrvaneDataSource* const source = Orvane::Instance().dataSource.get();
    if (!source || source->cacheExpires) return false;
    // A file is written once, so it is as old as its last write.
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(cachePath / path, error);
    // Age counts in full days: with a limit of 7, a file aged 7 days and 23 hours is kept, and one
    // aged exactly 8 days has expired. A file whose time cannot be read counts as not expired.
    return !error && fs::file_time_type::clock::now() - written >= std::chrono::days(daysBeforeCacheCheck + 1);
}

}  // namespace orvane::engine

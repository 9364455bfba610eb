#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {
class Image;
}

namespace orvane::engine {

/// Keeps downloaded tiles in the folder "mapcache" of the data folder, one file each. Paths are relative to it.
///
/// A file is written whole and never overwritten. Images and texts expire, bytes do not. With the data source's cache
/// switched off nothing is found and nothing saved; a cache that cannot be written costs one warning.
class OrvaneCacheManager {
public:
    /// In whole days.
    static constexpr int daysBeforeCacheCheck = 7;

    static OrvaneCacheManager& Instance();

    OrvaneCacheManager() { Init(); }
    void Init();

    /// Makes the folders in which the file is to lie.
    static bool EnsurePathExists(const std::filesystem::path& fullPath);

    /// A file that is no image is deleted.
    std::shared_ptr<Image> LoadAsTexture(std::string_view path) const;
    std::optional<std::string> LoadAsBytes(std::string_view path) const;
    /// Empty when there is none.
    std::string LoadAsText(std::string_view path) const;

    bool SaveAsPNG(const Image* image, std::string_view path);
    bool SaveAsBytes(std::string_view bytes, std::string_view path);
    bool SaveAsText(std::string_view vectorData, std::string_view path);
    template <class Message>
    bool SaveAsMVT(const Message* tile, std::string_view path) {
        return tile && SaveAsBytes(tile->SerializeAsString(), path);
    }

    void Remove(std::string_view path) const;

    void BufferData(std::string_view data) { bufferedData += data; }

    std::filesystem::path cachePath;
    std::string bufferedData;

private:
    bool CanSave(std::string_view path) const;
    bool HasExpired(std::string_view path) const;

    bool hasWarned_ = false;
};

}  // namespace orvane::engine

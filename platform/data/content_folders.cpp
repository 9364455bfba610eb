/*
 * Turns a content path into a file that exists, or into nothing.
 */
#include "platform/data/content_folders.h"

#include <string>

namespace orvane {

std::optional<std::filesystem::path> FindContentFile(std::string_view path, std::string_view extension) {
    const std::filesystem::path relative =
        std::filesystem::path(std::string(path).append(extension)).lexically_normal();
    // Normalising has moved any ".." that is left to the front: "a/../../b" is now "../b" and
    // refused, while "a/../b" is just "b".
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    for (const char* folder : {ORVANE_CONTENT, ORVANE_GENERATED_CONTENT}) {
        std::error_code unreadable;
        if (std::filesystem::path file = folder / relative; std::filesystem::exists(file, unreadable)) return file;
    }
    return std::nullopt;
}

}  // namespace orvane

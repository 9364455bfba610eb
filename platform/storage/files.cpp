/*
 * Reads and writes whole files and finds the user's folders. Both writers go through one helper
 * that makes the folders, writes, flushes and throws on failure, while reading reports failure as
 * an empty optional. Replacing a regular file goes by way of a temporary neighbour and a rename,
 * so a reader finds either the old bytes or the new ones.
 */
#include "platform/storage/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <fmt/core.h>
#include <unistd.h>

#include "platform/world/application.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

/// `name` is what an error calls the file.
void Put(const fs::path& file, const char* mode, std::string_view bytes, const fs::path& name) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const File stream(std::fopen(file.c_str(), mode));
    // The flush hands buffered bytes to the system here, where a full disk can still be reported;
    // `CloseFile` ignores the result of closing.
    const bool written = stream &&
                         (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size()) &&
                         std::fflush(stream.get()) == 0;
    if (!written) throw std::system_error(errno, std::generic_category(), "cannot write " + name.string());
}

fs::path HomeFolder() {
    const char* home = std::getenv("HOME");
    return home ? home : ".";
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    const File stream(std::fopen(file.c_str(), "rb"));
    if (!stream) return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    while (!std::feof(stream.get()) && !std::ferror(stream.get()))
        bytes.append(block, std::fread(block, 1, sizeof block, stream.get()));
    if (std::ferror(stream.get())) return std::nullopt;
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;
    // Renaming onto a device or a pipe, such as /dev/stdout, would replace it.
    if (fs::is_other(file, ignored)) return Put(file, "wb", bytes, file);

    // In the same folder, since a rename cannot cross file systems, and with the process id, so
    // that two running copies do not share it.
    const fs::path unfinished = fmt::format("{}.{}.part", file.string(), getpid());
    try {
        Put(unfinished, "wb", bytes, file);
        fs::rename(unfinished, file);
    } catch (...) {
        fs::remove(unfinished, ignored);
        throw;
    }
}

void AppendToFile(const fs::path& file, std::string_view bytes) {
    Put(file, "ab", bytes, file);
}

fs::path DataFolder() {
    if (const fs::path& chosen = App().Options().dataFolder; !chosen.empty()) return chosen;
    // An unset, empty or relative value is passed over.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "orvane";
    return HomeFolder() / ".local/share/orvane";
}

fs::path DesktopFolder() {
    constexpr std::string_view kEntry = "\nXDG_DESKTOP_DIR=\"";
    constexpr std::string_view kInHome = "$HOME/";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const fs::path list = (config && *config == '/' ? config : HomeFolder() / ".config") / "user-dirs.dirs";
    // The added newline lets the entry match on the first line too, while a commented one, with #
    // before the name, does not match.
    const std::string entries = '\n' + ReadFile(list).value_or("");

    // The last entry wins, as it would in a shell. `"$HOME/Bureau"` gives Bureau in the home
    // folder, and a relative path falls through to Desktop.
    if (const std::size_t entry = entries.rfind(kEntry); entry != std::string::npos) {
        std::string_view folder = std::string_view(entries).substr(entry + kEntry.size());
        folder = folder.substr(0, folder.find('"'));
        if (folder.starts_with(kInHome)) return HomeFolder() / folder.substr(kInHome.size());
        if (folder.starts_with('/')) return folder;
    }
    return HomeFolder() / "Desktop";
}

}  // namespace orvane
